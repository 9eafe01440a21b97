#pragma once

#include <QString>

// The value of the decimal number a text begins with, read in the "C" locale (leading blanks and
// a plus sign allowed, the rest of the text ignored), whatever the user's locale; 0 when the
// text does not begin with one. Only decimal notation counts: hexadecimal, infinity, NaN and a
// decimal comma are not numbers here, and a value beyond the range of a double reads as 0.
double CLocaleAtof(const QString& text);

// The whole decimal number a text begins with, by the same rules as CLocaleAtof ("12.7" reads as
// 12); a value beyond the range of an int reads as 0.
int CLocaleAtoi(const QString& text);

// The text "%f" gives in the "C" locale: fixed notation with six decimals ("3.000000").
QString CLocaleFixed(double value);
