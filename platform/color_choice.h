#pragma once

// The colour dialog and the swatch button that shows the chosen colour.

#include "platform/colorref.h"

class QAbstractButton;
class QWidget;

// Opens the colour dialog on `color`; on OK stores the choice in `color` and returns true.
bool ChooseColorModal(COLORREF& color, QWidget* parent);

// Paints the button in the colour.
void ShowColorSwatch(QAbstractButton& button, COLORREF color);
