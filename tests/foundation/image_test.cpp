/*
 * Tests CImage, which holds a picture as a packed DIB together with a format number, 0 for BMP and
 * 1 for JPEG. Small pictures are built byte by byte, passed through files, archive records,
 * bitmaps, quarter turns and painting, and compared with expected bytes or pixels. Store and Load
 * drive the same Serialize in its two directions, and IsRecordComplete tells afterwards whether
 * that went through. Much of the record part is about when a JPEG's original bytes may be written
 * again and when the picture has to be encoded anew.
 */
#include "foundation/image.h"
#include "foundation/packed_dib.h"
#include "platform/archive.h"
#include "platform/cdc.h"
#include "tests/support/archive_failure.h"
#include "tests/support/canvas.h"
#include "tests/support/dib_builder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives blocks a form that can be joined with + and compared with file contents and archive
// buffers.
QByteArray Bytes(const GlobalBlock& block)
{
    return QByteArray(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size()));
}

// 2 x 1 at 24 bits: blue then red, at 300 dpi.
GlobalBlock TwoPixels24()
{
    // 300 dpi is 300 / 0.0254 = 11811 pixels per metre. The 6 bytes of pixels are padded to a row
    // of 8.
    return DibBuilder().Header(2, 1, 24, 8, 11811, 11811).Bytes({255, 0, 0, 0, 0, 255, 0, 0}).Block();
}

// The BMP file of TwoPixels24: file header, then the packed DIB.
QByteArray TwoPixelsBmpFile()
{
    // The DIB is 40 bytes of header and 8 of pixels, so the file is 14 + 48 = 62 bytes long and
    // its pixels start at 14 + 40 = 54.
    return Bytes(DibBuilder().Bytes({'B', 'M'}).Dword(14 + 48).Dword(0).Dword(14 + 40).Block()) + Bytes(TwoPixels24());
}

QByteArray Record(std::int32_t format, const QByteArray& bytes)
{
    // A record is a 32-bit format, a 32-bit byte count and the picture's bytes. The count here
    // matches the bytes, so tests of broken records shorten the result or build their own.
    return Bytes(DibBuilder().Dword(static_cast<std::uint32_t>(format)).Dword(static_cast<std::uint32_t>(bytes.size())).Block()) + bytes;
}

// Takes a non-const reference because Serialize also records in the image whether the record was
// complete.
QByteArray Store(CImage& image)
{
    CArchive ar = CArchive::ForStoring();
    image.Serialize(ar);
    return ar.Buffer();
}

void Load(CImage& image, const QByteArray& record)
{
    // An exception from Serialize passes through to the caller.
    CArchive ar = CArchive::ForLoading(record);
    image.Serialize(ar);
}

QByteArray JpegOf(const QImage& picture)
{
    // Tests compare the results of separate calls byte for byte, which relies on the encoder
    // giving the same output for the same picture.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "jpeg", 95);
    return bytes;
}

// A 16 x 8 JPEG, left half black and right half white.
QByteArray HalfBlackJpeg()
{
    // The edge at x = 8 falls on the border of JPEG's 8 x 8 blocks, so compression hardly blurs
    // the two halves into each other.
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    return JpegOf(picture);
}

// Blue, green and red summed at (x, y) as shown of the image's 24-bit bottom-up picture.
int Brightness(const CImage& image, int x, int y)
{
    // Needs an image that holds a picture. Rows are stored bottom first: with 16 x 8 pixels, (14,
    // 4) is in stored row 8 - 1 - 4 = 3, at byte 3 * 48 + 3 * 14 = 186. The sum runs from 0 for
    // black to 765 for white.
    const GlobalBlock& dib = *image.GetDibHandle();
    const std::uint8_t* pixel = DibBitsPtr(dib) + DibRowStride(image.GetWidth(), 24) * (image.GetHeight() - 1 - y) + 3 * x;
    return pixel[0] + pixel[1] + pixel[2];
}

