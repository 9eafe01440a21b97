#include "platform/dib_from_image.h"
#include "tests/support/dib_builder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

// 5 x 2: four pixels and one more on each row, so rows are stored both in fours and alone.
QImage Picture(QImage::Format format)
{
    QImage picture(5, 2, QImage::Format_RGB32);
    const QRgb top[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(10, 20, 30), qRgb(200, 100, 50)};
    const QRgb bottom[] = {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(250, 251, 252), qRgb(128, 64, 32)};
    for (int x = 0; x < 5; ++x) {
        picture.setPixel(x, 0, top[x]);
        picture.setPixel(x, 1, bottom[x]);
    }
    return picture.convertToFormat(format);
}

// Rows of blue, green, red bytes padded to 16; the resolution is 3780 pixels a metre.
GlobalBlock Expected(bool topDown)
{
    const GlobalBlock top = DibBuilder().Bytes({0, 0, 255, 0, 255, 0, 255, 0, 0, 30, 20, 10, 50, 100, 200, 0}).Block();
    const GlobalBlock bottom = DibBuilder().Bytes({3, 2, 1, 6, 5, 4, 9, 8, 7, 252, 251, 250, 32, 64, 128, 0}).Block();
    GlobalBlock dib = DibBuilder().Header(5, topDown ? -2 : 2, 24, 32, 3780, 3780).Block();
    for (const GlobalBlock* row : {topDown ? &top : &bottom, topDown ? &bottom : &top}) dib.insert(dib.end(), row->begin(), row->end());
    return dib;
}

TEST(DibFromImage, EveryPixelFormatGivesTheSameRowsBottomUpOrTopDown)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_BGR888, QImage::Format_RGB888}) {
        for (const bool topDown : {false, true}) {
            EXPECT_EQ(PackedDibFromImage(Picture(format), 3780, 3780, topDown), Expected(topDown))
                << "format " << format << (topDown ? " top-down" : " bottom-up");
        }
    }
}

TEST(DibFromImage, ALargePictureIsPackedInBandsAsQtWouldConvertIt)
{
    // Large enough to be split over several threads; every row and column differs.
    QImage picture(301, 700, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    }
    for (const bool topDown : {false, true}) {
        EXPECT_EQ(PackedDibFromImage(picture, 3780, 3780, topDown),
                  PackedDibFromImage(picture.convertToFormat(QImage::Format_BGR888), 3780, 3780, topDown))
            << (topDown ? "top-down" : "bottom-up");
    }
}

// A JPEG of every pixel different, at 300 dpi.
QByteArray Jpeg(int width, int height, QImage::Format format)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256));
    }
    picture = picture.convertToFormat(format);
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(11811);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(picture);
    return bytes;
}

// The readers' allocation limit is the whole program's: it is given back as it was.
GlobalBlock ReadDib(const QByteArray& bytes, int allocationLimitMegabytes = 0)
{
    const int limitBefore = QImageReader::allocationLimit();
    if (allocationLimitMegabytes > 0) QImageReader::setAllocationLimit(allocationLimitMegabytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    GlobalBlock dib = PackedDibFromReader(reader);
    QImageReader::setAllocationLimit(limitBefore);
    return dib;
}

TEST(DibFromReader, ADecodedPictureGivesTheDibItsImageGivesAtAnyRowPadding)
{
    struct Case {
        int width;
        int height;
        QImage::Format format;
        bool inPlace;
    };
    // Widths 1 to 4 pad each row with 1 to 0 bytes past their pixels; odd heights have a middle
    // row, and the largest picture is packed over several threads. A grey JPEG decodes into an
    // image of its own reader's making.
    for (const Case& c : {Case{1, 1, QImage::Format_RGB32, true}, Case{5, 9, QImage::Format_RGB32, true},
                          Case{6, 9, QImage::Format_RGB32, true}, Case{7, 17, QImage::Format_RGB32, true},
                          Case{64, 33, QImage::Format_RGB32, true}, Case{301, 701, QImage::Format_RGB32, true},
                          Case{13, 8, QImage::Format_Grayscale8, false}}) {
        const QByteArray jpeg = Jpeg(c.width, c.height, c.format);
        const QImage decoded = QImage::fromData(jpeg, "jpeg");
        const GlobalBlock dib = ReadDib(jpeg);
        EXPECT_EQ(dib, PackedDibFromImage(decoded, decoded.dotsPerMeterX(), decoded.dotsPerMeterY())) << c.width << " x " << c.height;
        // Decoded in place, the block still has room for the 32-bit pixels it was decoded as.
        const std::size_t decodeCapacity = 40 + static_cast<std::size_t>(c.width) * 4 * static_cast<std::size_t>(c.height);
        EXPECT_EQ(dib.capacity() == decodeCapacity, c.inPlace) << c.width << " x " << c.height;
    }
}

TEST(DibFromReader, APictureTooLargeForTheReadersLimitOrNoPictureGivesNoDib)
{
    EXPECT_TRUE(ReadDib(Jpeg(1024, 512, QImage::Format_RGB32), 1).empty()) << "2 MB of pixels over a 1 MB limit";
    EXPECT_FALSE(ReadDib(Jpeg(1024, 200, QImage::Format_RGB32), 1).empty()) << "0.8 MB under it";
    QByteArray truncated = Jpeg(64, 64, QImage::Format_RGB32);
    truncated.truncate(20);
    EXPECT_TRUE(ReadDib(truncated).empty());
}

} // namespace
