/*
 * Reads a packed bitmap, that is a header, colour table and pixel rows in one block of memory, and
 * turns it into QImages. FromBlock checks the header and sizes once, and the other methods index
 * the rows relying on those checks. The object keeps views into the block and not copies, so the
 * block must outlive it. Pixels of 24 bits are taken as stored bytes, while other depths pass
 * through ReadColors, both for full-size and for reduced images.
 */
#include "platform/dib.h"

#include "platform/gdi_constants.h"
#include "platform/row_bands.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

std::optional<PackedDib> PackedDib::FromBlock(std::span<const std::uint8_t> block)
{
    PackedDib dib;
    if (block.size() < sizeof(BITMAPINFOHEADER)) return std::nullopt;
    // Copied because the block need not be aligned for the header's fields.
    std::memcpy(&dib.m_header, block.data(), sizeof(BITMAPINFOHEADER));
    const BITMAPINFOHEADER& header = dib.m_header;
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > block.size()) return std::nullopt;
    // The smallest 32-bit height is refused because negating it below would overflow.
    if (header.biCompression != BI_RGB || header.biWidth <= 0 || header.biHeight == 0
        || header.biHeight == std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    const int bits = header.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;

    std::uint64_t colors = header.biClrUsed;
    // Zero means a full table for depths up to 8 bits: 4 bits give 16 colours, or 64 bytes, so
    // after a 40-byte header the pixels start at 104. Deeper formats may carry a table too, which
    // is skipped over.
    if (colors == 0 && bits <= 8) colors = 1u << bits;
    if (colors > 256 && bits <= 8) return std::nullopt;
    const std::uint64_t tableStart = header.biSize;
    const std::uint64_t bitsStart = tableStart + colors * sizeof(RGBQUAD);
    dib.m_height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    dib.m_stride = DibRowStride(header.biWidth, bits);
    const std::uint64_t bitsSize = dib.m_stride * static_cast<std::uint64_t>(dib.m_height);
    // The first test keeps the subtraction in the second from wrapping below zero. Comparing with
    // what is left also avoids a sum that could overflow.
    if (bitsStart > block.size() || bitsSize > block.size() - bitsStart) return std::nullopt;

    dib.m_colorTable = block.subspan(tableStart, bitsStart - tableStart);
    dib.m_bits = block.subspan(bitsStart, bitsSize);
    return dib;
}

QRgb PackedDib::TableColor(unsigned index) const
{
    // A pixel may name a colour beyond a shortened table, for example index 200 with 10 colours;
    // it becomes black instead of reading outside the table.
    if (index >= static_cast<unsigned>(ColorCount())) return qRgb(0, 0, 0);
    const std::uint8_t* entry = m_colorTable.data() + index * sizeof(RGBQUAD);
    return qRgb(entry[2], entry[1], entry[0]);
}

const std::uint8_t* PackedDib::StoredRow(int pictureRow) const
{
    // Rows are stored bottom first unless the bitmap is top-down: with a height of 5, picture row
    // 0 is then stored row 4.
    const int storedRow = IsTopDown() ? pictureRow : Height() - 1 - pictureRow;
    return m_bits.data() + static_cast<std::size_t>(storedRow) * m_stride;
}

void PackBgrRow(const QRgb* colors, int count, std::uint8_t* row)
{
    for (int x = 0; x < count; ++x, row += 3) {
        row[0] = static_cast<std::uint8_t>(qBlue(colors[x]));
        row[1] = static_cast<std::uint8_t>(qGreen(colors[x]));
        row[2] = static_cast<std::uint8_t>(qRed(colors[x]));
    }
}

// Pixels of any depth but 24 bits, as colours.
void PackedDib::ReadColors(const std::uint8_t* source, int left, int width, QRgb* colors) const
{
    const int bits = m_header.biBitCount;
    for (int column = 0; column < width; ++column) {
        const unsigned x = static_cast<unsigned>(left + column);
        switch (bits) {
        // The leftmost pixel is in the highest bit: x = 10 reads byte 1 shifted right by 5.
        case 1: colors[column] = TableColor((source[x / 8] >> (7 - x % 8)) & 1); break;
        // The left pixel of each two is in the high half of the byte.
        case 4: colors[column] = TableColor(x % 2 == 0 ? source[x / 2] >> 4 : source[x / 2] & 0x0F); break;
        case 8: colors[column] = TableColor(source[x]); break;
        case 16: {
            const unsigned value = source[x * 2] | (source[x * 2 + 1] << 8);
            // Five bits per channel, with red on top and the highest bit ignored. Multiplying by 8
            // makes the brightest value 31 * 8 = 248, not 255.
            colors[column] = qRgb(((value >> 10) & 31) * 8, ((value >> 5) & 31) * 8, (value & 31) * 8);
            break;
        }
        // FromBlock leaves 32 bits as the one other depth that gets here; the fourth byte of each
        // pixel is ignored.
        default: colors[column] = qRgb(source[x * 4 + 2], source[x * 4 + 1], source[x * 4]); break;
        }
    }
}

