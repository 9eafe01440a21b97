#pragma once

// Turning the pixels of a packed DIB: by quarter turns into a new block, or by any angle inside
// the picture's own rectangle.

#include "platform/global_block.h"

// The picture turned by `quarters` quarter turns to the left as shown (1 to the left, 2 upside
// down, 3 to the right), with header, colour table and row order kept and the two resolutions
// exchanged on a quarter turn. Empty for another count, for a block that is no whole
// uncompressed picture, or when the memory cannot be had.
GlobalBlock TurnDibQuarters(const GlobalBlock& dib, int quarters);

// Turns a 16-, 24- or 32-bit picture clockwise as shown by `degrees` about the centre of its
// rectangle, in place: corners turned out of the rectangle are cut off and uncovered areas are
// white. False, with nothing changed, for other pictures.
bool TurnDibByAngle(GlobalBlock& dib, float degrees);
