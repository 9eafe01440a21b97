#pragma once

// Turning an offset from a shape's centre by the screen angle (radians, clockwise on the screen
// positive, y growing downwards).

#include "objects/double_point.h"

#include <cmath>

inline CDoublePoint Turn(CDoublePoint offset, double screenAngle)
{
    const double cosine = std::cos(screenAngle);
    const double sine = std::sin(screenAngle);
    return {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
}
