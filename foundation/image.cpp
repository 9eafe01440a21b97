/*
 * Holds a picture as a packed DIB and moves it between files, bitmaps, the screen or printer and
 * the document archive. A new block becomes the picture in TakeDib, which checks it and derives
 * size, depth, colour count and palette from its header; ReplacePicture drops the kept JPEG bytes
 * first. Storing writes those bytes again while the picture is an unmodified JPEG, and encodes the
 * DIB otherwise. Reading either decodes at once in LoadRecord or starts a thread in
 * ReadDecodingAside, after which FinishReading must be called for the picture to arrive.
 */
#include "foundation/image.h"

#include "foundation/dib_convert.h"
#include "foundation/dib_turn.h"
#include "foundation/packed_dib.h"
#include "platform/archive.h"
#include "platform/cdc.h"
#include "platform/dib_from_image.h"
#include "platform/image_io.h"
#include "platform/wait_cursor.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <optional>
#include <utility>

IMPLEMENT_SERIAL(CImage, CObject, 1)

namespace {

int DotsPerInch(LONG pixelsPerMetre)
{
    // Adding half the divisor rounds to the nearest: 3780 pixels per metre gives (960120 + 5000) /
    // 10000 = 96. The product is formed in 64 bits because a LONG times 254 may not fit in 32.
    const auto dpi = static_cast<int>((static_cast<std::int64_t>(pixelsPerMetre) * 254 + 5000) / 10000);
    // Fields from 0 to 19 come out as zero here and count as no resolution.
    return dpi == 0 ? 96 : dpi;
}

// Pictures read from files are held at 24 bits per pixel; one that cannot be converted keeps its
// own depth.
GlobalBlock As24Bit(GlobalBlock dib)
{
    if (ReadDibHeader(dib).biBitCount == 24)
        return dib;
    GlobalBlock converted = ConvertDIBTo24Bit(dib);
    return converted.empty() ? dib : converted;
}

}  // namespace

CImage::CImage() = default;

CImage::~CImage() = default;

void CImage::SetFormat(int format)
{
    m_nFormat = format == kFormatBmp ? kFormatBmp : kFormatJpeg;
}

void CImage::SetDIB(const GlobalBlock* dib)
{
    // A null pointer arrives as an empty block, so this call also clears the picture and its
    // derived members.
    ReplacePicture(CopyGlobalHandle(dib));
}

bool CImage::KeepJpegCopy(const QString& path)
{
    QFile file(path);
    // A failed open also drops an earlier copy. Call this after the picture is in place, because
    // ReplacePicture, which SetDIB, LoadFile and SetFromBitmap go through, empties the copy.
    m_jpegCopy = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return !m_jpegCopy.isEmpty();
}

void CImage::TakeDib(GlobalBlock dib)
{
    // This view refers to the block's bytes and is read again after the block has moved into
    // m_dib, so moving a block must leave its bytes where they are.
    const std::optional<PackedDib> picture = DibOfBlock(dib);
    m_dib = picture ? std::move(dib) : GlobalBlock();
    m_bPalette = false;
    if (!picture) {
        m_nBitCount = 0;
        m_nHeaderSize = 0;
        m_nColorCount = 0;
        m_nColorTableSize = 0;
        m_nWidth = 0;
        m_nHeight = 0;
        m_rcImage.SetRectEmpty();
        return;
    }
    BITMAPINFOHEADER header = picture->Header();
    if (header.biBitCount == 16 && header.biClrUsed != 0) {
        // A 16-bit picture has no colour table; its header says so from now on.
        header.biClrUsed = 0;
        WriteDibHeader(m_dib, header);
    }
    m_nHeaderSize = header.biSize;
    m_nBitCount = header.biBitCount;
    // Counted from the corrected header, so a 16-bit picture gets no colours and therefore no
    // palette.
    m_nColorCount = DibColorCount(header);
    m_nColorTableSize = DibColorTableSize(header);
    m_nWidth = header.biWidth;
    // Taken from the view, since biHeight is negative in a top-down DIB.
    m_nHeight = picture->Height();
    m_rcImage = CRect(0, 0, m_nWidth, m_nHeight);
    CreatePaletteFromDIB();
}

void CImage::ReplacePicture(GlobalBlock dib)
{
    // The bytes of the file an earlier picture came from would otherwise be stored in place of
    // this one.
    m_jpegCopy.clear();
    TakeDib(std::move(dib));
}


