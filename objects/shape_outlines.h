#pragma once

// The outlines of the closed shape figures as whole document pixels. The curved figures are
// built in the figure's unrotated frame (a normalised rectangle about the shape's centre) and
// then turned about that frame's integer centre by the screen angle (radians, clockwise on the
// screen positive); the others are taken from the four exact corners.

#include "objects/double_point.h"
#include "platform/geometry.h"

#include <array>
#include <vector>

// Turns an integer point about an integer centre by the screen angle, rounding halves away from
// zero.
CPoint RotatePointAbout(CPoint point, CPoint centre, double screenAngle);

// The 2n points of an n-pointed star, outer and inner points in turn; the first is the outer
// point straight above the centre before turning. The inner points lie at 0.4 of the radii.
std::vector<CPoint> StarOutline(const CRect& frame, double screenAngle, int pointCount);

// Two points per pixel of width, from the right edge along the upper half and back along the
// lower half, with the direction of travel at each point (y growing upwards) for the dashed
// outline's joins. The direction arrays hold one more entry than the points: the first again.
struct EllipseOutline {
    std::vector<CPoint> points;
    std::vector<double> directionX;
    std::vector<double> directionY;
};
EllipseOutline BuildEllipseOutline(const CRect& frame, double screenAngle);

// 88 points: the four corner arcs of twenty steps each, whose radii are half the rounding size,
// joined by the straight sides.
std::vector<CPoint> RoundRectOutline(const CRect& frame, double screenAngle, CSize roundSize);

// The 19 points of a chain of six cubic Bézier segments, symmetric about the frame's vertical
// centre line before turning.
std::vector<CPoint> HeartBezierPoints(const CRect& frame, double screenAngle);

using ShapeCorners = std::array<CDoublePoint, 4>;

// The corners in their order, cut towards zero.
std::vector<CPoint> RectangleOutline(const ShapeCorners& corners);
// The middles of the sides from corner 0 to 3, 0 to 1, 1 to 2 and 2 to 3, cut towards zero.
std::vector<CPoint> DiamondOutline(const ShapeCorners& corners);
// Three points of an open polyline, cut towards zero: a third of the way from corner 1 to
// corner 2, two thirds of the way from corner 0 to corner 1, corner 3.
std::vector<CPoint> CheckMarkPolyline(const ShapeCorners& corners);
