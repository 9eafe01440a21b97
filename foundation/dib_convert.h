#pragma once

// Bringing a packed DIB of any uncompressed depth to 24 bits per pixel.

#include "platform/global_block.h"

// A new 24-bit DIB with the source's size, row order and resolution and a 40-byte header, its
// pixels taken through the source's colour table (1, 4 and 8 bits), from 5-5-5 values (16 bits)
// or from the first three bytes (32 bits). An index beyond the colour table gives black. Empty
// when the source holds no whole uncompressed picture or the memory cannot be had.
GlobalBlock ConvertDIBTo24Bit(const GlobalBlock& dib);