bool CImage::CreatePaletteFromDIB()
{
    if (m_dib.empty())
        return false;
    m_bPalette = false;
    if (m_nColorCount == 0)
        return true;
    std::vector<PALETTEENTRY> entries(static_cast<std::size_t>(m_nColorCount));
    // The colour table follows the header directly; its entries are four bytes in the order blue,
    // green, red, reserved, hence the swapped indices below.
    const std::uint8_t* color = m_dib.data() + m_nHeaderSize;
    for (PALETTEENTRY& entry : entries) {
        entry.peRed = color[2];
        entry.peGreen = color[1];
        entry.peBlue = color[0];
        color += 4;
    }
    m_palette.DeleteObject();
    // The flag tells whether the palette was made; the return value is true either way, as it only
    // says that there is a picture.
    m_bPalette = m_palette.CreatePalette(entries.data(), m_nColorCount);
    return true;
}

bool CImage::RealizePalette(QWidget*, bool)
{
    return !m_dib.empty() && m_bPalette;
}

bool CImage::Paint(CDC& dc, const CRect& rect)
{
    const std::optional<PackedDib> picture = DibOfBlock(m_dib);
    if (!picture)
        return false;
    CPalette* previousPalette = m_bPalette ? dc.SelectPalette(&m_palette, true) : nullptr;
    dc.SetStretchBltMode(COLORONCOLOR);
    if (dc.IsPrinting()) {
        // Only the part wanted goes to the printer, one image pixel per logical unit; the
        // printer mapping makes the scale.
        CRect part;
        if (part.IntersectRect(m_rcImage, rect)) {
            // Source rows of a bottom-up picture count from its bottom edge: with a height of 100
            // and a part from 10 to 30, sourceY is 70.
            const int sourceY = picture->IsTopDown() ? part.top : m_nHeight - part.bottom;
            dc.StretchDIBits(part.left, part.top, part.Width(), part.Height(), part.left, sourceY, part.Width(), part.Height(),
                             *picture);
        }
    } else {
        // On the screen the whole picture is drawn smoothed, as the view's zoom shrinks it; the
        // view's mapping and clip place and cut it.
        dc.SetStretchBltMode(HALFTONE);
        dc.StretchDIBits(0, 0, m_nWidth, m_nHeight, 0, 0, m_nWidth, m_nHeight, *picture);
        dc.SetStretchBltMode(COLORONCOLOR);
    }
    if (m_bPalette)
        dc.SelectPalette(previousPalette, true);
    return true;
}

void CImage::GetDPI(int& x, int& y) const
{
    if (m_dib.empty()) {
        x = y = 96;
        return;
    }
    const BITMAPINFOHEADER header = ReadDibHeader(m_dib);
    x = DotsPerInch(header.biXPelsPerMeter);
    y = DotsPerInch(header.biYPelsPerMeter);
}

void CImage::SetDPI(int x, int y)
{
    if (m_dib.empty())
        return;
    BITMAPINFOHEADER header = ReadDibHeader(m_dib);
    header.biXPelsPerMeter = DibPixelsPerMetre(x);
    header.biYPelsPerMeter = DibPixelsPerMetre(y);
    WriteDibHeader(m_dib, header);
}

int CImage::FormatFromPath(const QString& path)
{
    return path.right(3).compare("bmp", Qt::CaseInsensitive) == 0 ? kFormatBmp : kFormatJpeg;
}

bool CImage::LoadFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    // A full-page picture takes a moment to read.
    const CWaitCursor wait;
    GlobalBlock loaded = ExpLoadImage(path);
    if (loaded.empty())
        return false;
    // Only a picture actually read takes the format of its file: a BMP picture whose reading
    // of another file failed must not be stored as JPEG afterwards.
    m_nFormat = FormatFromPath(path);
    ReplacePicture(As24Bit(std::move(loaded)));
    return true;
}

bool CImage::SaveFile(const QString& path) const
{
    return ExpSaveImage(m_dib, path);
}

bool CImage::RotateRightAngle(int angle)
{
    // The angle becomes a number of quarters, 270 giving 3 and 450 giving 1. When TurnDibQuarters
    // returns an empty block, the picture stays as it was.
    GlobalBlock turned = TurnDibQuarters(m_dib, (angle / 90) % 4);
    if (turned.empty())
        return false;
    // TakeDib leaves the kept JPEG bytes alone, so it is the modified flag that stops StoreRecord
    // from writing them in place of the turned picture.
    TakeDib(std::move(turned));
    m_bModified = true;
    return true;
}