TEST(ImageTest, ResolutionIsHeldAsPixelsPerMetre)
{
    CImage image;
    int x = 0, y = 0;
    image.GetDPI(x, y);
    EXPECT_EQ(x, 96);
    EXPECT_EQ(y, 96);

    // A header with resolution 0 reads as 96 dpi, just like an image without a picture.
    const GlobalBlock noResolution = DibBuilder().Header(1, 1, 24, 4).Bytes({0, 0, 0, 0}).Block();
    image.SetDIB(&noResolution);
    image.GetDPI(x, y);
    EXPECT_EQ(x, 96);
    EXPECT_EQ(y, 96);

    // 96 dpi is 3779.5 pixels per metre, held as 3780. Reading 11811 back gives 299.9994, so the
    // way back has to round as well; cutting off would give 299.
    image.SetDPI(96, 300);
    const BITMAPINFOHEADER header = ReadDibHeader(*image.GetDibHandle());
    EXPECT_EQ(header.biXPelsPerMeter, 3780);
    EXPECT_EQ(header.biYPelsPerMeter, 11811);
    image.GetDPI(x, y);
    EXPECT_EQ(x, 96);
    EXPECT_EQ(y, 300);
}

TEST(ImageTest, FormatFollowsTheLastThreeCharacters)
{
    // The dot plays no part: "bmp" alone is a BMP, while "a.bm" ends in ".bm" and falls to format
    // 1 like anything else.
    for (const char* path : {"a.BMP", "a.bmp", "a.Bmp", "bmp"})
        EXPECT_EQ(CImage::FormatFromPath(path), 0) << path;
    for (const char* path : {"a.jpg", "a.jpeg", "a.pdf", "a.bm"})
        EXPECT_EQ(CImage::FormatFromPath(path), 1) << path;
}

TEST(ImageTest, SetDibKeepsACopyAndDerivesTheMembers)
{
    // The height of -2 marks rows stored from the top; GetHeight gives 2, and the copy keeps the
    // header as it was. Three 8-bit pixels are padded to 4 bytes per row.
    const GlobalBlock eightBit = DibBuilder().Header(3, -2, 8, 8, 0, 0, 2).Color(10, 20, 30).Color(40, 50, 60)
                                     .Bytes({0, 1, 0, 0, 1, 0, 1, 0}).Block();
    CImage image;
    image.SetDIB(&eightBit);
    ASSERT_NE(image.GetDibHandle(), nullptr);
    EXPECT_NE(image.GetDibHandle(), &eightBit);
    EXPECT_EQ(*image.GetDibHandle(), eightBit);
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_EQ(image.GetImageRect(), CRect(0, 0, 3, 2));
    EXPECT_EQ(image.GetBitCount(), 8);
    // Counted in bytes, two colours of 4 bytes, not in entries.
    EXPECT_EQ(image.GetColorTableSize(), 8);
    ASSERT_TRUE(image.HasPalette());
    ASSERT_EQ(image.GetPalette()->GetEntryCount(), 2);
    // Colour table entries are stored blue, green, red, so the 60 given last is the red.
    EXPECT_EQ(image.GetPalette()->Entries()[1].peRed, 60);
    EXPECT_EQ(image.GetPalette()->Entries()[1].peBlue, 40);

    // A 16-bit picture has no colour table, whatever its header said.
    const GlobalBlock sixteen = DibBuilder().Header(1, 1, 16, 4, 0, 0, 1).Color(1, 2, 3).Bytes({0, 0, 0, 0}).Block();
    image.SetDIB(&sixteen);
    EXPECT_FALSE(image.HasPalette());
    EXPECT_EQ(image.GetColorTableSize(), 0);
    // Here the copy does differ from the block handed in: the colour count is cleared along with
    // the colour.
    EXPECT_EQ(ReadDibHeader(*image.GetDibHandle()).biClrUsed, 0u);

    GlobalBlock broken = TwoPixels24();
    broken.pop_back();
    // The first round starts with a picture in place, so a null block empties the image rather
    // than leaving it alone. The casts give the list one element type to deduce.
    for (const GlobalBlock* block : {static_cast<const GlobalBlock*>(nullptr), static_cast<const GlobalBlock*>(&broken)}) {
        image.SetDIB(block);
        EXPECT_EQ(image.GetDibHandle(), nullptr);
        EXPECT_EQ(image.GetWidth(), 0);
        EXPECT_FALSE(image.Paint(GetMeasuringDC(), CRect(0, 0, 1, 1)));
    }
}

