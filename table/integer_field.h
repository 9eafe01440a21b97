#pragma once

// Whole-number edit fields of the table dialogs, read back with the framework's range check.

#include <optional>

class QLineEdit;

// The field's number when it is a whole number within minimum .. maximum. Otherwise the user is
// told, the field gets the focus with its text selected, and nothing is returned.
std::optional<int> ReadIntegerField(QLineEdit& edit, int minimum, int maximum);
