/*
 * Computes shape outlines as whole pixels and keeps no state between calls. The curved builders
 * place their points in the unrotated frame with y growing downwards, then pass them through
 * RotateAll, which turns each about the frame's centre. The corner-based builders receive corners
 * that are already final, interpolate in doubles and cut once at the end. The ellipse also carries
 * a travel direction for each point, which has to be turned by the same angle as the points.
 */
#include "objects/shape_outlines.h"

#include "foundation/round.h"
#include "foundation/truncate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Drops the fraction towards zero, so 3.9 becomes 3 and -3.9 becomes -3, whereas the curved
// outlines round.
CPoint Cut(const CDoublePoint& point)
{
    return {TruncateToInt(point.x), TruncateToInt(point.y)};
}

CDoublePoint Middle(const CDoublePoint& a, const CDoublePoint& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// from + parts/3 of the way to `to`, divided last as the figure's thirds are taken.
CDoublePoint Thirds(const CDoublePoint& from, const CDoublePoint& to, int parts)
{
    return {from.x + parts * (to.x - from.x) / 3, from.y + parts * (to.y - from.y) / 3};
}

void RotateAll(std::vector<CPoint>& points, CPoint centre, double screenAngle)
{
    for (CPoint& point : points)
        point = RotatePointAbout(point, centre, screenAngle);
}

}  // namespace

// With y growing downwards these signs turn clockwise: at pi/2 an offset of (10, 0), right of the
// centre, becomes (0, 10), below it. The result is rounded to a pixel, so turning in several small
// steps adds up rounding that a single turn does not have.
CPoint RotatePointAbout(CPoint point, CPoint centre, double screenAngle)
{
    const double cosine = std::cos(screenAngle);
    const double sine = std::sin(screenAngle);
    const double dx = point.x - centre.x;
    const double dy = point.y - centre.y;
    return {Round(dx * cosine + centre.x - dy * sine), Round(dy * cosine + dx * sine + centre.y)};
}

std::vector<CPoint> StarOutline(const CRect& frame, double screenAngle, int pointCount)
{
    std::vector<CPoint> points;
    // Leaves before the divisions by pointCount below; a count of zero or less gives an empty
    // outline.
    if (pointCount <= 0)
        return points;
    points.reserve(2 * static_cast<std::size_t>(pointCount));
    const CPoint centre = frame.CenterPoint();
    const double rx = frame.Width() / 2.0;
    const double ry = frame.Height() / 2.0;
    const double innerRx = rx * 0.4;
    const double innerRy = ry * 0.4;
    // A quarter turn is straight up because the sine is subtracted from centre.y. Growing t then
    // runs anticlockwise on the screen.
    double t = pi / 2;
    // For five points t takes 90, 162, 234, 306 and 378 degrees, and the next value would be the
    // limit of 450. Because t is a running sum it may fall just short of that limit, so the count
    // i stops an extra point.
    for (int i = 0; t < 5 * pi / 2 && i < pointCount; ++i) {
        points.push_back({Round(std::cos(t) * rx + centre.x), Round(centre.y - std::sin(t) * ry)});
        // The inner point lies half a step on, 36 degrees for a five-pointed star.
        const double inner = t + pi / pointCount;
        points.push_back({Round(std::cos(inner) * innerRx + centre.x), Round(centre.y - std::sin(inner) * innerRy)});
        t += 2 * pi / pointCount;
    }
    RotateAll(points, centre, screenAngle);
    return points;
}

