#pragma once

// The pictures of the program's own commands, which no icon theme has: flat line drawings in the
// theme's inks, one for each command.

#include "res/drawn_icon.h"

namespace res {

// Null for a command that has no picture of its own.
PictureDrawing CommandPicture(unsigned commandId);

} // namespace res
