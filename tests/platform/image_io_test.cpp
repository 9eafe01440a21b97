/*
 * Saves packed DIBs (header, colour table, rows) as picture files and loads them back. Expected
 * files are put together byte by byte with DibBuilder, so that writer and reader are each checked
 * against the format and not just against each other. Failures of either kind show as false or as
 * an empty block.
 */
#include "foundation/packed_dib.h"
#include "platform/image_io.h"
#include "tests/support/dib_builder.h"
#include "tests/support/file_bytes.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const GlobalBlock& block)
{
    return QByteArray(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size()));
}

// 2 x 1 at 8 bits with two colours: 40 + 8 + 4 bytes.
GlobalBlock TwoPixelDib()
{
    // Two 8-bit pixels take 2 bytes, padded to 4 because DIB rows end on a 4-byte boundary.
    return DibBuilder().Header(2, 1, 8, 4, 3780, 3780, 2).Color(0, 0, 255).Color(0, 255, 0).Bytes({1, 0, 0, 0}).Block();
}

// Each test gets a fixture of its own, and with it an empty folder that is removed afterwards.
class ImageIoTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(ImageIoTest, ABmpFileIsItsFileHeaderBeforeThePackedDib)
{
    ASSERT_TRUE(ExpSaveImage(TwoPixelDib(), Path("two.BMP")));
    // The 14 bytes are the mark, the total size 14 + 52 = 66, a reserved zero and the offset of
    // the rows, 14 + 40 + 8 = 62. The upper-case extension must work too.
    const QByteArray expected = Bytes(DibBuilder().Bytes({'B', 'M'}).Dword(14 + 52).Dword(0).Dword(14 + 48).Block())
                                + Bytes(TwoPixelDib());
    EXPECT_EQ(ReadAll(Path("two.BMP")), expected);
}

TEST_F(ImageIoTest, AnUncompressedBmpIsReadWithItsDepthAndColourTable)
{
    // Two bytes of slack between the colour table and the rows, as some writers leave.
    const QByteArray file = Bytes(DibBuilder().Bytes({'B', 'M'}).Dword(14 + 54).Dword(0).Dword(14 + 50).Block())
                            + Bytes(DibBuilder().Header(2, 1, 8, 4, 3780, 3780, 2).Color(0, 0, 255).Color(0, 255, 0).Block())
                            + QByteArray("\xEE\xEE", 2) + Bytes(DibBuilder().Bytes({1, 0, 0, 0}).Block());
    WriteAll(Path("slack.bmp"), file);
    // The offset says 64 while the colour table ends at 62, so the reader has to follow the
    // offset. The block it gives has the slack removed.
    EXPECT_EQ(ExpLoadImage(Path("slack.bmp")), TwoPixelDib());
}

TEST_F(ImageIoTest, OtherBmpsAreReadAs24Bits)
{
    // Run-length coded 8 bits: two pixels of colour 1, then the end of the picture.
    GlobalBlock dib = DibBuilder().Header(2, 1, 8, 4, 0, 0, 2).Color(0, 0, 255).Color(0, 255, 0).Bytes({2, 1, 0, 1}).Block();
    // Byte 16 is the low byte of biCompression, and 1 stands for BI_RLE8.
    dib[16] = 1;
    WriteAll(Path("rle.bmp"), Bytes(DibBuilder().Bytes({'B', 'M'}).Dword(14 + 52).Dword(0).Dword(14 + 48).Block()) + Bytes(dib));
    const GlobalBlock loaded = ExpLoadImage(Path("rle.bmp"));
    // Two pixels of 3 bytes make 6, padded to 8.
    EXPECT_EQ(loaded, DibBuilder().Header(2, 1, 24, 8).Bytes({0, 255, 0, 0, 255, 0, 0, 0}).Block());
}

