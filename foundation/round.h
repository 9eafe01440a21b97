#pragma once

#include "platform/round_half_away.h"

// The program's rounding of a double to a whole number: halves away from zero, clamped to the
// int range.
inline int Round(double value)
{
    return RoundHalfAway(value);
}
