#pragma once

#include <QString>

// The value of the decimal number a text begins with, read in the "C" locale (leading blanks and
// a plus sign allowed, the rest of the text ignored), whatever the user's locale; 0 when the
// text does not begin with one. Only decimal notation counts: hexadecimal, infinity, NaN and a
// decimal comma are not numbers here, and a value beyond the range of a double reads as 0.
double CLocaleAtof(const QString& text);
