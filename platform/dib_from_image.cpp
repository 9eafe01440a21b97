#include "platform/dib_from_image.h"

#include "platform/dib.h"

#include <QtEndian>

#include <cstring>
#include <new>

namespace {

// A row of 32-bit pixels (0xffRRGGBB) as the DIB's blue, green, red bytes: a scanned page goes
// into the block in one pass, without a 24-bit copy of itself on the way. Four pixels make three
// words.
void StoreRgb32Row(const QRgb* from, int width, std::uint8_t* to)
{
    int x = 0;
    for (; x + 4 <= width; x += 4, to += 12) {
        const quint32 p0 = from[x];
        const quint32 p1 = from[x + 1];
        const quint32 p2 = from[x + 2];
        const quint32 p3 = from[x + 3];
        qToLittleEndian<quint32>((p0 & 0xFFFFFFu) | (p1 << 24), to);
        qToLittleEndian<quint32>(((p1 >> 8) & 0xFFFFu) | (p2 << 16), to + 4);
        qToLittleEndian<quint32>(((p2 >> 16) & 0xFFu) | (p3 << 8), to + 8);
    }
    for (; x < width; ++x, to += 3) {
        const QRgb pixel = from[x];
        to[0] = static_cast<std::uint8_t>(qBlue(pixel));
        to[1] = static_cast<std::uint8_t>(qGreen(pixel));
        to[2] = static_cast<std::uint8_t>(qRed(pixel));
    }
}

} // namespace

GlobalBlock PackedDibFromImage(const QImage& image, std::int32_t xPelsPerMeter, std::int32_t yPelsPerMeter, bool topDown)
{
    if (image.isNull())
        return {};
    const bool rgb32 = image.format() == QImage::Format_RGB32;
    const QImage pixels = rgb32 || image.format() == QImage::Format_BGR888 ? image : image.convertToFormat(QImage::Format_BGR888);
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
    for (int stored = 0; stored < height; ++stored, row += stride) {
        const uchar* line = pixels.constScanLine(topDown ? stored : height - 1 - stored);
        if (rgb32) StoreRgb32Row(reinterpret_cast<const QRgb*>(line), width, row);
        else std::memcpy(row, line, static_cast<std::size_t>(width) * 3);
    }
    return dib;
}
