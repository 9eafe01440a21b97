#pragma once

// How a text object shows a text that is a number. The object's number text and the display
// text of its layout both go through it.

#include <QString>

struct NumberTextFormat {
    int decimals = 4;     // 0..3, 4 automatic
    int rounding = 0;     // NumberRounding
    bool thousands = false;
    bool currency = false;
    int currencyKind = 0; // 0 yen, 1 dollar, 2 pound, -1 no sign
};

// A text that is not a number, or whose integer part (sign and zeros included) has 15 or more
// characters, comes back unchanged. Otherwise the value is formatted; without thousands
// separators and currency sign the typed leading zeros stay in front of it (007 stays 007, 0.50
// becomes 0.5, -007 stays -007).
QString NumberDisplayText(const QString& text, const NumberTextFormat& format);

// True when the integer part of the text (up to its first ".", sign and zeros included) is short
// enough for the text to be shown formatted: at most 14 characters.
bool HasFormattedIntegerPart(const QString& text);
