#pragma once

// Number fields keep the input method off, as the platform's numeric controls do: an input method
// left in Japanese mode would otherwise type full-width digits, which no number is read from.

class QLineEdit;
class QWidget;

// Turns the input method off for the field (and, for an editable combo box, its edit) for good,
// and asks for digits.
void KeepInputMethodOff(QWidget& field);

// A new edit for a number, with the input method off.
QLineEdit* NewNumberField(QWidget* parent = nullptr);
