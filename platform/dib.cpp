#include "platform/dib.h"

#include "platform/gdi_constants.h"

#include <cstring>
#include <limits>

std::optional<PackedDib> PackedDib::FromBlock(std::span<const std::uint8_t> block)
{
    PackedDib dib;
    if (block.size() < sizeof(BITMAPINFOHEADER)) return std::nullopt;
    std::memcpy(&dib.m_header, block.data(), sizeof(BITMAPINFOHEADER));
    const BITMAPINFOHEADER& header = dib.m_header;
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > block.size()) return std::nullopt;
    if (header.biCompression != BI_RGB || header.biWidth <= 0 || header.biHeight == 0
        || header.biHeight == std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    const int bits = header.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;

    std::uint64_t colors = header.biClrUsed;
    if (colors == 0 && bits <= 8) colors = 1u << bits;
    if (colors > 256 && bits <= 8) return std::nullopt;
    const std::uint64_t tableStart = header.biSize;
    const std::uint64_t bitsStart = tableStart + colors * sizeof(RGBQUAD);
    dib.m_height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    dib.m_stride = DibRowStride(header.biWidth, bits);
    const std::uint64_t bitsSize = dib.m_stride * static_cast<std::uint64_t>(dib.m_height);
    if (bitsStart > block.size() || bitsSize > block.size() - bitsStart) return std::nullopt;

    dib.m_colorTable = block.subspan(tableStart, bitsStart - tableStart);
    dib.m_bits = block.subspan(bitsStart, bitsSize);
    return dib;
}

QRgb PackedDib::TableColor(unsigned index) const
{
    if (index >= static_cast<unsigned>(ColorCount())) return qRgb(0, 0, 0);
    const std::uint8_t* entry = m_colorTable.data() + index * sizeof(RGBQUAD);
    return qRgb(entry[2], entry[1], entry[0]);
}

QImage PackedDib::ToImage(const QRect& wanted) const
{
    const QRect area = wanted.intersected(QRect(0, 0, Width(), Height()));
    if (area.isEmpty()) return {};
    const int bits = m_header.biBitCount;
    QImage image(area.size(), bits == 24 ? QImage::Format_BGR888 : QImage::Format_RGB32);
    for (int row = 0; row < area.height(); ++row) {
        const int pictureRow = area.top() + row;
        const int storedRow = IsTopDown() ? pictureRow : Height() - 1 - pictureRow;
        const std::uint8_t* source = m_bits.data() + static_cast<std::size_t>(storedRow) * m_stride;
        uchar* target = image.scanLine(row);
        if (bits == 24) {
            std::memcpy(target, source + static_cast<std::size_t>(area.left()) * 3, static_cast<std::size_t>(area.width()) * 3);
            continue;
        }
        QRgb* pixels = reinterpret_cast<QRgb*>(target);
        for (int column = 0; column < area.width(); ++column) {
            const unsigned x = static_cast<unsigned>(area.left() + column);
            switch (bits) {
            case 1: pixels[column] = TableColor((source[x / 8] >> (7 - x % 8)) & 1); break;
            case 4: pixels[column] = TableColor(x % 2 == 0 ? source[x / 2] >> 4 : source[x / 2] & 0x0F); break;
            case 8: pixels[column] = TableColor(source[x]); break;
            case 16: {
                const unsigned value = source[x * 2] | (source[x * 2 + 1] << 8);
                pixels[column] = qRgb(((value >> 10) & 31) * 8, ((value >> 5) & 31) * 8, (value & 31) * 8);
                break;
            }
            default: pixels[column] = qRgb(source[x * 4 + 2], source[x * 4 + 1], source[x * 4]); break;
            }
        }
    }
    return image;
}