// Walks the pixel columns twice, giving each column its height from the ellipse equation and a
// tangent from its derivative. A frame whose right edge is not beyond its left yields no points
// and no directions, so the divisions by a are not reached.
EllipseOutline BuildEllipseOutline(const CRect& frame, double screenAngle)
{
    EllipseOutline outline;
    const CPoint centre = frame.CenterPoint();
    const double a = std::fabs(frame.Width() / 2.0);
    const double b = std::fabs(frame.Height() / 2.0);
    // With a = 10, b = 5 and dx = 6 this gives sqrt(0.64 * 25) = 4. The lower bound of zero keeps
    // sqrt from a negative argument when dx reaches beyond a.
    const auto halfHeight = [&](double dx) { return std::sqrt(std::max(0.0, (1 - (dx * dx / a) / a) * b * b)); };
    // Needs a dy other than zero, which the order of the branches below ensures. For a = 10, b =
    // 5, dx = 6 and dy = 4 the slope is 150 / 400 = 0.375.
    const auto slope = [&](int dx, double dy) { return dx * b * b / (a * a * dy); };
    // Appends to the three arrays together so that one index serves them all.
    const auto add = [&](int x, int y, double tx, double ty) {
        outline.points.push_back({x, y});
        outline.directionX.push_back(tx);
        outline.directionY.push_back(ty);
    };

    // One point per pixel column for any ellipse a form can hold; beyond that a coarser step, so
    // that a huge ellipse costs no more points than a page-wide one.
    constexpr int kMostColumns = 1 << 15;
    // The width is taken in 64 bits because right - left can overflow an int. A width of 100000
    // gives a stride of 3; widths below 65536 keep a stride of 1.
    const int stride = std::max(1, static_cast<int>((std::int64_t{frame.right} - frame.left) / kMostColumns));
    // Upper half, right to left; the tangents run the way the outline does, y up.
    for (int x = frame.right; x > frame.left; x -= stride) {
        const int dx = x - centre.x;
        // The edge column is pinned to the centre's height, since the integer centre can make dx
        // differ slightly from a there.
        const double dy = x == frame.right ? 0.0 : halfHeight(dx);
        const CPoint point{Round(centre.x + dx), Round(centre.y - dy)};
        // On the flat ends the tangent is vertical, up at the right and down at the left. These
        // cases come first because slope would divide by zero.
        if (dy == 0 && x > centre.x) add(point.x, point.y, 0, 1);
        else if (dy == 0 && x < centre.x) add(point.x, point.y, 0, -1);
        else if (x == centre.x) add(point.x, point.y, -1, 0);
        else add(point.x, point.y, -1, slope(dx, dy));
    }
    // Lower half, left to right.
    for (int x = frame.left; x < frame.right; x += stride) {
        const int dx = x - centre.x;
        // The upper half stops short of the left edge and this half starts on it, so that point
        // appears once; likewise the right edge is left to the upper half.
        const double dy = x == frame.left ? 0.0 : halfHeight(dx);
        const CPoint point{Round(centre.x + dx), Round(centre.y + dy)};
        if (dy == 0 && x < centre.x) add(point.x, point.y, 0, -1);
        else if (dy == 0 && x > centre.x) add(point.x, point.y, 0, 1);
        else if (x == centre.x) add(point.x, point.y, 1, 0);
        else add(point.x, point.y, 1, slope(dx, dy));
    }

    RotateAll(outline.points, centre, screenAngle);
    const double cosine = std::cos(screenAngle);
    const double sine = std::sin(screenAngle);
    // The directions have y growing upwards, so the sine signs are opposite to those in
    // RotatePointAbout: at pi/2 the direction (1, 0) becomes (0, -1), downwards on the screen.
    for (std::size_t i = 0; i < outline.points.size(); ++i) {
        // Both old components are copied first, as each new one needs both.
        const double tx = outline.directionX[i];
        const double ty = outline.directionY[i];
        outline.directionX[i] = sine * ty + cosine * tx;
        outline.directionY[i] = cosine * ty - sine * tx;
    }
    // front() may not be called on an empty vector, which is what an empty frame leaves here.
    if (!outline.points.empty()) {
        outline.directionX.push_back(outline.directionX.front());
        outline.directionY.push_back(outline.directionY.front());
    }
    return outline;
}

