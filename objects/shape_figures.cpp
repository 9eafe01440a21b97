/*
 * Draws the figures of a shape from point lists built out of its corners, or out of its unrotated
 * rectangle and screen angle. Closed polygons share one path that fills first and dashes
 * afterwards, while the heart and the check mark draw themselves and add dashes in their own way.
 */
#include "objects/shape_object.h"

#include "foundation/dashed_polyline.h"
#include "objects/shape_outlines.h"
#include "platform/cdc.h"

void CBDrawRect::FillAndDash(CDC& dc, std::span<const CPoint> points, bool outlineOnly, const PathDirections& directions)
{
    // The fill goes first, since it would cover the inner half of dashes drawn before it.
    dc.Polygon(points.data(), static_cast<int>(points.size()));
    if (DrawsDashes(outlineOnly))
        DrawDashedPolyline(dc, points, m_logPen.lopnWidth.x, m_nDashLength, m_nDashGap, m_logPen.lopnColor, directions);
}

void CBDrawRect::DrawRectShape(CDC& dc, bool outlineOnly)
{
    FillAndDash(dc, RectangleOutline(m_ptCorner), outlineOnly);
}

void CBDrawRect::DrawDiamondShape(CDC& dc, bool outlineOnly)
{
    FillAndDash(dc, DiamondOutline(m_ptCorner), outlineOnly);
}

void CBDrawRect::DrawStarShape(CDC& dc, bool outlineOnly)
{
    FillAndDash(dc, StarOutline(GetUnrotatedRect(), ScreenAngle(), m_nStarNum), outlineOnly);
}

void CBDrawRect::DrawEllipseShape(CDC& dc, bool outlineOnly)
{
    const EllipseOutline outline = BuildEllipseOutline(GetUnrotatedRect(), ScreenAngle());
    // The ellipse passes its directions along with its points; the other figures leave them at the
    // default.
    FillAndDash(dc, outline.points, outlineOnly, {outline.directionX, outline.directionY});
}

void CBDrawRect::DrawRoundRectShape(CDC& dc, bool outlineOnly)
{
    FillAndDash(dc, RoundRectOutline(GetUnrotatedRect(), ScreenAngle(), m_sizeRound), outlineOnly);
}

void CBDrawRect::DrawHeartShape(CDC& dc, bool outlineOnly)
{
    const std::vector<CPoint> chain = HeartBezierPoints(GetUnrotatedRect(), ScreenAngle());
    const int count = static_cast<int>(chain.size());
    // The curves are collected in a path because PolyBezier alone draws a line and fills nothing.
    dc.BeginPath();
    dc.PolyBezier(chain.data(), count);
    dc.EndPath();
    dc.StrokeAndFillPath();
    if (!DrawsDashes(outlineOnly)) return;

    DrawDashedBezier(dc, chain, m_logPen.lopnWidth.x, m_nDashLength, m_nDashGap, m_logPen.lopnColor);
}

void CBDrawRect::DrawCheckShape(CDC& dc, bool outlineOnly)
{
    const std::vector<CPoint> stroke = CheckMarkPolyline(m_ptCorner);
    dc.Polyline(stroke.data(), static_cast<int>(stroke.size()));
    // A dashed check mark has no pen of its own (dashed figures draw with a null pen): each of
    // its two strokes is dashed instead. The outline of a closed figure would join its ends.
    if (DrawsDashes(outlineOnly)) {
        // Three points give two strokes, 0 to 1 and 1 to 2. Writing the test as i + 1 keeps it
        // from wrapping round on an empty list.
        for (std::size_t i = 0; i + 1 < stroke.size(); ++i)
            DrawDashedPolyline(dc, std::span(stroke).subspan(i, 2), m_logPen.lopnWidth.x, m_nDashLength, m_nDashGap,
                               m_logPen.lopnColor);
    }
}
