/*
 * Creates a shape, sets its type, reports its size and drawn area, and draws it. A fresh shape has
 * no figure: Draw rebuilds its geometry from the position until SetShapeType gives it another
 * type. Draw selects pen and brush, then leaves a line to DrawArrowLine and a closed figure to
 * DrawFigure, which picks the routine for the type. DrawDragOutline goes through DrawFigure as
 * well, but asks for the outline only.
 */
#include "objects/shape_object.h"

#include "foundation/arrow_line.h"
#include "foundation/round.h"
#include "objects/shape_defaults.h"
#include "platform/cdc.h"
#include "platform/gdi_constants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

CBDrawRect::CBDrawRect()
{
    m_nKind = DrawObjKind::Shape;
}

CBDrawRect::CBDrawRect(const CRect& position, CCorvaneDoc* document) : CDrawObj(position, document)
{
    m_nKind = DrawObjKind::Shape;
    m_bEraseBack = false;
    PlaceOverRect(position);
    // The corner arc's centre beside corner 0; a fresh shape rebuilds it before it is used.
    m_ptRoundHandle = {m_ptCorner[0].x - m_sizeRound.cx / 2, m_ptCorner[0].y - m_sizeRound.cy / 2};
}

// Geometry is laid out anew just when a fresh shape gets its type. A change from one figure to
// another keeps corners and rotation, which SetGeometry would reset to an unturned figure.
int CBDrawRect::SetShapeType(int type)
{
    const int previous = m_nShapeType;
    m_nShapeType = type;
    // The figure starts from the position as it is now, not from the last paint of the fresh
    // shape.
    if (previous == ShapeType::Unchosen && type != ShapeType::Unchosen) SetGeometry(m_rcPosition);
    return previous;
}

// The length along the figure's own axis, not the width of its bounding box: a figure 80 wide and
// 40 high still reports 80 after a quarter turn.
int CBDrawRect::GetWidth()
{
    if (m_nShapeType == ShapeType::Line || m_nShapeType == ShapeType::Unchosen) return CDrawObj::GetWidth();
    return Round(m_dSideWidth);
}

int CBDrawRect::GetHeight()
{
    if (m_nShapeType == ShapeType::Line || m_nShapeType == ShapeType::Unchosen) return CDrawObj::GetHeight();
    return Round(m_dSideHeight);
}

CRect CBDrawRect::GetDrawnArea() const
{
    CRect area = GetNormalizedPosition();
    // The outline is centred on the figure's edges, and a mitred corner reaches out as far again.
    const int width = std::max(1, std::abs(m_logPen.lopnWidth.x));
    area.InflateRect(width, width);
    if (m_nShapeType != ShapeType::Line) return area;
    const CRect& pos = m_rcPosition;
    // The ends are taken in the order in which Draw passes them to DrawArrowLine; swapping them
    // here would measure each cap at the wrong end.
    const QPointF start(pos.right, pos.bottom);
    const QPointF end(pos.left, pos.top);
    QRectF reach = area.ToQRect();
    for (const auto& cap : {MakeArrowCap(m_nStartCap, start, end, static_cast<double>(width) * m_nStartCapScale),
                            MakeArrowCap(m_nEndCap, end, start, static_cast<double>(width) * m_nEndCapScale)}) {
        // An open head is stroked with the line's pen.
        if (cap) reach |= cap->outline.boundingRect().adjusted(-width, -width, width, width);
    }
    // Rounds outwards, and adds one because a rectangle's right and bottom edges are exclusive: a
    // reach from 3.7 to 10.2 becomes 3 to 12.
    return CRect(static_cast<int>(std::floor(reach.left())), static_cast<int>(std::floor(reach.top())),
                 static_cast<int>(std::ceil(reach.right())) + 1, static_cast<int>(std::ceil(reach.bottom())) + 1);
}