// Gives each test a temporary directory of its own, deleted with its files when the fixture is
// destroyed.
class ImageFileTest : public ::testing::Test {
protected:
    QString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        // The file is closed on return, so the bytes are on disk before the caller opens the path.
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(ImageFileTest, ALoadedPictureBecomes24BitsAndTakesTheFormatOfItsFile)
{
    // A 1-bit BMP, 2 x 1: white, black.
    const GlobalBlock oneBit = DibBuilder().Header(2, 1, 1, 4, 3780, 3780).Color(0, 0, 0).Color(255, 255, 255).Bytes({0x80, 0, 0, 0}).Block();
    // Two palette entries add 8 bytes: the DIB is 40 + 8 + 4 = 52 bytes and the pixels start at 14
    // + 48. In 0x80 the top bit is the left pixel, index 1, white.
    const QString path = Write("mono.bmp", Bytes(DibBuilder().Bytes({'B', 'M'}).Dword(14 + 52).Dword(0).Dword(14 + 48).Block()) + Bytes(oneBit));
    CImage image;
    // Set to the other format first, so the 0 found later must come from the load.
    image.SetFormat(1);
    ASSERT_TRUE(image.LoadFile(path));
    EXPECT_EQ(image.GetFormat(), 0);
    EXPECT_EQ(*image.GetDibHandle(), DibBuilder().Header(2, 1, 24, 8, 3780, 3780).Bytes({255, 255, 255, 0, 0, 0, 0, 0}).Block());
    EXPECT_FALSE(image.HasPalette());
}

TEST_F(ImageFileTest, AFailedLoadLeavesPictureAndFormatAsTheyWere)
{
    CImage image;
    ASSERT_TRUE(image.LoadFile(Write("two.bmp", TwoPixelsBmpFile())));
    // Both failing names end in jpg and would give format 1, so the 0 below shows that the format
    // is not touched before the picture has been read.
    EXPECT_FALSE(image.LoadFile(Write("broken.jpg", "no picture here")));
    EXPECT_FALSE(image.LoadFile(m_dir.filePath("missing.jpg")));
    EXPECT_EQ(image.GetFormat(), 0);
    EXPECT_EQ(*image.GetDibHandle(), TwoPixels24());
}

TEST_F(ImageFileTest, SavesByTheExtension)
{
    CImage image;
    const GlobalBlock picture = TwoPixels24();
    image.SetDIB(&picture);
    const QString path = m_dir.filePath("out.bmp");
    ASSERT_TRUE(image.SaveFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), TwoPixelsBmpFile());
    // An image without a picture has nothing to save and reports failure.
    EXPECT_FALSE(CImage().SaveFile(m_dir.filePath("empty.bmp")));
}

TEST(ImageTest, QuarterTurnsMarkThePictureModified)
{
    CImage image;
    const GlobalBlock picture = TwoPixels24();
    image.SetDIB(&picture);
    // No turn and a full turn return false and leave the picture unmodified, so false here does
    // not mean that the picture was lost.
    EXPECT_FALSE(image.RotateRightAngle(0));
    EXPECT_FALSE(image.RotateRightAngle(360));
    EXPECT_FALSE(image.IsModified());
    ASSERT_TRUE(image.RotateRightAngle(90));
    EXPECT_TRUE(image.IsModified());
    EXPECT_EQ(image.GetWidth(), 1);
    EXPECT_EQ(image.GetHeight(), 2);
    // Turned a quarter to the left, the right-hand (red) pixel is on top.
    EXPECT_EQ(*image.GetDibHandle(), DibBuilder().Header(1, 2, 24, 8, 11811, 11811).Bytes({255, 0, 0, 0, 0, 0, 255, 0}).Block());
}

