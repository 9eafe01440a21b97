#include "platform/dib_from_image.h"

#include "platform/block_pages.h"
#include "platform/dib.h"
#include "platform/row_bands.h"

#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

BITMAPINFOHEADER Bgr24Header(int width, int height, bool topDown, std::int32_t xPelsPerMeter, std::int32_t yPelsPerMeter)
{
    BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = topDown ? -height : height;
    header.biBitCount = 24;
    header.biSizeImage = static_cast<std::uint32_t>(DibRowStride(width, 24) * static_cast<std::uint64_t>(height));
    header.biXPelsPerMeter = xPelsPerMeter;
    header.biYPelsPerMeter = yPelsPerMeter;
    return header;
}

// Turns the 32-bit rows that follow a DIB's header into the 24-bit rows of a bottom-up DIB, in
// the same bytes. First each pair of rows, top and bottom, is packed and swapped within the
// places the two rows held, pairs at once in bands. Then the rows are moved down to their places
// from the top: a 24-bit row is never longer than a 32-bit one, so each lands at or before the
// place it is taken from, never on a row still to be moved.
void PackRgb32RowsInPlace(std::uint8_t* bits, int width, int height)
{
    const std::size_t sourceStride = static_cast<std::size_t>(width) * 4;
    const std::size_t stride = DibRowStride(width, 24);
    ForEachRowBand((height + 1) / 2, sourceStride * 2, [&](int firstPair, int endPair) {
        // Zeros past the pixels pad the rows.
        std::vector<std::uint8_t> upper(stride, 0);
        std::vector<std::uint8_t> lower(stride, 0);
        for (int top = firstPair; top < endPair; ++top) {
            std::uint8_t* topRow = bits + static_cast<std::size_t>(top) * sourceStride;
            std::uint8_t* bottomRow = bits + static_cast<std::size_t>(height - 1 - top) * sourceStride;
            PackBgrRow(reinterpret_cast<const QRgb*>(topRow), width, upper.data());
            PackBgrRow(reinterpret_cast<const QRgb*>(bottomRow), width, lower.data());
            std::memcpy(topRow, lower.data(), stride);
            std::memcpy(bottomRow, upper.data(), stride);
        }
    });
    for (int row = 1; row < height; ++row)
        std::memmove(bits + static_cast<std::size_t>(row) * stride, bits + static_cast<std::size_t>(row) * sourceStride, stride);
}

// The size of the picture the reader will decode as 32-bit pixels; empty when it gives other
// pixels or would refuse to allocate that much.
QSize Rgb32DecodeSize(QImageReader& reader)
{
    const QSize size = reader.size();
    if (size.isEmpty() || reader.imageFormat() != QImage::Format_RGB32) return {};
    const std::uint64_t bytes = static_cast<std::uint64_t>(size.width()) * 4 * static_cast<std::uint64_t>(size.height());
    const std::uint64_t limit = static_cast<std::uint64_t>(std::max(QImageReader::allocationLimit(), 0)) << 20;
    return limit > 0 && bytes > limit ? QSize() : size;
}

} // namespace

GlobalBlock PackedDibFromImage(const QImage& image, std::int32_t xPelsPerMeter, std::int32_t yPelsPerMeter, bool topDown)
{
    if (image.isNull())
        return {};
    // Decoded pictures come as 32-bit pixels; they are packed straight into the rows, so that no
    // second copy of the whole picture is made on the way.
    const bool fromRgb32 = image.format() == QImage::Format_RGB32;
    const QImage pixels = fromRgb32 || image.format() == QImage::Format_BGR888 ? image : image.convertToFormat(QImage::Format_BGR888);
    if (pixels.isNull())
        return {};
    const int width = pixels.width();
    const int height = pixels.height();
    const std::size_t stride = DibRowStride(width, 24);
    const std::size_t bitsSize = stride * static_cast<std::size_t>(height);
    const BITMAPINFOHEADER header = Bgr24Header(width, height, topDown, xPelsPerMeter, yPelsPerMeter);
    GlobalBlock dib;
    try {
        dib.assign(sizeof header + bitsSize, 0);
    } catch (const std::bad_alloc&) {
        return {};
    }
    std::memcpy(dib.data(), &header, sizeof header);
    std::uint8_t* const bits = dib.data() + sizeof header;
    ForEachRowBand(height, stride, [&](int firstRow, int endRow) {
        for (int stored = firstRow; stored < endRow; ++stored) {
            std::uint8_t* row = bits + static_cast<std::size_t>(stored) * stride;
            const uchar* source = pixels.constScanLine(topDown ? stored : height - 1 - stored);
            if (!fromRgb32) {
                std::memcpy(row, source, static_cast<std::size_t>(width) * 3);
                continue;
            }
            PackBgrRow(reinterpret_cast<const QRgb*>(source), width, row);
        }
    });
    return dib;
}

GlobalBlock PackedDibFromReader(QImageReader& reader)
{
    const QSize size = Rgb32DecodeSize(reader);
    GlobalBlock dib;
    QImage image;
    if (!size.isEmpty()) {
        const auto bytesPerLine = static_cast<qsizetype>(size.width()) * 4;
        try {
            ResizeInLargePages(dib, sizeof(BITMAPINFOHEADER) + static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(size.height()));
        } catch (const std::bad_alloc&) {
            return {};
        }
        image = QImage(dib.data() + sizeof(BITMAPINFOHEADER), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32);
    }
    if (!reader.read(&image)) return {};
    if (dib.empty() || image.constBits() != dib.data() + sizeof(BITMAPINFOHEADER) || image.format() != QImage::Format_RGB32) {
        // The reader made an image of its own: the block is given up before the picture is
        // packed from it.
        GlobalBlock().swap(dib);
        return PackedDibFromImage(image, image.dotsPerMeterX(), image.dotsPerMeterY());
    }
    const int width = image.width();
    const int height = image.height();
    const BITMAPINFOHEADER header = Bgr24Header(width, height, false, image.dotsPerMeterX(), image.dotsPerMeterY());
    std::memcpy(dib.data(), &header, sizeof header);
    PackRgb32RowsInPlace(dib.data() + sizeof header, width, height);
    dib.resize(sizeof header + header.biSizeImage);
    ReleaseSpareCapacity(dib);
    return dib;
}
