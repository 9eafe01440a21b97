#include "foundation/packed_dib.h"

#include <algorithm>
#include <cstring>
#include <limits>

int DibColorCount(const BITMAPINFOHEADER& header)
{
    // Capped so that the table's size in bytes stays an int; no block holds such a table, so
    // such a header never describes a picture anyway.
    constexpr std::uint32_t largest = std::numeric_limits<int>::max() / 4;
    if (header.biClrUsed != 0)
        return static_cast<int>(std::min(header.biClrUsed, largest));
    switch (header.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

int DibColorTableSize(const BITMAPINFOHEADER& header)
{
    return DibColorCount(header) * 4;
}

std::optional<PackedDib> DibOfBlock(const GlobalBlock& dib)
{
    return PackedDib::FromBlock(dib);
}

const std::uint8_t* DibBitsPtr(const GlobalBlock& dib)
{
    const std::optional<PackedDib> picture = DibOfBlock(dib);
    return picture ? picture->Bits().data() : nullptr;
}

BITMAPINFOHEADER ReadDibHeader(const GlobalBlock& dib)
{
    BITMAPINFOHEADER header;
    if (dib.size() >= sizeof header)
        std::memcpy(&header, dib.data(), sizeof header);
    return header;
}

void WriteDibHeader(GlobalBlock& dib, const BITMAPINFOHEADER& header)
{
    if (dib.size() >= sizeof header)
        std::memcpy(dib.data(), &header, sizeof header);
}

GlobalBlock CopyGlobalHandle(const GlobalBlock* block)
{
    return block ? *block : GlobalBlock();
}
