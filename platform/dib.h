#pragma once

// Packed device-independent bitmaps: the header, the colour table and the pixel rows in one block,
// laid out byte for byte as Windows stores them (little-endian).

#include <QImage>
#include <QRect>

#include <bit>
#include <cstdint>
#include <optional>
#include <span>

static_assert(std::endian::native == std::endian::little, "packed bitmaps are read in place as little-endian");

struct BITMAPINFOHEADER {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;  // > 0: bottom row first; < 0: top row first
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
    std::uint8_t rgbBlue = 0;
    std::uint8_t rgbGreen = 0;
    std::uint8_t rgbRed = 0;
    std::uint8_t rgbReserved = 0;
};
static_assert(sizeof(RGBQUAD) == 4);

// Bytes of one pixel row: rows are padded to whole 32-bit words.
constexpr std::uint64_t DibRowStride(std::int64_t width, int bitCount)
{
    return ((static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitCount) + 31) / 32) * 4;
}

// The header's pixels-per-metre value for a resolution in dots per inch, rounded; taken in 64
// bits, so that no resolution can overflow the arithmetic.
constexpr std::int32_t DibPixelsPerMetre(int dpi)
{
    return static_cast<std::int32_t>((static_cast<std::int64_t>(dpi) * 10000 + 127) / 254);
}

// Writes colours as a bitmap's 24-bit row stores them: blue, green, red.
void PackBgrRow(const QRgb* colors, int count, std::uint8_t* row);

// A picture as Qt draws it: an image of its pixels and whether the image holds the picture's
// bottom row first, as a bitmap stores its rows unless it is top-down.
struct DibRows {
    QImage image;
    bool bottomUp = false;
};

// A packed bitmap whose header, colour table and rows have been checked against the block that
// holds them. It refers to the block, which must outlive it.
class PackedDib {
public:
    // Uncompressed 1, 4, 8, 16 (5-5-5), 24 and 32 bits per pixel; anything else, or a block too
    // short for what its header announces, gives no bitmap.
    static std::optional<PackedDib> FromBlock(std::span<const std::uint8_t> block);

    const BITMAPINFOHEADER& Header() const { return m_header; }
    int Width() const { return m_header.biWidth; }
    int Height() const { return m_height; }  // always positive
    bool IsTopDown() const { return m_header.biHeight < 0; }
    int ColorCount() const { return static_cast<int>(m_colorTable.size() / sizeof(RGBQUAD)); }
    std::span<const std::uint8_t> Bits() const { return m_bits; }

    // The pixels of an area given in picture coordinates (top row 0), clipped to the picture.
    QImage ToImage(const QRect& area) const;
    QImage ToImage() const { return ToImage(QRect(0, 0, Width(), Height())); }
    // The whole picture with no copy of its pixels where Qt reads the rows as stored (24 bits per
    // pixel): an image over the block's own bytes, in their order, which must stay as they are
    // while it lives. Other depths come as a copy, top row first.
    DibRows Rows() const;
    // The same area with each reduction × reduction block of its pixels (fewer at its right and
    // bottom edges) averaged into one: a picture shrunk a great deal is read once, never copied
    // whole at full size first.
    // Blocks of up to 257 rows keep each column's sum of bytes in 16 bits; a larger reduction
    // gives no image.
    QImage ToReducedImage(const QRect& area, int reduction) const;
    static constexpr int kMostReduction = 257;

private:
    PackedDib() = default;
    QRgb TableColor(unsigned index) const;
    const std::uint8_t* StoredRow(int pictureRow) const;
    void ReadColors(const std::uint8_t* row, int left, int width, QRgb* colors) const;

    BITMAPINFOHEADER m_header;
    int m_height = 0;
    std::size_t m_stride = 0;
    std::span<const std::uint8_t> m_colorTable;
    std::span<const std::uint8_t> m_bits;
};
