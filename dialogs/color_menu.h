#pragma once

// The colour menu's palette: the colour each of its commands stands for.

#include "platform/colorref.h"

namespace CColorMenu {

// First and last palette command, the automatic (window text) entry and the custom entry, which
// is no colour.
constexpr unsigned kFirstPaletteCommand = 32877;
constexpr unsigned kAutomaticColorCommand = 32893;
constexpr unsigned kCustomColorCommand = 32894;

// The colour of a palette command; the window-text colour for the automatic entry and for any
// id outside the palette.
COLORREF GetColor(unsigned command);

} // namespace CColorMenu
