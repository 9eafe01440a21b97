#pragma once

// Cuts a double towards zero to a whole number, as the stored integer copies of exact geometry
// are taken. Values beyond the int range clamp to its ends and not-a-number gives 0, so no
// caller meets an undefined conversion.

#include <cmath>
#include <limits>

inline int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (value <= lowest)
        return std::numeric_limits<int>::min();
    if (value >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}
