#pragma once

// Rounding to a whole number with halves going away from zero, as every coordinate conversion of
// the drawing layer rounds. Values beyond the int range stick at its ends.

#include <algorithm>
#include <cmath>
#include <limits>

inline int RoundHalfAway(double value)
{
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::clamp(value, low, high)));
}
