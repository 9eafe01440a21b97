/*
 * Draws a 2 x 2 picture of four different colours onto a small canvas through DrawDib and
 * DrawDibTransparent, then reads pixels back. As the four corners differ, one Quadrants comparison
 * shows a wrong row order, a mirrored axis or a wrong scale. The drawing context sits in an inner
 * block, so it is destroyed before the image is examined.
 */
#include "foundation/draw_dib.h"
#include "platform/cdc.h"
#include "tests/support/canvas.h"
#include "tests/support/dib_builder.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// 2 x 2 at 24 bits, shown as red green / blue white; stored bottom row first.
GlobalBlock FourColours()
{
    // Two pixels take 6 bytes, padded to 8 per row, so two rows make the 16 in the header. Bytes
    // run blue, green, red: 255, 0, 0 is blue.
    return DibBuilder().Header(2, 2, 24, 16)
        .Bytes({255, 0, 0, 255, 255, 255, 0, 0})
        .Bytes({0, 0, 255, 0, 255, 0, 0, 0}).Block();
}

struct Quadrants {
    COLORREF topLeft, topRight, bottomLeft, bottomRight;
    bool operator==(const Quadrants&) const = default;
};

Quadrants At(const QImage& image, CPoint topLeft, CPoint bottomRight)
{
    // Both points name pixels that are read, so bottomRight is inclusive, unlike the right and
    // bottom edges of a CRect.
    return {PixelAt(image, topLeft.x, topLeft.y), PixelAt(image, bottomRight.x, topLeft.y), PixelAt(image, topLeft.x, bottomRight.y),
            PixelAt(image, bottomRight.x, bottomRight.y)};
}

TEST(DrawDibTest, EqualSizesTransferThePicturePixelForPixel)
{
    QImage image = WhiteCanvas(8, 8);
    const GlobalBlock dib = FourColours();
    {
        CDC dc(image);
        EXPECT_EQ(DrawDib(dc, CRect(3, 4, 5, 6), &dib, CRect(0, 0, 2, 2), nullptr), 2);
    }
    EXPECT_EQ(At(image, {3, 4}, {4, 5}), (Quadrants{kRed, kGreen, kBlue, kWhite}));
    // Four pixels are written, but the white one does not count as ink on a white canvas.
    EXPECT_EQ(InkCount(image, 0, 0, 8, 8), 3);
}

TEST(DrawDibTest, TheSourceRectangleCountsRowsFromTheTopOnBothRoads)
{
    // The picture's bottom row, once at its own size and once stretched to twice its size.
    QImage image = WhiteCanvas(8, 8);
    const GlobalBlock dib = FourColours();
    {
        CDC dc(image);
        // Row 1 from the top is the row stored first in the block, blue then white.
        DrawDib(dc, CRect(0, 0, 2, 1), &dib, CRect(0, 1, 2, 2), nullptr);
        DrawDib(dc, CRect(0, 4, 4, 6), &dib, CRect(0, 1, 2, 2), nullptr);
    }
    EXPECT_EQ(PixelAt(image, 0, 0), kBlue);
    EXPECT_EQ(PixelAt(image, 1, 0), kWhite);
    EXPECT_EQ(At(image, {0, 4}, {3, 5}), (Quadrants{kBlue, kWhite, kBlue, kWhite}));
}

TEST(DrawDibTest, AZoomedMappingStretchesAPictureOfTheDestinationsLogicalSize)
{
    QImage image = WhiteCanvas(8, 8);
    const GlobalBlock dib = FourColours();
    {
        CDC dc(image);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(1, 1);
        dc.SetViewportExt(2, 2);
        // One logical unit is two device pixels, so the 2 x 2 destination covers device pixels 0
        // to 3 and the red one fills 0 to 1 both ways.
        DrawDib(dc, CRect(0, 0, 2, 2), &dib, CRect(0, 0, 2, 2), nullptr);
    }
    EXPECT_EQ(At(image, {0, 0}, {3, 3}), (Quadrants{kRed, kGreen, kBlue, kWhite}));
    EXPECT_EQ(PixelAt(image, 1, 1), kRed);
}

TEST(DrawDibTest, ADestinationRunningTheOtherWayMirrors)
{
    QImage image = WhiteCanvas(8, 8);
    const GlobalBlock dib = FourColours();
    {
        CDC dc(image);
        // Left 2 and right 0 give a width of -2: the columns swap, the rows stay.
        DrawDib(dc, CRect(2, 0, 0, 2), &dib, CRect(0, 0, 2, 2), nullptr);
    }
    EXPECT_EQ(At(image, {0, 0}, {1, 1}), (Quadrants{kGreen, kRed, kWhite, kBlue}));
}

TEST(DrawDibTest, TransparentDrawingNormalisesTheDestinationAndLeavesTheColourOut)
{
    QImage image = WhiteCanvas(8, 8);
    // On black, the green left out can be told from the picture's own white pixel.
    image.fill(QColor(0, 0, 0));
    const GlobalBlock dib = FourColours();
    {
        CDC dc(image);
        // Both extents are negative here, yet red still lands top left: unlike DrawDib, nothing is
        // mirrored.
        EXPECT_TRUE(DrawDibTransparent(dc, CRect(4, 4, 0, 0), &dib, CRect(0, 0, 2, 2), nullptr, kGreen));
    }
    EXPECT_EQ(At(image, {0, 0}, {3, 3}), (Quadrants{kRed, RGB(0, 0, 0), kBlue, kWhite}));
    EXPECT_EQ(PixelAt(image, 2, 1), RGB(0, 0, 0));
}

TEST(DrawDibTest, NothingIsDrawnWithoutAWholePicture)
{
    QImage image = WhiteCanvas(4, 4);
    GlobalBlock broken = FourColours();
    // One byte short of the 16 the header announces.
    broken.pop_back();
    {
        CDC dc(image);
        EXPECT_EQ(DrawDib(dc, CRect(0, 0, 2, 2), nullptr, CRect(0, 0, 2, 2), nullptr), 0);
        EXPECT_EQ(DrawDib(dc, CRect(0, 0, 2, 2), &broken, CRect(0, 0, 2, 2), nullptr), 0);
        EXPECT_FALSE(DrawDibTransparent(dc, CRect(0, 0, 2, 2), &broken, CRect(0, 0, 2, 2), nullptr, kGreen));
    }
    EXPECT_EQ(InkCount(image, 0, 0, 4, 4), 0);
}

}  // namespace
