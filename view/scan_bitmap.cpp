/*
 * Checks a packed bitmap's header against the block's size, then writes a BMP file header, a
 * 40-byte info header with the scan's resolution, and the colours and bits. ImageFromScan builds
 * on that file, so a picture passes the same checks before it is decoded and packed again for
 * CImage.
 */
#include "view/scan_bitmap.h"

#include "foundation/image.h"
#include "platform/dib.h"
#include "platform/dib_from_image.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;

// Least significant byte first, as BMP wants it: 0x4D42 in two bytes becomes 42 4D, the letters
// BM.
void PutLe(QByteArray& bytes, int offset, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

QByteArray BmpFileFromScan(const GlobalBlock& dib, int dpiX, int dpiY)
{
    BITMAPINFOHEADER header;
    if (dib.size() < sizeof header) return {};
    std::memcpy(&header, dib.data(), sizeof header);
    if (header.biSize < sizeof header || header.biSize > dib.size() || header.biWidth <= 0 || header.biHeight == 0)
        return {};
    std::uint64_t colours = header.biClrUsed;
    if (colours == 0) colours = header.biBitCount == 1 ? 2 : header.biBitCount == 4 ? 16 : header.biBitCount == 8 ? 256 : 0;
    if (colours > 256) return {};
    // Run-length rows have no fixed size, so only the header can tell how many bytes they take.
    const bool runLength = header.biCompression == kRle8 || header.biCompression == kRle4;
    // A negative height marks rows stored from the top down. The 64-bit step matters because the
    // lowest 32-bit value has no positive counterpart.
    const std::uint64_t rows = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(header.biHeight)));
    const std::uint64_t imageBytes = runLength ? header.biSizeImage : DibRowStride(header.biWidth, header.biBitCount) * rows;
    const std::uint64_t payload = colours * 4 + imageBytes;
    if (header.biSize + payload > dib.size() || kFileHeaderSize + sizeof header + payload > std::numeric_limits<std::int32_t>::max())
        return {};

    // Kept before biSize is overwritten: a longer source header is cut to 40 bytes, but the copy
    // below must skip its full length.
    const std::uint32_t sourceHeaderSize = header.biSize;
    header.biSize = sizeof header;
    header.biXPelsPerMeter = DibPixelsPerMetre(dpiX);
    header.biYPelsPerMeter = DibPixelsPerMetre(dpiY);
    if (!runLength) header.biSizeImage = static_cast<std::uint32_t>(imageBytes);

    // For a full 8-bit table this is 14 + 40 + 1024 = 1078.
    const auto offBits = static_cast<std::uint32_t>(kFileHeaderSize + sizeof header + colours * 4);
    QByteArray file(static_cast<qsizetype>(offBits + imageBytes), '\0');
    PutLe(file, 0, 0x4D42, 2);
    PutLe(file, 2, static_cast<std::uint32_t>(file.size()), 4);
    PutLe(file, 10, offBits, 4);
    std::memcpy(file.data() + kFileHeaderSize, &header, sizeof header);
    std::memcpy(file.data() + kFileHeaderSize + sizeof header, dib.data() + sourceHeaderSize, static_cast<std::size_t>(payload));
    return file;
}

std::unique_ptr<CImage> ImageFromScan(const GlobalBlock& dib, int dpiX, int dpiY)
{
    const QByteArray file = BmpFileFromScan(dib, dpiX, dpiY);
    if (file.isEmpty()) return nullptr;
    // The packed bitmap starts at the info header, so the 14 bytes before it are skipped.
    const std::optional<PackedDib> picture = PackedDib::FromBlock(
        std::span(reinterpret_cast<const std::uint8_t*>(file.constData()) + kFileHeaderSize,
                  static_cast<std::size_t>(file.size()) - kFileHeaderSize));
    if (!picture) return nullptr;
    const GlobalBlock truecolour = PackedDibFromImage(picture->ToImage(), DibPixelsPerMetre(dpiX), DibPixelsPerMetre(dpiY));
    if (truecolour.empty()) return nullptr;
    auto image = std::make_unique<CImage>();
    image->SetDIB(&truecolour);
    if (!image->GetDibHandle()) return nullptr;
    return image;
}