TEST_F(ImageIoTest, AJpegKeepsItsResolution)
{
    // 300 and 150 dpi as pixels per metre.
    GlobalBlock dib = DibBuilder().Header(16, 8, 24, 16 * 8 * 3, 11811, 5906).Block();
    // A row is 16 * 3 = 48 bytes and needs no padding, so 8 rows add 384 bytes of mid grey.
    dib.resize(dib.size() + 16 * 8 * 3, 128);
    ASSERT_TRUE(ExpSaveImage(dib, Path("grey.jpg")));
    EXPECT_TRUE(ReadAll(Path("grey.jpg")).startsWith("\xFF\xD8"));
    const GlobalBlock loaded = ExpLoadImage(Path("grey.jpg"));
    // Stops here on a wrong size, because the header and byte 40 are read without further checks.
    ASSERT_EQ(loaded.size(), 40u + 16 * 8 * 3);
    const BITMAPINFOHEADER header = ReadDibHeader(loaded);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biWidth, 16);
    EXPECT_EQ(header.biHeight, 8);
    EXPECT_EQ(header.biXPelsPerMeter, 11811);
    // 150 dpi comes back as 5905 or 5906 pixels per metre, both read as 150 dpi.
    EXPECT_NEAR(header.biYPelsPerMeter, 5906, 1);
    // JPEG loses a little, hence the tolerance on the first pixel byte.
    EXPECT_NEAR(loaded[40], 128, 2);
}

TEST_F(ImageIoTest, WritesNothingForAnUnknownExtensionOrABrokenPicture)
{
    EXPECT_FALSE(ExpSaveImage(TwoPixelDib(), Path("two.png")));
    EXPECT_FALSE(QFile::exists(Path("two.png")));
    GlobalBlock broken = TwoPixelDib();
    // One byte short of the row's padded length is enough to refuse the picture, and no file may
    // be left behind.
    broken.pop_back();
    EXPECT_FALSE(ExpSaveImage(broken, Path("broken.bmp")));
    EXPECT_FALSE(QFile::exists(Path("broken.bmp")));
}

TEST_F(ImageIoTest, ReadsNothingFromOtherFiles)
{
    WriteAll(Path("text.bmp"), "not a picture");
    EXPECT_TRUE(ExpLoadImage(Path("text.bmp")).empty());
    EXPECT_TRUE(ExpLoadImage(Path("missing.bmp")).empty());
    // A BMP whose rows end early.
    WriteAll(Path("short.bmp"), Bytes(DibBuilder().Bytes({'B', 'M'}).Dword(14 + 52).Dword(0).Dword(14 + 48).Block())
                                    + Bytes(TwoPixelDib()).left(50));
    // Fifty bytes still hold both pixels but only half of the row's 4 bytes; the padding counts as
    // part of the row.
    EXPECT_TRUE(ExpLoadImage(Path("short.bmp")).empty());
}

// Each of these used to be read past its end.
TEST(DamagedBmp, ShortOrDamagedFilesGiveNoPicture)
{
    // Ten bytes only: the header stops just before the offset of the rows.
    const QByteArray fileHeader = Bytes(DibBuilder().Bytes({'B', 'M'}).Dword(70).Dword(0).Block());
    const QByteArray infoHeader = Bytes(DibBuilder().Header(2, 1, 24).Block());
    // The cases go from too few bytes to numbers too large: 39 of the 40 header bytes, an offset
    // that would wrap round if the block's size were added in 32 bits, and a colour count that
    // overflows when multiplied by 4 bytes a colour.
    const QByteArray cases[] = {
        QByteArray("BM\x01", 3),
        fileHeader,                                  // no offset of the rows
        fileHeader + QByteArray(4, '\0'),             // no header after it
        fileHeader + Bytes(DibBuilder().Dword(54).Block()) + infoHeader.left(39),
        fileHeader + Bytes(DibBuilder().Dword(0xFFFFFFF0u).Block()) + infoHeader,
        fileHeader + Bytes(DibBuilder().Dword(54).Block()) + Bytes(DibBuilder().Header(2, 1, 8, 0, 0, 0, 0xFFFFFFFFu).Block()),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(DecodePicture(bytes).empty()) << bytes.toHex().toStdString();
}

}  // namespace
