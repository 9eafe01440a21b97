#pragma once

#include <QString>

// The value of the number a text begins with, as the C library's atof reads it in the "C"
// locale (leading blanks and a plus sign allowed, the rest of the text ignored), whatever the
// user's locale; 0 when the text does not begin with a number.
double CLocaleAtof(const QString& text);