QImage PackedDib::ToImage(const QRect& wanted) const
{
    // Clipping keeps all row and column reads inside the checked pixel data; an area wholly
    // outside gives a null image.
    const QRect area = wanted.intersected(QRect(0, 0, Width(), Height()));
    if (area.isEmpty()) return {};
    const bool bgr = m_header.biBitCount == 24;
    // Format_BGR888 has the byte order of the stored 24-bit pixels, so their rows can be copied as
    // they are.
    QImage image(area.size(), bgr ? QImage::Format_BGR888 : QImage::Format_RGB32);
    for (int row = 0; row < area.height(); ++row) {
        const std::uint8_t* source = StoredRow(area.top() + row);
        uchar* target = image.scanLine(row);
        if (bgr)
            std::memcpy(target, source + static_cast<std::size_t>(area.left()) * 3, static_cast<std::size_t>(area.width()) * 3);
        else
            ReadColors(source, area.left(), area.width(), reinterpret_cast<QRgb*>(target));
    }
    return image;
}

DibRows PackedDib::Rows() const
{
    // Other depths are converted, which already puts the top row first, hence false. For 24 bits
    // the image uses the block's own bytes, so it must not outlive them, and the flag says whether
    // the rows run from the bottom up.
    if (m_header.biBitCount != 24) return {ToImage(), false};
    // The constant bytes make the image read-only: whatever would write to it works on a copy.
    const QImage rows(m_bits.data(), Width(), Height(), static_cast<qsizetype>(m_stride), QImage::Format_BGR888);
    return {rows, !IsTopDown()};
}

QImage PackedDib::ToReducedImage(const QRect& wanted, int reduction) const
{
    if (reduction <= 1) return ToImage(wanted);
    if (reduction > kMostReduction) return {};
    const QRect area = wanted.intersected(QRect(0, 0, Width(), Height()));
    if (area.isEmpty()) return {};
    // Rounded up so that a partial block at the edge gets a pixel: 10 columns reduced by 4 give 3,
    // the last one the mean of 2 columns.
    const int width = (area.width() + reduction - 1) / reduction;
    const int height = (area.height() + reduction - 1) / reduction;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    const bool bgr = m_header.biBitCount == 24;
    const auto channels = static_cast<std::size_t>(area.width()) * 3;
    // The bands write their rows through these alone: scanLine() would count a detach from
    // every thread.
    uchar* const targetBits = image.bits();
    const qsizetype targetStride = image.bytesPerLine();
    // Each row of blocks sums its rows' blue, green and red bytes column by column first, a
    // plain run over the bytes, and then the columns of each block.
    ForEachRowBand(height, channels * static_cast<std::size_t>(reduction), [&](int firstY, int endY) {
        // Allocated within the band, so bands on different threads do not share their sums.
        // Sixteen bits hold up to 257 rows of bytes (257 * 255 = 65535), so kMostReduction must
        // not go above that.
        std::vector<std::uint16_t> columnSums(channels);
        std::vector<QRgb> colors(bgr ? 0 : static_cast<std::size_t>(area.width()));
        std::vector<std::uint8_t> converted(bgr ? 0 : channels);
        for (int y = firstY; y < endY; ++y) {
            std::fill(columnSums.begin(), columnSums.end(), 0);
            const int firstRow = area.top() + y * reduction;
            // The last row of blocks may have fewer rows, and the mean below divides by this real
            // count.
            const int rows = std::min(reduction, area.top() + area.height() - firstRow);
            for (int row = firstRow; row < firstRow + rows; ++row) {
                const std::uint8_t* bytes = converted.data();
                if (bgr) {
                    bytes = StoredRow(row) + static_cast<std::size_t>(area.left()) * 3;
                } else {
                    ReadColors(StoredRow(row), area.left(), area.width(), colors.data());
                    // Brings other depths into the 24-bit byte order, so that one summing loop
                    // serves them all.
                    PackBgrRow(colors.data(), area.width(), converted.data());
                }
                for (std::size_t i = 0; i < channels; ++i)
                    columnSums[i] = static_cast<std::uint16_t>(columnSums[i] + bytes[i]);
            }
            auto* target = reinterpret_cast<QRgb*>(targetBits + y * targetStride);
            const std::uint16_t* column = columnSums.data();
            for (int x = 0; x < width; ++x) {
                const int columns = std::min(reduction, area.width() - x * reduction);
                std::uint64_t blue = 0, green = 0, red = 0;
                // The column pointer runs on from block to block, three sums per source column,
                // and is not reset for each x.
                for (int i = 0; i < columns; ++i, column += 3) {
                    blue += column[0];
                    green += column[1];
                    red += column[2];
                }
                // A multiplication in place of three divisions, which would cost more than all the sums.
                const double share = 1.0 / (static_cast<double>(columns) * rows);
                // Adding 0.5 before the cut to int rounds to nearest: a 2 by 2 block with a total
                // of 10 has the mean 2.5 and gives 3.
                const auto mean = [share](std::uint64_t total) { return static_cast<int>(static_cast<double>(total) * share + 0.5); };
                target[x] = qRgb(mean(red), mean(green), mean(blue));
            }
        }
    });
    return image;
}
