#include "platform/dib_from_image.h"

#include "platform/dib.h"
#include "platform/row_bands.h"

#include <cstring>
#include <new>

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
    BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = topDown ? -height : height;
    header.biBitCount = 24;
    header.biSizeImage = static_cast<std::uint32_t>(bitsSize);
    header.biXPelsPerMeter = xPelsPerMeter;
    header.biYPelsPerMeter = yPelsPerMeter;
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
