/*
 * Converts between picture files and packed DIBs. On loading, the leading bytes choose the path: a
 * plain BMP is cut out of its file directly, while other BMPs and JPEGs go through Qt's reader. On
 * saving, the picture is checked and encoded wholly in memory before SaveWholeFile gets the bytes,
 * so a failed encoding never reaches the disk. Each step reports failure to the next as an empty
 * block or byte array.
 */
#include "platform/image_io.h"

#include "foundation/packed_dib.h"
#include "platform/dib_from_image.h"
#include "platform/save_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cstring>
#include <optional>

namespace {

// The 2-byte "BM", then three 4-byte fields: file size, a zero and the offset of the pixels, as
// EncodeBmp writes them.
constexpr std::size_t kFileHeaderSize = 14;
// JPEG pictures are written at this quality; the stored bytes of an unchanged JPEG picture are
// never re-encoded, so only changed pictures pass through it.
constexpr int kJpegQuality = 90;

std::optional<std::uint32_t> ReadDword(const QByteArray& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    const auto size = static_cast<std::size_t>(bytes.size());
    // The offset is compared first because size - offset is unsigned and would wrap for an offset
    // past the end.
    if (offset > size || size - offset < sizeof value)
        return std::nullopt;
    // Copied rather than read through a pointer, since the offset need not be aligned for a 32-bit
    // value.
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

void AppendDword(QByteArray& bytes, std::uint32_t value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// None when the file is too short to hold a 40-byte header after its file header.
std::optional<BITMAPINFOHEADER> BmpInfoHeader(const QByteArray& bytes)
{
    BITMAPINFOHEADER header;
    if (static_cast<std::size_t>(bytes.size()) < kFileHeaderSize + sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes.constData() + kFileHeaderSize, sizeof header);
    return header;
}

// An uncompressed BMP with the 40-byte header is a file header before the packed DIB itself:
// its bytes are taken as they are, colour table and depth included, and a file whose rows are
// not all there is refused.
GlobalBlock PackedDibOfPlainBmp(const QByteArray& bytes, const BITMAPINFOHEADER& header)
{
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    // With a colour table of 1024 bytes this is 14 + 40 + 1024 = 1078, the earliest place the
    // pixels can start.
    const std::size_t tableEnd = kFileHeaderSize + sizeof header + static_cast<std::size_t>(DibColorTableSize(header));
    const std::optional<std::uint32_t> bitsOffset = ReadDword(bytes, 10);
    // An offset before tableEnd would take header or table bytes for pixels; one past the end
    // would give the insert below a reversed range.
    if (!bitsOffset || tableEnd > size || *bitsOffset < tableEnd || *bitsOffset > size)
        return {};
    // Copied in two parts because a file may leave a gap before its pixels, while in the packed
    // DIB they follow the table directly. With tableEnd 1078 and an offset of 1080, two bytes are
    // dropped.
    GlobalBlock dib(bytes.constData() + kFileHeaderSize, bytes.constData() + tableEnd);
    dib.insert(dib.end(), bytes.constData() + *bitsOffset, bytes.constData() + size);
    const std::optional<PackedDib> picture = DibOfBlock(dib);
    if (!picture)
        return {};
    // Whatever follows the last row is no part of the picture.
    dib.resize(static_cast<std::size_t>(picture->Bits().data() + picture->Bits().size() - dib.data()));
    return dib;
}

GlobalBlock DecodeWithReader(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    return PackedDibFromReader(reader);
}

QByteArray EncodeBmp(const GlobalBlock& dib, const PackedDib& picture)
{
    // The picture must have been made from this very block, as the offset is the distance between
    // their pointers. A 40-byte header and a 1024-byte table give 1064 here and 1078 in the file.
    const auto bitsOffset = static_cast<std::uint32_t>(picture.Bits().data() - dib.data());
    QByteArray file;
    file.reserve(static_cast<qsizetype>(kFileHeaderSize + dib.size()));
    file.append("BM", 2);
    AppendDword(file, static_cast<std::uint32_t>(kFileHeaderSize + dib.size()));
    AppendDword(file, 0);
    AppendDword(file, static_cast<std::uint32_t>(kFileHeaderSize) + bitsOffset);
    file.append(reinterpret_cast<const char*>(dib.data()), static_cast<qsizetype>(dib.size()));
    return file;
}

QByteArray EncodeJpeg(const PackedDib& picture)
{
    QImage image = picture.ToImage();
    if (image.isNull())
        return {};
    // A resolution of zero or less is not passed on; the image then keeps the one it already has.
    if (picture.Header().biXPelsPerMeter > 0)
        image.setDotsPerMeterX(picture.Header().biXPelsPerMeter);
    if (picture.Header().biYPelsPerMeter > 0)
        image.setDotsPerMeterY(picture.Header().biYPelsPerMeter);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    // The buffer may hold part of a file when writing fails, so those bytes are dropped.
    return writer.write(image) ? bytes : QByteArray();
}

std::optional<PictureKind> KindFromExtension(const QString& path)
{
    if (path.endsWith(".bmp", Qt::CaseInsensitive))
        return PictureKind::Bmp;
    if (path.endsWith(".jpg", Qt::CaseInsensitive) || path.endsWith(".jpeg", Qt::CaseInsensitive))
        return PictureKind::Jpeg;
    return std::nullopt;
}

}  // namespace

GlobalBlock DecodePicture(const QByteArray& bytes)
{
    if (bytes.startsWith("BM")) {
        // A file under 54 bytes yields no header but can still be a BMP with the older 12-byte
        // one, so it is left to the reader.
        const std::optional<BITMAPINFOHEADER> header = BmpInfoHeader(bytes);
        // Both conditions matter: a longer header would move the colour table, and compressed rows
        // cannot be copied as they stand. A plain BMP that is refused is not tried again with the
        // reader.
        if (header && header->biSize == sizeof(BITMAPINFOHEADER) && header->biCompression == 0)
            return PackedDibOfPlainBmp(bytes, *header);
        GlobalBlock dib = DecodeWithReader(bytes, "bmp");
        // Shorter headers have no resolution fields; the bytes at those places mean something
        // else.
        if (!dib.empty() && header && header->biSize >= sizeof(BITMAPINFOHEADER)) {
            // The resolution as the file gives it, 0 included, rather than the reader's default.
            BITMAPINFOHEADER decoded = ReadDibHeader(dib);
            decoded.biXPelsPerMeter = header->biXPelsPerMeter;
            decoded.biYPelsPerMeter = header->biYPelsPerMeter;
            WriteDibHeader(dib, decoded);
        }
        return dib;
    }
    // FF D8 is the marker that starts a JPEG stream.
    if (bytes.startsWith("\xFF\xD8"))
        return DecodeWithReader(bytes, "jpeg");
    return {};
}

QByteArray EncodePicture(const GlobalBlock& dib, PictureKind kind)
{
    // Checked before either encoder runs, so both can rely on a whole picture.
    const std::optional<PackedDib> picture = DibOfBlock(dib);
    if (!picture)
        return {};
    return kind == PictureKind::Bmp ? EncodeBmp(dib, *picture) : EncodeJpeg(*picture);
}

GlobalBlock ExpLoadImage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // An empty file matches neither signature and so comes back as an empty block.
    return DecodePicture(file.readAll());
}

bool ExpSaveImage(const GlobalBlock& dib, const QString& path)
{
    // Settled first, so that an unknown extension costs no encoding.
    const std::optional<PictureKind> kind = KindFromExtension(path);
    if (!kind)
        return false;
    const QByteArray bytes = EncodePicture(dib, *kind);
    if (bytes.isEmpty())
        return false;
    return SaveWholeFile(path, bytes) == SaveFileResult::saved;
}
