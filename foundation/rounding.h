#pragma once

// Halves round away from zero, as every pixel and unit conversion of the program expects.
inline int Round(double value)
{
    return static_cast<int>(value >= 0 ? value + 0.5 : value - 0.5);
}
