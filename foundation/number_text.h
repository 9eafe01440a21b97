#pragma once

#include <QString>

// Number texts of text objects: formatting with a number of decimals and a way of dropping the
// rest, thousands separators, currency signs, and the numeric test and clean-up of typed texts.

// Ways of dropping the digits beyond the kept decimals.
enum NumberRounding { kRoundHalfUp = 0, kRoundTruncate = 1, kRoundUp = 2 };

// Decimals 0..3 keep that many places; 4 keeps up to 3 and removes trailing zeros; other values
// above 3 keep 3. An unknown rounding mode gives an empty text. A result that shows zero carries
// no minus sign.
QString FormatNumber(double value, int decimals, int rounding);

// FormatNumber, then the thousands separators and the currency sign when asked for (a currency
// type of -1 puts no sign).
QString FormatNumberW(double value, int decimals, int rounding, bool thousands, bool currency,
                      int currencyType);

// Groups the digits before the point in threes with ","; the text is not tested for being a number.
QString AddThousandsSeparators(const QString& text);

// The currency sign of the type (0 yen, 1 dollar, 2 pound) in front of the text; any other type
// gives an empty text.
QString AddCurrencySymbol(const QString& text, int currencyType);

// True for digits with at most one "." and an optional leading "-"; never for an empty text or
// "-" alone.
bool IsNumericW(const QString& text);

// Texts that come from the user interface are held as QString too, so the test is the same one.
inline bool IsNumeric(const QString& text) { return IsNumericW(text); }

// Drops line breaks, currency signs and commas (also full-width ones) and turns full-width
// digits and the full-width full stop into ASCII; everything else stays.
QString NormalizeNumberW(const QString& text);
