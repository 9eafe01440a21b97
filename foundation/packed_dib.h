#pragma once

// Packed device-independent bitmaps as blocks: the header, the colour table and the pixel rows
// in one block of bytes, as pictures travel between the program's parts.

#include "platform/dib.h"
#include "platform/global_block.h"

#include <cstdint>
#include <optional>

// The header's colours-used field when it is set, else the full table of a 1-, 4- or 8-bit
// picture (2, 16 or 256 entries), else 0.
int DibColorCount(const BITMAPINFOHEADER& header);
// The colour table's size in bytes.
int DibColorTableSize(const BITMAPINFOHEADER& header);

// The picture a block holds, checked against the block; none for a block that holds no whole
// uncompressed picture. The result refers to the block.
std::optional<PackedDib> DibOfBlock(const GlobalBlock& dib);
// The first byte of the pixel rows, after the header and the colour table; null for a block
// that holds no whole picture.
const std::uint8_t* DibBitsPtr(const GlobalBlock& dib);
// The header at the start of a block of at least its size.
BITMAPINFOHEADER ReadDibHeader(const GlobalBlock& dib);
// Overwrites the header at the start of a block that holds one.
void WriteDibHeader(GlobalBlock& dib, const BITMAPINFOHEADER& header);

// A byte copy of the whole block; an empty block for a null one. The caller owns the copy.
GlobalBlock CopyGlobalHandle(const GlobalBlock* block);