TEST(ImageRecordTest, ABmpPictureIsStoredAsItsBmpFile)
{
    CImage image;
    const GlobalBlock picture = TwoPixels24();
    image.SetDIB(&picture);
    // A DIB set directly goes out as format 0, with a BMP file header put in front of it.
    EXPECT_EQ(Store(image), Record(0, TwoPixelsBmpFile()));
    EXPECT_TRUE(image.IsRecordComplete());

    CImage loaded;
    Load(loaded, Record(0, TwoPixelsBmpFile()));
    EXPECT_TRUE(loaded.IsRecordComplete());
    EXPECT_EQ(loaded.GetFormat(), 0);
    EXPECT_EQ(*loaded.GetDibHandle(), TwoPixels24());
}

TEST(ImageRecordTest, AnEmptyImageIsStoredAsLengthZeroAndReportedIncomplete)
{
    CImage image;
    EXPECT_EQ(Store(image), Record(0, {}));
    // Storing nothing counts as incomplete although a valid record was written; loading that kind
    // of record counts as complete.
    EXPECT_FALSE(image.IsRecordComplete());
}

TEST(ImageRecordTest, ARecordOfLengthZeroLoadsAsAnEmptyImage)
{
    CImage image;
    Load(image, Record(1, {}));
    EXPECT_TRUE(image.IsRecordComplete());
    EXPECT_EQ(image.GetDibHandle(), nullptr);
}

TEST(ImageRecordTest, RecordsThatDoNotHoldTogetherAreRefused)
{
    // The first record promises 62 bytes and holds 61. In the second, 0xFFFFFFFF is read as a
    // signed length of -1.
    const struct {
        const char* name;
        QByteArray record;
        CArchiveException::Cause cause;
    } cases[] = {
        {"bytes end early", Record(0, TwoPixelsBmpFile()).chopped(1), CArchiveException::endOfFile},
        {"negative length", Bytes(DibBuilder().Dword(0).Dword(0xFFFFFFFF).Block()), CArchiveException::badFormat},
    };
    for (const auto& c : cases) {
        CImage image;
        EXPECT_EQ(LoadFailure(c.record, [&](CArchive& ar) { image.Serialize(ar); }), c.cause) << c.name;
        EXPECT_FALSE(image.IsRecordComplete()) << c.name;
        // The exception leaves an empty image behind, not a half-loaded one.
        EXPECT_EQ(image.GetDibHandle(), nullptr) << c.name;
    }
}

TEST(ImageRecordTest, AnyFormatOtherThanBmpReadsAsJpeg)
{
    for (const int format : {2, -1}) {
        CImage image;
        // The bytes are a BMP file and still load, so the format number does not decide how they
        // are decoded. Afterwards the image counts as JPEG.
        Load(image, Record(format, TwoPixelsBmpFile()));
        EXPECT_TRUE(image.IsRecordComplete()) << format;
        EXPECT_EQ(image.GetFormat(), 1) << format;
    }
}

TEST(ImageRecordTest, BytesThatHoldNoPictureLeaveTheRecordIncomplete)
{
    CImage image;
    // No exception here, unlike a record cut short: the length is right and just the contents
    // cannot be decoded. The image also keeps format 0 although the record said 1.
    Load(image, Record(1, "not a picture"));
    EXPECT_FALSE(image.IsRecordComplete());
    EXPECT_EQ(image.GetDibHandle(), nullptr);
    EXPECT_EQ(image.GetFormat(), 0);
}

