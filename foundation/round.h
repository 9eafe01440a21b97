#pragma once

// Brings a double to a whole number with the rounding every geometry computation shares:
// halves go away from zero (2.5 gives 3, -2.5 gives -3). Values beyond the int range clamp to
// its ends, and not-a-number gives 0, so no caller meets an undefined conversion.
int Round(double value);
