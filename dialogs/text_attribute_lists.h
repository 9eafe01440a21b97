#pragma once

// The face, size and date-format choices that every dialog setting text attributes offers.

#include <QStringList>

#include <initializer_list>

class QComboBox;
class QRadioButton;

void FillFontSizes(QComboBox& box);
// A drop-down list of the given items.
QComboBox* MakeList(std::initializer_list<const char16_t*> items);
// The number format's lists: decimals (0 to 3, then automatic) and rounding.
QComboBox* MakeDecimalsList();
QComboBox* MakeRoundingList();
// 1234 with each currency sign, in the order of the currency types.
QStringList CurrencyExamples();
// The writing direction in its two buttons: 0 horizontal, 1 vertical, neither checked for any
// other value (the objects differ).
void ShowWritingDirection(QRadioButton& horizontal, QRadioButton& vertical, int direction);
// The application's date formats (built here when no application has loaded them).
QStringList OfferedDateFormats();
// One label per format, today's date in it, with the kind of date in front for the first six.
QStringList DateFormatLabels(const QStringList& formats);