TEST(ImageRecordTest, AnUnchangedJpegIsStoredWithItsOwnBytes)
{
    const QByteArray record = Record(1, HalfBlackJpeg());
    CImage image;
    Load(image, record);
    ASSERT_TRUE(image.IsRecordComplete());
    EXPECT_EQ(image.GetFormat(), 1);
    EXPECT_EQ(image.GetBitCount(), 24);
    // JPEG loses detail when encoded, so writing the loaded bytes again spares the picture a
    // further loss with each load and store.
    EXPECT_EQ(Store(image), record);
}

TEST(ImageRecordTest, AJpegTurnedAfterLoadingIsEncodedAnew)
{
    CImage image;
    Load(image, Record(1, HalfBlackJpeg()));
    // The turn marks the picture modified, which rules out the bytes it was loaded from.
    ASSERT_TRUE(image.RotateRightAngle(180));
    const QByteArray stored = Store(image);
    EXPECT_TRUE(image.IsRecordComplete());
    EXPECT_NE(stored, Record(1, HalfBlackJpeg()));

    CImage reloaded;
    Load(reloaded, stored);
    ASSERT_TRUE(reloaded.IsRecordComplete());
    EXPECT_EQ(reloaded.GetFormat(), 1);
    // Upside down, the black half is on the right.
    EXPECT_LT(Brightness(reloaded, 14, 4), 60);
    // Black sums to about 0 and white to about 765; the limits leave room for what two rounds of
    // JPEG change.
    EXPECT_GT(Brightness(reloaded, 1, 4), 700);
}

TEST(ImageRecordTest, APictureReplacedAfterLoadingIsStoredRatherThanTheOldJpegBytes)
{
    CImage image;
    Load(image, Record(1, HalfBlackJpeg()));
    const GlobalBlock picture = TwoPixels24();
    // Setting a new DIB is enough to drop the old bytes; SetModified is not called. The size shows
    // which picture was stored: 2 x 1, not 16 x 8.
    image.SetDIB(&picture);
    const QByteArray stored = Store(image);
    CImage reloaded;
    Load(reloaded, stored);
    EXPECT_EQ(reloaded.GetWidth(), 2);
    EXPECT_EQ(reloaded.GetHeight(), 1);
}

TEST(ImageRecordTest, AKeptJpegCopyIsStoredUntilThePictureChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("form.jpg");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(HalfBlackJpeg());
    }
    CImage image;
    ASSERT_TRUE(image.LoadFile(path));
    // LoadFile takes the picture, and KeepJpegCopy then takes the file's bytes for storing.
    ASSERT_TRUE(image.KeepJpegCopy(path));
    EXPECT_EQ(Store(image), Record(1, HalfBlackJpeg()));
    // Marking alone does it: the pixels are the same, yet the copy is no longer used and the
    // picture is encoded again.
    image.SetModified(true);
    EXPECT_NE(Store(image), Record(1, HalfBlackJpeg()));
    EXPECT_TRUE(image.IsRecordComplete());
}

// 4 x 2 at 24 bits, shown as red red blue blue / red red blue blue.
GlobalBlock RedAndBlue()
{
    // Four pixels take 12 bytes, which needs no padding. Both rows are alike, so the stored row
    // order has no effect on what the paint tests see.
    const std::initializer_list<std::uint8_t> row{0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0};
    return DibBuilder().Header(4, 2, 24, 24).Bytes(row).Bytes(row).Block();
}

TEST(ImageTest, ABitmapIsTakenAt24BitsWithTheResolutionGiven)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 2, 1));
    bitmap.Image()->setPixel(0, 0, qRgb(1, 2, 3));
    bitmap.Image()->setPixel(1, 0, qRgb(4, 5, 6));
    CImage image;
    ASSERT_TRUE(image.SetFromBitmap(bitmap, 200, 96));
    // 200 dpi is 7874 pixels per metre, 96 dpi 3780.
    EXPECT_EQ(*image.GetDibHandle(), DibBuilder().Header(2, 1, 24, 8, 7874, 3780).Bytes({3, 2, 1, 6, 5, 4, 0, 0}).Block());
    // A CBitmap in which nothing was created is refused.
    EXPECT_FALSE(image.SetFromBitmap(CBitmap(), 200, 200));
}