bool CImage::SetFromBitmap(const CBitmap& bitmap, int dpiX, int dpiY)
{
    const std::shared_ptr<QImage>& image = bitmap.Image();
    if (!image)
        return false;
    GlobalBlock dib = PackedDibFromImage(*image, DibPixelsPerMetre(dpiX), DibPixelsPerMetre(dpiY));
    if (dib.empty())
        return false;
    ReplacePicture(std::move(dib));
    return true;
}

bool CImage::RotateAngle(float angle)
{
    // The turn works on the held block and keeps the picture's rectangle, so the members derived
    // from the header stay valid without TakeDib.
    return TurnDibByAngle(m_dib, angle);
}

void CImage::Serialize(CArchive& ar)
{
    // Cleared first, so that an exception halfway through the record leaves it marked incomplete.
    m_bRecordComplete = false;
    if (ar.IsStoring())
        StoreRecord(ar);
    else
        LoadRecord(ar);
}

void CImage::StoreRecord(CArchive& ar)
{
    const bool unchangedJpeg = !m_bModified && m_nFormat == kFormatJpeg && !m_jpegCopy.isEmpty();
    const QByteArray bytes = unchangedJpeg ? m_jpegCopy
                                           : EncodePicture(m_dib, m_nFormat == kFormatBmp ? PictureKind::Bmp : PictureKind::Jpeg);
    ar << static_cast<LONG>(m_nFormat) << static_cast<LONG>(bytes.size());
    ar.Write(bytes.constData(), bytes.size());
    // A picture that could not be encoded is written with length 0, which keeps the archive
    // readable, but the record counts as incomplete here.
    m_bRecordComplete = !bytes.isEmpty();
}

std::optional<std::pair<int, QByteArray>> CImage::ReadRecordBytes(CArchive& ar)
{
    LONG format = 0;
    LONG length = 0;
    ar >> format >> length;
    if (length < 0)
        throw CArchiveException(CArchiveException::badFormat);
    if (length == 0) {
        // A record without a picture is still a whole record; the callers then leave the image's
        // members as they are.
        m_bRecordComplete = true;
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so a damaged length cannot ask for more memory than
    // the archive has bytes left.
    if (length > ar.Remaining())
        throw CArchiveException(CArchiveException::endOfFile);
    QByteArray bytes(length, Qt::Uninitialized);
    ar.Read(bytes.data(), length);
    // Every format other than BMP names the JPEG bytes.
    return std::pair{format == kFormatBmp ? kFormatBmp : kFormatJpeg, std::move(bytes)};
}

void CImage::TakeDecoded(int format, const QByteArray& bytes, GlobalBlock dib)
{
    // Nothing is touched for an undecodable picture, and the completeness flag keeps the false set
    // before reading began.
    if (dib.empty())
        return;
    m_nFormat = format;
    m_jpegCopy = format == kFormatJpeg ? bytes : QByteArray();
    // ReplacePicture would throw away the JPEG bytes just kept.
    TakeDib(std::move(dib));
    m_bRecordComplete = true;
}

void CImage::LoadRecord(CArchive& ar)
{
    if (auto record = ReadRecordBytes(ar))
        TakeDecoded(record->first, record->second, As24Bit(DecodePicture(record->second)));
}

void CImage::ReadDecodingAside(CArchive& ar)
{
    m_bRecordComplete = false;
    auto record = ReadRecordBytes(ar);
    if (!record)
        return;
    Decoding decoding{record->first, std::move(record->second), {}};
    // The thread reads its own reference to the bytes, which nothing changes meanwhile.
    decoding.dib = std::async(std::launch::async, [bytes = decoding.bytes] { return As24Bit(DecodePicture(bytes)); });
    // If an earlier decoding is still pending, replacing its future waits for that thread to end,
    // as futures from std::async do.
    m_decoding = std::move(decoding);
}

void CImage::FinishReading()
{
    if (!m_decoding)
        return;
    Decoding decoding = std::move(*m_decoding);
    // Emptied before get(), which waits for the thread and rethrows its exception; either way no
    // used-up future remains, and a second call returns at once.
    m_decoding.reset();
    TakeDecoded(decoding.format, decoding.bytes, decoding.dib.get());
}
