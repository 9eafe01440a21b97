/*
 * Rounds by shifting the value half a unit away from zero and truncating, so -2.5 gives -3, and
 * clamps before the cast because converting an out-of-range double is undefined.
 */
#include "foundation/round.h"

#include <cmath>
#include <limits>

int Round(double value)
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