// An 8 x 4 white canvas after painting RedAndBlue on it with the rectangle given.
QImage PaintedCanvas(bool printing, const CRect& rect)
{
    QImage canvas = WhiteCanvas(8, 4);
    CImage image;
    const GlobalBlock picture = RedAndBlue();
    image.SetDIB(&picture);
    CDC dc(canvas);
    // This flag alone switches between the two ways of painting, as the canvas is a plain image in
    // both cases.
    dc.SetPrinting(printing);
    EXPECT_TRUE(image.Paint(dc, rect));
    return canvas;
}

TEST(ImagePaintTest, OnTheScreenTheWholePictureIsDrawnAtTheOrigin)
{
    // The rectangle asks for one pixel, but all four columns are painted. The "?" stands for a
    // pixel that is neither black nor white.
    const QImage canvas = PaintedCanvas(false, CRect(0, 0, 1, 1));
    EXPECT_EQ(RowPattern(canvas, 0, 0, 8), "????....");
    EXPECT_EQ(PixelAt(canvas, 0, 1), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(canvas, 3, 1), RGB(0, 0, 255));
}

TEST(ImagePaintTest, APrinterGetsOnlyThePartAsked)
{
    // Columns 1 and 2 and rows from 1 on are asked for; the bottom of 9 runs past the picture's 2
    // rows and does no harm. The part stays at its own place instead of moving to the origin.
    const QImage canvas = PaintedCanvas(true, CRect(1, 1, 3, 9));
    EXPECT_EQ(RowPattern(canvas, 0, 0, 8), "........");
    EXPECT_EQ(RowPattern(canvas, 1, 0, 8), ".??.....");
    EXPECT_EQ(PixelAt(canvas, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(canvas, 2, 1), RGB(0, 0, 255));
}

TEST(ImagePaintTest, APictureOnAPdfPageLandsWhereTheMappingPutsIt)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("mark.pdf");
    {
        // Context and printer are destroyed at the end of this block, which completes the PDF
        // before pdftoppm opens it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(300);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Puts the origin at the corner of the paper; otherwise the page margins would shift the
        // square.
        printer.setFullPage(true);
        // A red square of 60 pixels at 300 dpi, one inch from the left and two from the top.
        CBitmap square;
        ASSERT_TRUE(square.CreateCompatibleBitmap(nullptr, 60, 60));
        square.Image()->fill(Qt::red);
        CImage image;
        ASSERT_TRUE(image.SetFromBitmap(square, 300, 300));
        CDC dc(printer);
        ASSERT_TRUE(dc.IsPrinting());
        // At 300 dpi, 300 and 600 are one and two inches.
        dc.SetViewportOrg(300, 600);
        ASSERT_TRUE(image.Paint(dc, image.GetImageRect()));
    }
    QProcess process;
    // With -singlefile no page number is added, so the result is page.png.
    process.start(pdftoppm, {"-r", "100", "-png", "-singlefile", pdf, dir.filePath("page")});
    ASSERT_TRUE(process.waitForFinished(-1));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    // At 100 dpi the square covers 100 .. 119 across and 200 .. 219 down; the page's picture
    // compression may shift a colour by a few steps.
    const auto isRed = [&](int x, int y) {
        const QColor color = page.pixelColor(x, y);
        return color.red() > 240 && color.green() < 16 && color.blue() < 16;
    };
    const auto isWhite = [&](int x, int y) { return qGray(page.pixel(x, y)) > 245; };
    // The samples lie one pixel inside the edges and three outside, clear of pixels blended along
    // the border.
    EXPECT_TRUE(isRed(101, 201));
    EXPECT_TRUE(isRed(118, 218));
    EXPECT_TRUE(isWhite(97, 210));
    EXPECT_TRUE(isWhite(110, 197));
    EXPECT_TRUE(isWhite(122, 210));
    EXPECT_TRUE(isWhite(110, 222));
}

}  // namespace
