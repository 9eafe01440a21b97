#pragma once

// Turns what a SANE device sends for one picture into a packed bitmap.

#include "platform/global_block.h"

#include <sane/sane.h>

#include <cstdint>
#include <vector>

struct SaneFrame {
    SANE_Parameters parameters{};
    std::vector<std::uint8_t> bytes;  // the rows as the device sent them
};

// One picture from its frames: an RGB or grey frame, or a red, a green and a blue frame of a
// three-pass scanner in any order. A height the device did not know beforehand (-1) is taken
// from the bytes. Colour becomes 24 bits bottom-up, grey 8 bits with a grey table, line art
// 1 bit with 0 black (SANE sends black as 1). 16-bit samples keep their high byte. Anything else,
// or frames that do not fit together, gives an empty block.
GlobalBlock DibFromSaneFrames(const std::vector<SaneFrame>& frames, int dpiX, int dpiY);
