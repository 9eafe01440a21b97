/*
 * Builds a closed polygon around a polyline by shifting each point to both sides of the path. The
 * pen width, less one pixel for the centre line, is split into a left and a right offset. Each
 * point gets its side vector from the supplied directions if they cover the path, otherwise from
 * the single adjoining segment at an end or from the mitre of two segments at a corner. The
 * vectors have y upwards, so y is flipped when segments are read and again when the outline is
 * written.
 */
#include "foundation/thick_polyline.h"

#include "foundation/round.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Vectors here have y growing upwards, as the tangent directions do.
struct Vector2D {
    double x = 0;
    double y = 0;
};

Vector2D Toward(CPoint from, CPoint to)
{
    return {static_cast<double>(to.x - from.x), static_cast<double>(from.y - to.y)};
}

Vector2D Unit(Vector2D v)
{
    NormalizeVector2D(v.x, v.y);
    return v;
}

// A quarter turn to the left of travel, one unit long.
Vector2D LeftSide(Vector2D direction)
{
    return Unit({-direction.y, direction.x});
}

bool IsZero(Vector2D v) { return v.x == 0 && v.y == 0; }

// A corner that nearly reverses the path would put its mitre point arbitrarily far out; beyond
// this multiple of the half-width the mitre is cut back to it, as GDI's default mitre limit does.
constexpr double kMitreLimit = 10.0;

struct Offsets {
    Vector2D direction;
    Vector2D side;
    double left = 0;
    double right = 0;
};

Offsets CornerOffsets(CPoint previous, CPoint point, CPoint next, int left, int right)
{
    const Vector2D incoming = Toward(previous, point);
    const Vector2D outgoing = Toward(point, next);
    const double cross = CrossProduct2D(incoming.x, incoming.y, outgoing.x, outgoing.y);
    // Zero means a straight run, an exact reversal or a repeated point. On a straight run the two
    // edge directions cancel and leave no bisector, so the plain perpendicular serves, taken from
    // the outgoing segment if the incoming one has no length.
    if (cross == 0) {
        const Vector2D direction = IsZero(incoming) ? outgoing : incoming;
        return {direction, LeftSide(direction), static_cast<double>(left), static_cast<double>(right)};
    }
    const double turn = std::atan2(cross, incoming.x * outgoing.x + incoming.y * outgoing.y);
    const double interior = std::numbers::pi - std::abs(turn);
    // The mitre point lies at the offset divided by the sine of half the interior angle: a right
    // angle stretches it by 1 / sin 45°, about 1.41. The lower bound on the sine caps the factor
    // at 10.
    const double stretch = 1.0 / std::max(std::sin(interior / 2), 1.0 / kMitreLimit);
    const Vector2D back = Unit({-incoming.x, -incoming.y});
    const Vector2D forward = Unit(outgoing);
    const Vector2D bisector = Unit({(back.x + forward.x) / 2, (back.y + forward.y) / 2});
    return {incoming, bisector, left * stretch, right * stretch};
}

}  // namespace

double CrossProduct2D(double a, double b, double c, double d)
{
    return a * d - b * c;
}

void NormalizeVector2D(double& x, double& y)
{
    const double length = std::sqrt(x * x + y * y);
    if (length != 0) {
        x /= length;
        y /= length;
    }
}

std::vector<CPoint> BuildThickPolyline(std::span<const CPoint> path, int penWidth, const PathDirections& directions)
{
    const std::size_t n = path.size();
    std::vector<CPoint> outline(2 * n);
    const int left = penWidth >= 2 ? (penWidth - 1) / 2 : 0;
    const int right = penWidth >= 2 ? (penWidth - 1) - left : 0;
    const bool given = directions.Covers(n);

    for (std::size_t i = 0; i < n; ++i) {
        Offsets offsets{{}, {}, static_cast<double>(left), static_cast<double>(right)};
        if (given) {
            offsets.direction = {directions.x[i], directions.y[i]};
            offsets.side = LeftSide(offsets.direction);
        } else if (i == 0 || i == n - 1) {
            // A path of one point has no direction; its zero side vector puts both outline points
            // on the point itself.
            offsets.direction = n < 2 ? Vector2D{} : i == 0 ? Toward(path[0], path[1]) : Toward(path[n - 2], path[n - 1]);
            offsets.side = LeftSide(offsets.direction);
        } else {
            offsets = CornerOffsets(path[i - 1], path[i], path[i + 1], left, right);
        }
        // The bisector points to the inside of the turn, which is the right side in a right turn;
        // the sign brings it back to the left of travel.
        const double sense = CrossProduct2D(offsets.direction.x, offsets.direction.y, offsets.side.x, offsets.side.y) >= 0 ? 1 : -1;
        const double leftX = sense * offsets.left * offsets.side.x;
        const double leftY = sense * offsets.left * offsets.side.y;
        const double rightX = sense * offsets.right * offsets.side.x;
        const double rightY = sense * offsets.right * offsets.side.y;
        outline[i] = {Round(path[i].x + leftX), Round(path[i].y - leftY)};
        // The right side is stored backwards so that the polygon runs out along the left and
        // returns along the right. Travelling right along y = 10 at width 4 gives y = 9 on the
        // left and 12 on the right.
        outline[2 * n - 1 - i] = {Round(path[i].x - rightX), Round(path[i].y + rightY)};
    }
    return outline;
}
