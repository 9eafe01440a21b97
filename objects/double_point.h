#pragma once

// A point of two doubles in document pixels: the exact corners, centre and handles of a rotated
// shape, which whole pixels would wear down.

#include "platform/geometry.h"

struct CDoublePoint {
    double x = 0.0;
    double y = 0.0;

    constexpr CDoublePoint() = default;
    constexpr CDoublePoint(double px, double py) : x(px), y(py) {}
    explicit constexpr CDoublePoint(CPoint point) : x(point.x), y(point.y) {}

    constexpr bool operator==(const CDoublePoint&) const = default;
    constexpr CDoublePoint& operator+=(const CDoublePoint& other)
    {
        x += other.x;
        y += other.y;
        return *this;
    }
};
