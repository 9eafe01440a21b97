#pragma once

// Lets GoogleTest show points and rectangles in its messages.

#include "platform/geometry.h"

#include <ostream>

inline void PrintTo(const CPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}
