#include "app/corvane_doc.h"
#include "objects/draw_img.h"
#include "platform/archive.h"
#include "platform/cdc.h"
#include "tests/support/object_record.h"
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

namespace {

// The common record of an image object, item by item (little-endian).
const char* const kCommon = "3c000000" "32000000" "14000000" "0a000000"   // 60, 50, 20, 10: as a creation drag leaves it
                            "01000000" "01000000" "00000000" "00000000"   // centred, centred, no column, black
                            "00000000"                                     // not fixed, not even spacing
                            "00000100"                                     // transparent (high half), not vertical
                            "01000000" "e7030000" "00000000";              // auto size, 999 lines, no char spacing
const char* const kCalculation = "00000000" "00000000" "00" "00" "00000000" "04000000" "00000000";
const char* const kFont = "14000000" "00000000" "00000000" "00000000" "90010000"  // height 20, weight 400
                          "00" "00" "00" "80" "00" "00" "00" "32"
                          "826c827220826f83538356836283" "4e"                  // "ＭＳ Ｐゴシック"
                          "0000000000000000000000000000000000";
const char* const kWideText = "00000000";
const char* const kAnsiText = "00";
const char* const kKeepAspect = "00000000";
const char* const kKind = "0100";
const char* const kImageItems = "03000000"   // ellipse mask
                                "07000000"   // 7 star points
                                "01000000"   // transparent
                                "0ac81e00"   // transparent colour RGB(10, 200, 30)
                                "01000000";  // keep the picture's proportions

// A 2 × 2 picture at 24 bits: red and the transparent colour above, blue and black below,
// stored bottom row first, rows padded to 8 bytes.
const char* const kInfoHeader = "28000000" "02000000" "02000000" "0100" "1800" "00000000" "10000000"
                                "c40e0000" "c40e0000" "00000000" "00000000";  // 96 dpi
const char* const kPixels = "ff0000" "000000" "0000"     // blue, black
                            "0000ff" "1ec80a" "0000";    // red, RGB(10, 200, 30)
const char* const kBmpFileHeader = "424d" "46000000" "00000000" "36000000";  // "BM", 70 bytes, bits at 54
const char* const kPictureRecord = "00000000" "46000000";                   // BMP, 70 bytes follow

constexpr COLORREF kKey = RGB(10, 200, 30);

QByteArray CurrentRecord()
{
    return HexItems({kCommon, kCalculation, kFont, kWideText, kKeepAspect, kKind, kImageItems, kPictureRecord, kBmpFileHeader,
                kInfoHeader, kPixels});
}

class ImageRecord : public ObjectRecordTest {
protected:
    // The picture's pixels, top row first.
    static std::vector<COLORREF> Pixels(CImage& image)
    {
        QImage canvas = WhiteCanvas(2, 2);
        {
            CDC dc(canvas);
            image.Paint(dc, image.GetImageRect());
        }
        return {PixelAt(canvas, 0, 0), PixelAt(canvas, 1, 0), PixelAt(canvas, 0, 1), PixelAt(canvas, 1, 1)};
    }
};

const std::vector<COLORREF> kPicture{RGB(255, 0, 0), kKey, RGB(0, 0, 255), RGB(0, 0, 0)};

TEST_F(ImageRecord, CurrentRecordLoadsEveryItemAndStoresTheSameBytes)
{
    CBDrawImg image;
    Load(CurrentRecord(), 3.0, image);
    EXPECT_EQ(image.m_nKind, 1);
    EXPECT_EQ(image.m_rcPosition, CRect(60, 50, 20, 10));
    EXPECT_EQ(image.m_nMaskShape, ImageMask::Ellipse);
    EXPECT_EQ(image.m_nStarPoints, 7);
    EXPECT_TRUE(image.m_bTransparent);
    EXPECT_EQ(image.m_crTransparent, kKey);
    EXPECT_TRUE(image.m_bKeepImageAspect);
    EXPECT_EQ(image.m_image.GetFormat(), CImage::kFormatBmp);
    EXPECT_EQ(image.m_image.GetWidth(), 2);
    EXPECT_EQ(image.m_image.GetHeight(), 2);
    EXPECT_EQ(Pixels(image.m_image), kPicture);

    EXPECT_EQ(Store(image).toHex(), CurrentRecord().toHex());
}

TEST_F(ImageRecord, RecordsBefore2_0CarryAStringAndThePackedBitmap)
{
    // Version 1.0: the calculation items are there, the text is in code page 932, a string comes
    // before the image items and the picture is a count and a packed bitmap without file header.
    const QByteArray old = HexItems({kCommon, kCalculation, kFont, kAnsiText, kKind, "05" "612e626d70" /* "a.bmp" */, kImageItems,
                                "38000000" /* 56 bytes */, kInfoHeader, kPixels});
    CBDrawImg image;
    Load(old, 1.0, image);
    EXPECT_EQ(image.m_nMaskShape, ImageMask::Ellipse);
    EXPECT_EQ(image.m_crTransparent, kKey);
    EXPECT_EQ(image.m_image.GetFormat(), CImage::kFormatBmp);
    EXPECT_EQ(Pixels(image.m_image), kPicture);
    // Written again, it takes the current layout with the picture as a BMP file.
    EXPECT_EQ(Store(image).toHex(), CurrentRecord().toHex());
}

TEST_F(ImageRecord, AVersion2_0RecordHasThePictureRecordAndNoString)
{
    CBDrawImg image;
    Load(HexItems({kCommon, kCalculation, kFont, kAnsiText, kKind, kImageItems, kPictureRecord, kBmpFileHeader, kInfoHeader, kPixels}),
         2.0, image);
    EXPECT_EQ(Pixels(image.m_image), kPicture);
}

TEST_F(ImageRecord, AnEmptyPictureLoadsAsAnObjectWithoutBitmap)
{
    for (const auto& [version, picture] : {std::pair{3.0, "00000000" "00000000"}, std::pair{1.0, "00000000"}}) {
        CBDrawImg image;
        const char* text = version >= 2.001 ? kWideText : kAnsiText;
        const char* keepAspect = version >= 2.02 ? kKeepAspect : "";
        const char* string = version < 2.0 ? "00" : "";
        Load(HexItems({kCommon, kCalculation, kFont, text, keepAspect, kKind, string, kImageItems, picture}), version, image);
        EXPECT_EQ(image.m_image.GetDibHandle(), nullptr) << version;
    }
}

TEST_F(ImageRecord, StarPointsAreKeptWithinTheDialogsRange)
{
    const struct {
        const char* stored;
        int loaded;
    } cases[] = {{"00000000", 5}, {"04000000", 5}, {"05000000", 5}, {"0a000000", 10}, {"0b000000", 10}, {"ffffffff", 5}};
    for (const auto& c : cases) {
        CBDrawImg image;
        Load(HexItems({kCommon, kCalculation, kFont, kWideText, kKeepAspect, kKind, "04000000", c.stored,
                  "00000000" "ffffff00" "01000000", "00000000" "00000000"}),
             3.0, image);
        EXPECT_EQ(image.m_nStarPoints, c.loaded) << c.stored;
    }
}

TEST_F(ImageRecord, AnUnknownMaskTakesTheNearestKnownOne)
{
    const struct {
        const char* stored;
        int loaded;
    } cases[] = {{"06000000", 5}, {"ffffff7f", 5}, {"ffffffff", 0}};
    for (const auto& c : cases) {
        CBDrawImg image;
        Load(HexItems({kCommon, kCalculation, kFont, kWideText, kKeepAspect, kKind, c.stored, "05000000" "00000000" "ffffff00" "01000000",
                  "00000000" "00000000"}),
             3.0, image);
        EXPECT_EQ(image.m_nMaskShape, c.loaded) << c.stored;
    }
}

TEST_F(ImageRecord, DamagedRecordsAreRefused)
{
    EXPECT_EQ(LoadFailureAt<CBDrawImg>(HexItems({kCommon, kCalculation, kFont, kWideText, kKeepAspect, "0000", kImageItems, "00000000" "00000000"}), 3.0),
              CArchiveException::badFormat);
    // An old packed bitmap whose count runs past the record.
    EXPECT_EQ(LoadFailureAt<CBDrawImg>(HexItems({kCommon, kCalculation, kFont, kAnsiText, kKind, "00", kImageItems, "ff000000", kInfoHeader}), 1.0),
              CArchiveException::badFormat);

    const QByteArray record = CurrentRecord();
    for (qsizetype length = 0; length < record.size(); ++length) {
        const CArchiveException::Cause cause = LoadFailureAt<CBDrawImg>(record.left(length), 3.0);
        ASSERT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badFormat) << "length " << length;
    }
}

} // namespace
