#pragma once

// One picture: the background of a document or the picture of an image object, held as a
// packed DIB with its resolution and the format it is stored in. Pictures read from files are
// 24 bits per pixel. An unchanged JPEG picture keeps the exact bytes of its file and is stored
// with them, so saving a document never re-encodes it; a picture put in its place by SetDIB,
// LoadFile or SetFromBitmap drops those bytes.

#include "platform/gdi_objects.h"
#include "platform/geometry.h"
#include "platform/global_block.h"
#include "platform/object.h"
#include "platform/win_types.h"

#include <QByteArray>
#include <QString>

#include <future>
#include <optional>
#include <utility>

class CArchive;
class CDC;
class QWidget;

class CImage : public CObject {
    DECLARE_SERIAL(CImage)

public:
    // Storage formats of the image record.
    enum { kFormatBmp = 0, kFormatJpeg = 1 };

    CImage();
    ~CImage() override;
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    // The packed DIB, still owned by the image; null for an empty image.
    const GlobalBlock* GetDibHandle() const { return m_dib.empty() ? nullptr : &m_dib; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    WORD GetBitCount() const { return m_nBitCount; }
    bool HasPalette() const { return m_bPalette; }
    CPalette* GetPalette() { return &m_palette; }
    int GetColorTableSize() const { return m_nColorTableSize; }
    CRect GetImageRect() const { return m_rcImage; }

    int GetFormat() const { return m_nFormat; }
    // Any value other than 0 (BMP) stores the picture as JPEG.
    void SetFormat(int format);
    // Set by whoever changes the pixels: a modified JPEG picture is encoded anew when stored.
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }
    // True when the last Serialize wrote or read the whole image record.
    bool IsRecordComplete() const { return m_bRecordComplete; }

    // Replaces the picture by a copy of `dib` (the caller keeps its block); null, or a block that
    // is no whole uncompressed picture, leaves the image empty.
    void SetDIB(const GlobalBlock* dib);
    // Keeps the bytes of the JPEG file at `path` as the picture's stored form; false, with no
    // copy kept, when the file cannot be read.
    bool KeepJpegCopy(const QString& path);

    // Pictures are drawn in true colour, so there is nothing to realise: true when the picture
    // has a palette, as the callers expect.
    bool RealizePalette(QWidget* window, bool forceBackground);
    // Draws the picture one image pixel per logical unit with its top-left corner at the origin.
    // On a printer only the part inside `rect` is sent; on other devices the whole picture is
    // drawn and the device's clipping cuts it. False for an empty image.
    bool Paint(CDC& dc, const CRect& rect);

    // Dots per inch from the header's pixels-per-metre fields; 96 for an axis without one and
    // for an empty image.
    void GetDPI(int& x, int& y) const;
    void SetDPI(int x, int y);

    // Reads a BMP or JPEG file; the picture becomes 24 bits per pixel and the storage format
    // follows the path's extension. False, with the image as it was, when the file is missing or
    // holds no picture.
    bool LoadFile(const QString& path);
    // Writes the picture as BMP or JPEG by the path's extension.
    bool SaveFile(const QString& path) const;
    // 0 (BMP) when the path ends in "bmp" in any letter case, else 1 (JPEG).
    static int FormatFromPath(const QString& path);

    // Quarter turns: 90 a quarter to the left, 180 upside down, 270 a quarter to the right;
    // false, with nothing changed, for other angles and for an empty image.
    bool RotateRightAngle(int angle);
    // Turns a 16-, 24- or 32-bit picture clockwise by `angle` degrees within its own rectangle.
    // The modified flag is the caller's to set.
    bool RotateAngle(float angle);
    // Takes the pixels of a bitmap, as the print result is kept, at 24 bits per pixel with the
    // given resolution.
    bool SetFromBitmap(const CBitmap& bitmap, int dpiX, int dpiY);

    // The image record: 32-bit format, 32-bit length n, then the n bytes of a complete BMP or
    // JPEG file; length 0 means no picture, or a picture that could not be stored.
    void Serialize(CArchive& ar) override;
    // Reads the record as Serialize does, but decodes its picture in a thread of its own while
    // the caller reads on: decoding a large scan takes longer than the rest of a document.
    // FinishReading waits for the picture; the image holds nothing before it.
    void ReadDecodingAside(CArchive& ar);
    void FinishReading();

private:
    // Takes a new block as the picture and derives the members from its header.
    void TakeDib(GlobalBlock dib);
    // A picture from elsewhere: the kept JPEG bytes no longer describe it.
    void ReplacePicture(GlobalBlock dib);
    bool CreatePaletteFromDIB();
    void StoreRecord(CArchive& ar);
    void LoadRecord(CArchive& ar);
    // The stored bytes of the record's picture and their format; none for a record of length 0.
    std::optional<std::pair<int, QByteArray>> ReadRecordBytes(CArchive& ar);
    // Takes the decoded picture of bytes in that format; an undecodable one leaves the image
    // empty and the record incomplete.
    void TakeDecoded(int format, const QByteArray& bytes, GlobalBlock dib);

    QByteArray m_jpegCopy;  // the bytes of the JPEG file the picture came from
    bool m_bModified = false;
    int m_nFormat = kFormatBmp;
    WORD m_nBitCount = 0;
    DWORD m_nHeaderSize = 0;
    int m_nColorCount = 0;
    int m_nColorTableSize = 0;
    bool m_bPalette = false;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CPalette m_palette;
    CRect m_rcImage;
    GlobalBlock m_dib;
    bool m_bRecordComplete = false;
    struct Decoding {
        int format = kFormatBmp;
        QByteArray bytes;
        std::future<GlobalBlock> dib;
    };
    std::optional<Decoding> m_decoding;
};
