#pragma once

// Dashed outlines of any pen width, drawn dash by dash as filled polygons with mitred corners.

#include "foundation/thick_polyline.h"
#include "platform/colorref.h"
#include "platform/geometry.h"

#include <span>

class CDC;

// Draws the path, closed unless it has exactly two points, dashed in the colour: each dash is the
// outline of its centre line at `penWidth`, filled and edged with a 1-pixel pen. A single point
// is a line of no length from the point to itself with a pen of `penWidth`. A dash or gap length
// below 1 draws the path solid with that pen. The directions, when given, are the tangents of
// the path points.
void DrawDashedPolyline(CDC& dc, std::span<const CPoint> path, int penWidth, int dashLength, int gapLength, COLORREF color,
                        const PathDirections& directions = {});

// Dashes along a chain of cubic Bézier segments (1 + 3n points), flattened to a polyline first.
void DrawDashedBezier(CDC& dc, std::span<const CPoint> bezier, int penWidth, int dashLength, int gapLength, COLORREF color);