std::vector<CPoint> RoundRectOutline(const CRect& frame, double screenAngle, CSize roundSize)
{
    const double rx = roundSize.cx;
    const double ry = roundSize.cy;
    const int left = frame.left;
    const int top = frame.top;
    const int right = frame.right;
    const int bottom = frame.bottom;

    // The arcs fill 0 to 21, 22 to 43, 44 to 65 and 66 to 87. The anchors set here are their ends,
    // and the gaps 21-22, 43-44, 65-66 and 87-0 are the straight sides.
    std::vector<CPoint> p(88);
    p[0] = {Round(left + rx / 2.0), top};
    p[21] = {left, Round(top + ry / 2.0)};
    p[22] = {left, Round(bottom - ry / 2.0)};
    p[43] = {Round(left + rx / 2.0), bottom};
    p[44] = {Round(right - rx / 2.0), bottom};
    p[65] = {right, Round(bottom - ry / 2.0)};
    p[66] = {right, Round(top + ry / 2.0)};
    p[87] = {Round(right - rx / 2.0), top};

    // Twenty steps per quarter turn, anticlockwise on the screen from the top side.
    const double step = pi / 40;
    // Each arc is measured from the rounded anchors, so those must be set first. With left and top
    // 0 and a rounding size of 20 by 20, k = 10 is 45 degrees and p[10] is (3, 3), from 10 - 7.07.
    for (int k = 1; k <= 20; ++k) {
        const double sine = std::sin(k * step);
        const double cosine = std::cos(k * step);
        p[k] = {Round(p[0].x - sine * rx / 2), Round(p[21].y - cosine * ry / 2)};
        p[22 + k] = {Round(p[43].x - cosine * rx / 2), Round(sine * ry / 2 + p[22].y)};
        p[44 + k] = {Round(sine * rx / 2 + p[44].x), Round(cosine * ry / 2 + p[65].y)};
        p[66 + k] = {Round(cosine * rx / 2 + p[87].x), Round(p[66].y - sine * ry / 2)};
    }
    RotateAll(p, frame.CenterPoint(), screenAngle);
    return p;
}

std::vector<CPoint> HeartBezierPoints(const CRect& frame, double screenAngle)
{
    const int left = frame.left;
    const int top = frame.top;
    const int right = frame.right;
    const int bottom = frame.bottom;
    const int w = frame.Width();
    const int h = frame.Height();
    const int cx = frame.CenterPoint().x;

    // The left half in whole pixels, every division cut towards zero.
    std::vector<CPoint> q(19);
    // Every third point, from q[0] to q[18], is a segment end and the two between are its control
    // points. The ends are set before the controls derived from them. In a 90 by 90 frame at the
    // origin with cx = 45, q[0] is (45, 18), q[3] is (18, 0), and so q[1] is (33, 3) and q[2] is
    // (27, 0).
    q[0] = {cx, top + h / 5};
    q[3] = {left + w / 5, top};
    q[1] = {q[0].x - (4 * (q[0].x - q[3].x)) / 9, q[3].y + (q[0].y - q[3].y) / 6};
    q[2] = {q[0].x - (2 * (q[0].x - q[3].x)) / 3, q[3].y};
    q[6] = {left, top + (4 * h) / 15};
    q[4] = {q[3].x - (q[3].x - q[6].x) / 3, q[3].y};
    q[5] = {q[6].x, q[3].y + (q[6].y - q[3].y) / 5};
    q[9] = {cx, bottom};
    q[7] = {q[6].x, q[6].y + (6 * (q[9].y - q[6].y)) / 22};
    q[8] = {q[6].x + (q[9].x - q[6].x) / 5, q[6].y + (14 * (q[9].y - q[6].y)) / 22};
    // Mirrors q[8] down to q[0] into q[10] to q[18]; the tip q[9] belongs to both halves. In a
    // frame from 0 to 90, x = 33 becomes 57.
    for (int k = 10; k <= 18; ++k)
        q[k] = {right - (q[18 - k].x - left), q[18 - k].y};

    RotateAll(q, frame.CenterPoint(), screenAngle);
    return q;
}

std::vector<CPoint> RectangleOutline(const ShapeCorners& corners)
{
    return {Cut(corners[0]), Cut(corners[1]), Cut(corners[2]), Cut(corners[3])};
}

// Averaging before the cut keeps the fractions: 1.6 and 4.6 give 3.1 and so 3, where cutting first
// would give 2.
std::vector<CPoint> DiamondOutline(const ShapeCorners& corners)
{
    return {Cut(Middle(corners[0], corners[3])), Cut(Middle(corners[0], corners[1])), Cut(Middle(corners[1], corners[2])),
            Cut(Middle(corners[2], corners[3]))};
}

std::vector<CPoint> CheckMarkPolyline(const ShapeCorners& corners)
{
    return {Cut(Thirds(corners[1], corners[2], 1)), Cut(Thirds(corners[0], corners[1], 2)), Cut(corners[3])};
}
