/*
 * Builds mask outlines as point lists and clips a device context to one of them. ClipToImageMask
 * records the chosen outline as a path, closes it and intersects the clip region with it. The
 * diamond, ellipse and star are joined by straight lines, while the heart's points describe Bézier
 * curves. Widths and radii keep their sign, so a reversed rectangle mirrors the outline.
 */
#include "objects/image_mask.h"

#include "foundation/round.h"
#include "platform/cdc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

CPoint CenterOf(const CRect& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

} // namespace

std::vector<CPoint> DiamondOutline(const CRect& rect)
{
    const CPoint c = CenterOf(rect);
    return {{c.x, rect.top}, {rect.left, c.y}, {c.x, rect.bottom}, {rect.right, c.y}};
}

// Six cubic curves share their end points, hence 1 + 6 × 3 = 19 points; every third one, from p[0]
// on, lies on the curve and the others are control points. A 90 by 90 rectangle at the origin
// gives p[0] = (45, 18), p[3] = (18, 0), p[6] = (0, 24) and p[9] = (45, 90).
std::vector<CPoint> HeartOutline(const CRect& rect)
{
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    const CPoint c = CenterOf(rect);
    std::vector<CPoint> p(19);
    p[0] = {c.x, rect.top + h / 5};
    p[3] = {rect.left + w / 5, rect.top};
    p[1] = {p[0].x - 4 * (p[0].x - p[3].x) / 9, p[3].y + (p[0].y - p[3].y) / 6};
    p[2] = {p[0].x - 2 * (p[0].x - p[3].x) / 3, p[3].y};
    p[6] = {rect.left, rect.top + 4 * h / 15};
    p[4] = {p[3].x - (p[3].x - p[6].x) / 3, p[3].y};
    p[5] = {p[6].x, p[3].y + (p[6].y - p[3].y) / 5};
    p[9] = {c.x, rect.bottom};
    p[7] = {p[6].x, p[6].y + 6 * (p[9].y - p[6].y) / 22};
    p[8] = {p[6].x + (p[9].x - p[6].x) / 5, p[6].y + 14 * (p[9].y - p[6].y) / 22};
    // p[10] mirrors p[8] and p[18] mirrors p[0]. When left + right is odd, the cut centre puts
    // p[18] one unit beside p[0], and CloseFigure joins the two.
    for (int i = 10; i < 19; ++i) p[i] = {rect.left + rect.right - p[18 - i].x, p[18 - i].y};
    return p;
}

std::vector<CPoint> EllipseOutline(const CRect& rect)
{
    const CPoint c = CenterOf(rect);
    const double rx = (rect.right - rect.left) / 2.0;
    const double ry = (rect.bottom - rect.top) / 2.0;
    // One step per pixel of the longer radius, positive whichever way the rectangle runs; an
    // ellipse far beyond any page takes coarser steps, so its outline stays a bounded size.
    constexpr double kMostPoints = 65536;
    const double step = std::max(1.0 / std::max(std::abs(rx), std::abs(ry)), 2 * std::numbers::pi / kMostPoints);
    std::vector<CPoint> points{{Round(c.x + rx), c.y}};
    // Multiplying by i keeps errors from building up as in a running sum. A radius of 100 gives a
    // step of 0.01 and 629 points; two zero radii give an infinite step, so the first point stays
    // alone.
    for (int i = 1; i * step < 2 * std::numbers::pi; ++i) {
        const double a = i * step;
        points.push_back({Round(c.x + std::cos(a) * rx), Round(c.y + std::sin(a) * ry)});
    }
    return points;
}

std::vector<CPoint> StarOutline(const CRect& rect, int points)
{
    const CPoint c = CenterOf(rect);
    const double rx = (rect.right - rect.left) / 2.0;
    const double ry = (rect.bottom - rect.top) / 2.0;
    constexpr double inner = 0.4;
    const double half = std::numbers::pi / points;
    std::vector<CPoint> corners;
    double a = std::numbers::pi / 2;
    for (int i = 0; i < points && a < 5 * std::numbers::pi / 2; ++i) {
        // The sine is subtracted because y grows downwards. With 5 points in a 200 by 200
        // rectangle at the origin, the first pair is (100, 0) and, 36 degrees further at 0.4 of
        // the radius, about (76.5, 67.6).
        corners.push_back({Round(c.x + std::cos(a) * rx), Round(c.y - std::sin(a) * ry)});
        corners.push_back({Round(c.x + std::cos(a + half) * inner * rx), Round(c.y - std::sin(a + half) * inner * ry)});
        a += 2 * half;
    }
    return corners;
}

bool ClipToImageMask(CDC& dc, int mask, const CRect& rect, int starPoints)
{
    std::vector<CPoint> outline;
    dc.BeginPath();
    switch (mask) {
    case ImageMask::Diamond:
        outline = DiamondOutline(rect);
        dc.Polygon(outline.data(), static_cast<int>(outline.size()));
        break;
    case ImageMask::Heart:
        outline = HeartOutline(rect);
        dc.PolyBezier(outline.data(), static_cast<int>(outline.size()));
        break;
    case ImageMask::Ellipse:
        outline = EllipseOutline(rect);
        dc.Polyline(outline.data(), static_cast<int>(outline.size()));
        break;
    case ImageMask::Star:
        outline = StarOutline(rect, starPoints);
        dc.Polyline(outline.data(), static_cast<int>(outline.size()));
        break;
    default:
        dc.AbortPath();
        return false;
    }
    // Polyline leaves its figure open, so the last point is joined to the first before the path
    // ends.
    dc.CloseFigure();
    dc.EndPath();
    return dc.SelectClipPath(RGN_AND);
}
