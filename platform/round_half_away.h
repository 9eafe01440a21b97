#pragma once

// Rounding to a whole number with halves going away from zero (2.5 gives 3, -2.5 gives -3): the
// value plus or minus a half, truncated, as every coordinate and unit conversion rounds. Values
// beyond the int range stick at its ends and not-a-number gives 0, so no caller meets an
// undefined conversion.

#include <cmath>
#include <limits>

inline int RoundHalfAway(double value)
{
    if (std::isnan(value))
        return 0;
    const double shifted = value < 0 ? value - 0.5 : value + 0.5;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (shifted <= lowest)
        return std::numeric_limits<int>::min();
    if (shifted >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(shifted);
}
