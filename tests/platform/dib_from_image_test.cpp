#include "platform/dib_from_image.h"
#include "tests/support/dib_builder.h"

#include <QImage>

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

} // namespace
