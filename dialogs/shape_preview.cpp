/*
 * Paints a small sample figure in a widget from public members that its owner fills in. paintEvent
 * wraps a QPainter in a CDC and hands the widget's area to Draw, which shrinks it by the margin,
 * takes the figure's points from Outline and paints them according to m_nShapeType. For closed
 * shapes the fill comes first, and a dashed outline is laid over it as a separate step. Draw and
 * Outline are const, so the sample depends on the members as they stand at paint time.
 */
#include "dialogs/shape_preview.h"

#include "foundation/arrow_line.h"
#include "foundation/dashed_polyline.h"
#include "objects/shape_object.h"
#include "objects/shape_outlines.h"
#include "platform/cdc.h"
#include "platform/gdi_constants.h"
#include "platform/gdi_objects.h"

#include <QPainter>

namespace {

// The sample keeps this much white around the figure.
constexpr int kMargin = 10;

} // namespace

std::vector<CPoint> CShapePreview::Outline(const CRect& work) const
{
    const int left = work.left, top = work.top, right = work.right, bottom = work.bottom;
    const int cx = (left + right) / 2, cy = (top + bottom) / 2;
    const int w = work.Width(), h = work.Height();
    switch (m_nShapeType) {
    case ShapeType::Rectangle: return {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
    case ShapeType::Ellipse: return BuildEllipseOutline(work, 0).points;
    // The corner size counts from the centre, as the sample has always drawn it.
    case ShapeType::RoundRect: return RoundRectOutline(work, 0, CSize(cx + w / 10, cy + h / 10));
    case ShapeType::Star: return StarOutline(work, 0, m_nStarNum);
    case ShapeType::Diamond: return {{cx, top}, {left, cy}, {cx, bottom}, {right, cy}};
    case ShapeType::Heart: return HeartBezierPoints(work, 0);
    // An open stroke of three points, with integer division. A working rectangle from (10, 10) to
    // (110, 100) has w = 100 and h = 90, which gives (10, 70), (43, 100) and (110, 10).
    case ShapeType::CheckMark: return {{left, bottom - h / 3}, {left + w / 3, bottom}, {right, top}};
    default: return {};
    }
}

void CShapePreview::Draw(CDC& dc, const CRect& client) const
{
    dc.SetBkMode(TRANSPARENT);
    LOGPEN logPen = m_logPen;
    logPen.lopnStyle = PS_SOLID;
    // The null pen keeps the fill calls below from drawing a solid edge when dashes follow or the
    // outline is hidden. Only the local copy changes: m_logPen still supplies the width and colour
    // for the dashes and the arrow line.
    if (m_bDash || !m_bShowOutline) {
        logPen.lopnStyle = PS_NULL;
        logPen.lopnWidth = {0, 0};
    }
    CPen pen;
    CBrush brush;
    // This return must stay ahead of the SelectObject calls, because it skips the code at the end
    // that puts the old pen and brush back.
    if (!pen.CreatePenIndirect(&logPen) || !brush.CreateBrushIndirect(&m_logBrush)) return;
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    CRgn clip;
    clip.CreateRectRgnIndirect(client);
    dc.SelectClipRgn(&clip);

    CRect work = client;
    work.DeflateRect(kMargin, kMargin);
    // The gaps of hatches are white.
    dc.SetBkColor(RGB(255, 255, 255));
    dc.SetBkMode(OPAQUE);
    const bool dashes = m_bDash && m_bShowOutline;
    const int penWidth = m_logPen.lopnWidth.x;
    const COLORREF penColor = m_logPen.lopnColor;
    const std::vector<CPoint> outline = Outline(work);
    const int count = static_cast<int>(outline.size());
    switch (m_nShapeType) {
    case ShapeType::Line: {
        const int y = work.top + work.Height() / 2;
        // DrawArrowLine builds its own pen, so the null pen selected above has no effect here.
        // Lengths of 0 ask it for a solid line.
        DrawArrowLine(dc, m_nStartArrow, m_nEndArrow, work.left, y, work.right, y, penWidth,
                      m_bDash ? float(m_nDashLength) : 0.0f, m_bDash ? float(m_nDashGap) : 0.0f, penColor,
                      float(m_nStartArrowSize), float(m_nEndArrowSize));
        break;
    }
    case ShapeType::Ellipse: {
        // Built from the same arguments as in Outline, so the directions passed with the dashes
        // belong to the points in outline.
        const EllipseOutline ellipse = BuildEllipseOutline(work, 0);
        dc.Polygon(outline.data(), count);
        if (dashes)
            DrawDashedPolyline(dc, outline, penWidth, m_nDashLength, m_nDashGap, penColor,
                               {ellipse.directionX, ellipse.directionY});
        break;
    }
    case ShapeType::Heart:
        dc.BeginPath();
        dc.PolyBezier(outline.data(), count);
        dc.CloseFigure();
        dc.EndPath();
        dc.StrokeAndFillPath();
        if (dashes) DrawDashedBezier(dc, outline, penWidth, m_nDashLength, m_nDashGap, penColor);
        break;
    case ShapeType::CheckMark: dc.Polyline(outline.data(), count); break;
    default:
        // An unknown shape type has no points; breaking out instead of returning still restores
        // the device context.
        if (count == 0) break;
        dc.Polygon(outline.data(), count);
        if (dashes) DrawDashedPolyline(dc, outline, penWidth, m_nDashLength, m_nDashGap, penColor);
        break;
    }
    dc.SelectClipRgn(nullptr);
    // The old objects go back while pen and brush still exist, since a GDI object must not be
    // destroyed while it is selected.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CShapePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CDC dc(painter);
    Draw(dc, CRect(0, 0, width(), height()));
}
