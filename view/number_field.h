#pragma once

// Decimal edit fields of the small dialogs: shown in the C locale, read back with the
// framework's check that the text is a number within the field's range.

#include <optional>

class QLineEdit;

// Shows the value with up to 15 significant digits.
void ShowNumber(QLineEdit& edit, double value);

// The field's number when it is one within minimum .. maximum. Otherwise the user is told, the
// field gets the focus with its text selected, and nothing is returned.
std::optional<double> ReadNumberField(QLineEdit& edit, double minimum, double maximum);

// Puts the focus into the field and selects its text, for a value the dialog refuses.
void SelectField(QLineEdit& edit);