void CBDrawRect::Draw(CDC& dc, bool /*printing*/)
{
    CBrush brush;
    // Both early returns come before anything is selected, so a failure leaves the device context
    // unchanged.
    if (!brush.CreateBrushIndirect(&m_logBrush)) return;

    // Dashed figures draw their dashes themselves, over a fill without outline.
    LOGPEN logPen = m_logPen;
    logPen.lopnStyle = PS_SOLID;
    // A fresh shape keeps its solid pen even when dashes are set, because the plain rectangle
    // below has no dash drawing and would lose its outline.
    if ((m_bDash && m_nShapeType != ShapeType::Unchosen) || !m_bShowOutline) {
        logPen.lopnStyle = PS_NULL;
        logPen.lopnWidth = {0, 0};
    }
    CPen pen;
    if (!pen.CreatePenIndirect(&logPen)) return;

    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    // Hatches are drawn on white.
    const COLORREF oldBkColor = dc.SetBkColor(RGB(255, 255, 255));
    const int oldBkMode = dc.SetBkMode(OPAQUE);

    const CRect& pos = m_rcPosition;
    switch (m_nShapeType) {
    case ShapeType::Line:
        DrawArrowLine(dc, m_nStartCap, m_nEndCap, pos.right, pos.bottom, pos.left, pos.top, m_logPen.lopnWidth.x,
                      m_bDash ? static_cast<float>(m_nDashLength) : 0.0f, m_bDash ? static_cast<float>(m_nDashGap) : 0.0f,
                      m_logPen.lopnColor, static_cast<float>(m_nStartCapScale), static_cast<float>(m_nEndCapScale));
        break;
    case ShapeType::Unchosen:
        SetGeometry(m_rcPosition);
        dc.Rectangle(pos);
        break;
    default:
        DrawFigure(dc, false);
        break;
    }

    // The old objects must be back in the context before the local pen and brush are destroyed,
    // since GDI objects should not be deleted while selected.
    dc.SetBkMode(oldBkMode);
    dc.SetBkColor(oldBkColor);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CBDrawRect::DrawDragOutline(CDC& dc)
{
    CPen pen(PS_DOT, 0, RGB(0, 0, 0));
    const int oldRop = dc.SetROP2(R2_XORPEN);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    CPen* oldPen = dc.SelectObject(&pen);
    // A line is traced without its caps, and a fresh shape draws nothing here.
    if (m_nShapeType == ShapeType::Line) {
        dc.MoveTo(m_rcPosition.left, m_rcPosition.top);
        dc.LineTo(m_rcPosition.right, m_rcPosition.bottom);
    } else if (m_nShapeType != ShapeType::Unchosen) {
        DrawFigure(dc, true);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetROP2(oldRop);
}

// A line, a fresh shape or an unknown type falls through to the default and draws nothing; the
// callers handle the first two themselves.
void CBDrawRect::DrawFigure(CDC& dc, bool outlineOnly)
{
    switch (m_nShapeType) {
    case ShapeType::Rectangle: DrawRectShape(dc, outlineOnly); break;
    case ShapeType::Ellipse: DrawEllipseShape(dc, outlineOnly); break;
    case ShapeType::RoundRect: DrawRoundRectShape(dc, outlineOnly); break;
    case ShapeType::Star: DrawStarShape(dc, outlineOnly); break;
    case ShapeType::Diamond: DrawDiamondShape(dc, outlineOnly); break;
    case ShapeType::Heart: DrawHeartShape(dc, outlineOnly); break;
    case ShapeType::CheckMark: DrawCheckShape(dc, outlineOnly); break;
    default: break;
    }
}

// Line caps, rounding size and geometry are not passed on. The call at the end needs its leading
// colons, because the plain name would find this member, which takes no arguments.
void CBDrawRect::WriteShapeDefaults() const
{
    ShapeDefaults defaults;
    defaults.shapeType = m_nShapeType;
    defaults.starPoints = m_nStarNum;
    defaults.showOutline = m_bShowOutline;
    defaults.penColor = static_cast<int>(m_logPen.lopnColor);
    defaults.penWidth = m_logPen.lopnWidth.x;
    defaults.dash = m_bDash;
    defaults.dashLength = m_nDashLength;
    defaults.dashGap = m_nDashGap;
    defaults.brushStyle = static_cast<int>(m_logBrush.lbStyle);
    defaults.brushColor = static_cast<int>(m_logBrush.lbColor);
    defaults.hatchStyle = m_logBrush.lbHatch;
    ::WriteShapeDefaults(defaults);
}
