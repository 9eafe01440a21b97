#include "platform/dib_from_image.h"

#include "platform/dib.h"

#include <cstring>
#include <new>

GlobalBlock PackedDibFromImage(const QImage& image, std::int32_t xPelsPerMeter, std::int32_t yPelsPerMeter, bool topDown)
{
    if (image.isNull())
        return {};
    const QImage pixels = image.format() == QImage::Format_BGR888 ? image : image.convertToFormat(QImage::Format_BGR888);
    if (pixels.isNull())
        return {};
    const int width = pixels.width();
    const int height = pixels.height();
    const std::size_t stride = DibRowStride(width, 24);
    const std::size_t bitsSize = stride * static_cast<std::size_t>(height);
    GlobalBlock dib;
    try {
        dib.assign(sizeof(BITMAPINFOHEADER) + bitsSize, 0);
    } catch (const std::bad_alloc&) {
        return {};
    }
    BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = topDown ? -height : height;
    header.biBitCount = 24;
    header.biSizeImage = static_cast<std::uint32_t>(bitsSize);
    header.biXPelsPerMeter = xPelsPerMeter;
    header.biYPelsPerMeter = yPelsPerMeter;
    std::memcpy(dib.data(), &header, sizeof header);
    std::uint8_t* row = dib.data() + sizeof header;
    for (int stored = 0; stored < height; ++stored, row += stride)
        std::memcpy(row, pixels.constScanLine(topDown ? stored : height - 1 - stored), static_cast<std::size_t>(width) * 3);
    return dib;
}
