#include "platform/dib_from_image.h"
#include "tests/support/dib_builder.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// 2 x 2: red, green on the top row; blue, grey below.
QImage Picture(QImage::Format format)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(0, 1, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(10, 20, 30));
    return picture.convertToFormat(format);
}

// Rows of blue, green, red bytes padded to 8; the resolution is 3780 pixels a metre.
GlobalBlock Expected(bool topDown)
{
    const GlobalBlock top = DibBuilder().Bytes({0, 0, 255, 0, 255, 0, 0, 0}).Block();
    const GlobalBlock bottom = DibBuilder().Bytes({255, 0, 0, 30, 20, 10, 0, 0}).Block();
    GlobalBlock dib = DibBuilder().Header(2, topDown ? -2 : 2, 24, 16, 3780, 3780).Block();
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

} // namespace
