#pragma once

// The outline of a polyline thickened to a pen width, with mitred corners: the polygon that a
// dashed outline fills for each of its dashes.

#include "platform/geometry.h"

#include <span>
#include <vector>

double CrossProduct2D(double a, double b, double c, double d);

// Makes (x, y) one unit long; a zero vector stays zero.
void NormalizeVector2D(double& x, double& y);

// Tangent directions of the path points in a frame with y growing upwards, as the ellipse figure
// supplies them. Either both arrays hold one entry per path point, or the path has none.
struct PathDirections {
    std::span<const double> x;
    std::span<const double> y;

    bool Covers(std::size_t pointCount) const { return x.size() >= pointCount && y.size() >= pointCount && pointCount > 0; }
};

// The closed outline of `path` at `penWidth`: entry i lies on the left of the direction of
// travel beside path point i, entry 2n - 1 - i on the right. The pen's extra width goes to the
// right (width 4 puts 1 pixel to the left and 2 to the right of the centre line).
std::vector<CPoint> BuildThickPolyline(std::span<const CPoint> path, int penWidth, const PathDirections& directions = {});
