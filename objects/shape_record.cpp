#include "objects/shape_object.h"

#include "foundation/truncate.h"
#include "objects/record_fields.h"
#include "objects/record_versions.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "platform/gdi_constants.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CBDrawRect, CDrawObj, 0)

namespace {

// The attribute page offers at most ten star points.
constexpr int kMostStarPoints = 10;

void SerializePoint(CArchive& ar, CDoublePoint& point)
{
    SerializeCoordinate(ar, point.x);
    SerializeCoordinate(ar, point.y);
}

// Pen and brush styles as 32-bit words.
void SerializeStyle(CArchive& ar, std::uint32_t& style)
{
    if (ar.IsStoring()) ar << static_cast<DWORD>(style);
    else ar >> style;
}

// The record keeps each centre coordinate cut to 16 unsigned bits.
WORD StoredCentreCoordinate(double value)
{
    return static_cast<WORD>(std::clamp(TruncateToInt(value), 0, 0xFFFF));
}

// The centre as the stored geometry gives it. The 16-bit copy in the record has lost its
// fraction (and wraps outside 0..65535), so the centre is taken from the middle of the corners;
// because turning puts the corners on whole pixels, that middle can lie up to half a pixel
// beside the figure's axis, on which the rotation handle lies at the side slope's direction, and
// it is put back onto that axis. Geometry that does not fit together keeps the middle.
CDoublePoint DeriveCentre(const std::array<CDoublePoint, 4>& corners, const CDoublePoint& rotateHandle, double axisSlope)
{
    const CDoublePoint middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    double ux = 0;
    double uy = 1;
    if (axisSlope != kVerticalSlope) {
        const double length = std::hypot(1.0, axisSlope);
        ux = 1 / length;
        uy = axisSlope / length;
    }
    const double along = (middle.x - rotateHandle.x) * ux + (middle.y - rotateHandle.y) * uy;
    const CDoublePoint onAxis{rotateHandle.x + along * ux, rotateHandle.y + along * uy};
    const bool fits = std::isfinite(onAxis.x) && std::isfinite(onAxis.y) &&
                      std::hypot(onAxis.x - middle.x, onAxis.y - middle.y) <= 1.0;
    return fits ? onAxis : middle;
}

} // namespace

void CBDrawRect::Serialize(CArchive& ar)
{
    m_nKind = DrawObjKind::Shape;
    CDrawObj::Serialize(ar);
    SerializeKind(ar, DrawObjKind::Shape);

    const double version = LoadingVersion(ar);
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_nShapeType) << StoredCentreCoordinate(m_ptCenter.x) << StoredCentreCoordinate(m_ptCenter.y);
    } else {
        WORD type = 0;
        WORD centre = 0;
        ar >> type >> centre >> centre;
        if (type > ShapeType::Unchosen) throw CArchiveException(CArchiveException::badFormat);
        m_nShapeType = type;
    }
    SerializeLength(ar, m_sizeRound.cx);
    SerializeLength(ar, m_sizeRound.cy);
    SerializeLength(ar, m_dSideHeight);
    SerializeLength(ar, m_dSideWidth);
    SerializeLength(ar, m_dHandleRadius);
    for (CDoublePoint& corner : m_ptCorner) SerializePoint(ar, corner);
    for (double& slope : m_dSideSlope) SerializeDouble(ar, slope);
    SerializePoint(ar, m_ptRotateHandle);
    SerializePoint(ar, m_ptRoundHandle);
    SerializeInt(ar, m_nStarNum);
    if (ar.IsLoading()) {
        if (m_nStarNum < 0) throw CArchiveException(CArchiveException::badFormat);
        // More points than the attribute page offers draw as its most.
        m_nStarNum = std::min(m_nStarNum, kMostStarPoints);
    }

    SerializeStyle(ar, m_logPen.lopnStyle);
    SerializeCoordinate(ar, m_logPen.lopnWidth.x);
    SerializeCoordinate(ar, m_logPen.lopnWidth.y);
    SerializeColor(ar, m_logPen.lopnColor);
    SerializeStyle(ar, m_logBrush.lbStyle);
    SerializeColor(ar, m_logBrush.lbColor);
    SerializeInt(ar, m_logBrush.lbHatch);

    if (version >= RecordVersion::NumberText) SerializeInt(ar, m_nDashOld);
    else m_nDashOld = 0;
    if (version >= RecordVersion::ShapeOutline) {
        SerializeFlag(ar, m_bShowOutline);
        SerializeFlag(ar, m_bDash);
        SerializeCoordinate(ar, m_nDashLength);
        SerializeCoordinate(ar, m_nDashGap);
    } else {
        m_bShowOutline = m_logPen.lopnWidth.x > 0;
        m_bDash = m_nDashOld == 1;
        m_nDashLength = 10;
        m_nDashGap = 3;
    }
    if (version >= RecordVersion::Current) {
        SerializeInt(ar, m_nEndCapScale);
        SerializeInt(ar, m_nStartCapScale);
        SerializeInt(ar, m_nEndCap);
        SerializeInt(ar, m_nStartCap);
    } else {
        m_nEndCapScale = 1;
        m_nStartCapScale = 1;
        m_nEndCap = 0;
        m_nStartCap = 0;
    }

    if (ar.IsLoading()) {
        if (m_logBrush.lbStyle == BS_SOLID) m_logBrush.lbHatch = -1;
        m_ptCenter = DeriveCentre(m_ptCorner, m_ptRotateHandle, m_dSideSlope[0]);
    }
}
