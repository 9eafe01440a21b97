#pragma once

// The direction from one point to another in radians, anticlockwise on the screen positive (y
// taken upwards), in −π..π. Two points on one vertical line give −π/2 when the second lies lower
// and π/2 otherwise, also when they coincide.

#include "objects/double_point.h"

#include <cmath>
#include <numbers>

inline double DirectionAngle(const CDoublePoint& from, const CDoublePoint& to)
{
    if (to.x == from.x) return to.y > from.y ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    return std::atan2(-(to.y - from.y), to.x - from.x);
}
