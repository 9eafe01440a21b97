#include "objects/draw_img.h"
#include "platform/cdc.h"
#include "tests/support/canvas.h"
#include "tests/support/dib_builder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kKey = RGB(10, 200, 30);
constexpr COLORREF kCyan = RGB(0, 255, 255);

// Red and the key colour above, blue and black below; stored bottom row first.
GlobalBlock FourColours()
{
    return DibBuilder().Header(2, 2, 24, 16)
        .Bytes({255, 0, 0, 0, 0, 0, 0, 0})
        .Bytes({0, 0, 255, 30, 200, 10, 0, 0}).Block();
}

// An object with a picture, its rectangle stored as a creation drag towards the lower right
// leaves it: the drag's end point as left and top.
struct PictureObject {
    explicit PictureObject(const CRect& position, const GlobalBlock& dib = FourColours())
    {
        object.m_rcPosition = position;
        object.m_nMaskShape = ImageMask::None;
        object.m_bKeepImageAspect = false;
        object.m_image.SetDIB(&dib);
    }
    QImage Drawn(bool printing = false, QSize size = {40, 40})
    {
        QImage canvas = WhiteCanvas(size.width(), size.height());
        {
            CDC dc(canvas);
            dc.SetPrinting(printing);
            object.Draw(dc, printing);
        }
        return canvas;
    }
    CBDrawImg object;
};

std::vector<COLORREF> Quadrants(const QImage& image, int left, int top, int right, int bottom)
{
    return {PixelAt(image, left, top), PixelAt(image, right, top), PixelAt(image, left, bottom), PixelAt(image, right, bottom)};
}

TEST(ImageObjectDraw, ThePictureFillsTheRectangleOnScreenAndOnPaperAlike)
{
    for (const bool printing : {false, true}) {
        PictureObject picture(CRect(40, 40, 0, 0));
        const QImage drawn = picture.Drawn(printing);
        EXPECT_EQ(Quadrants(drawn, 0, 0, 39, 39), (std::vector{kRed, kKey, kBlue, kBlack})) << printing;
        EXPECT_EQ(Quadrants(drawn, 19, 19, 20, 20), (std::vector{kRed, kKey, kBlue, kBlack})) << printing;
    }
}

TEST(ImageObjectDraw, TheTransparentColourLeavesWhatIsBehind)
{
    PictureObject picture(CRect(40, 40, 0, 0));
    picture.object.m_bTransparent = true;
    picture.object.m_crTransparent = kKey;
    QImage drawn = picture.Drawn();
    EXPECT_EQ(Quadrants(drawn, 0, 0, 39, 39), (std::vector{kRed, kWhite, kBlue, kBlack}));
    EXPECT_EQ(InkCount(drawn, 20, 0, 40, 20), 0);

    // A colour one step away from the key is drawn: only the exact colour is left out.
    picture.object.m_crTransparent = RGB(10, 200, 31);
    drawn = picture.Drawn();
    EXPECT_EQ(PixelAt(drawn, 30, 10), kKey);
}

TEST(ImageObjectDraw, ARectangleStoredTheOtherWayRoundMirrorsThePicture)
{
    // Stored from the upper left, the exchanged corners run from the lower right.
    PictureObject picture(CRect(0, 0, 40, 40));
    EXPECT_EQ(Quadrants(picture.Drawn(), 0, 0, 39, 39), (std::vector{kBlack, kBlue, kKey, kRed}));
    // Drawn transparently the picture keeps its way round.
    picture.object.m_bTransparent = true;
    picture.object.m_crTransparent = kKey;
    EXPECT_EQ(Quadrants(picture.Drawn(), 0, 0, 39, 39), (std::vector{kRed, kWhite, kBlue, kBlack}));
}

TEST(ImageObjectDraw, KeepingTheProportionsCentresThePicture)
{
    // A 200 × 100 picture in a 100 × 100 rectangle: 100 × 50, 25 units free above and below.
    DibBuilder builder;
    builder.Header(200, 100, 24, 60000);
    for (int i = 0; i < 60000; ++i) builder.Bytes({0});
    PictureObject picture(CRect(100, 100, 0, 0), builder.Block());
    picture.object.m_bKeepImageAspect = true;
    picture.object.FitImageRect();
    EXPECT_EQ(picture.object.m_rcSource, CRect(0, 0, 200, 100));
    EXPECT_EQ(picture.object.m_rcDest, CRect(100, 75, 0, 25));
    const QImage drawn = picture.Drawn(false, {100, 100});
    EXPECT_EQ(InkCount(drawn, 0, 0, 100, 25), 0);
    EXPECT_EQ(InkCount(drawn, 0, 25, 100, 75), 100 * 50);
    EXPECT_EQ(InkCount(drawn, 0, 75, 100, 100), 0);

    // A tall rectangle stored from the upper left shrinks its width the same way.
    picture.object.m_rcPosition = CRect(0, 0, 50, 100);
    picture.object.FitImageRect();
    EXPECT_EQ(picture.object.m_rcDest, CRect(0, 38, 50, 62));
}

TEST(ImageObjectDraw, PicturesUnderThreeUnitsAndObjectsWithoutBitmapDrawNothing)
{
    PictureObject narrow(CRect(2, 40, 0, 0));
    EXPECT_EQ(InkCount(narrow.Drawn(), 0, 0, 40, 40), 0);
    PictureObject low(CRect(40, 2, 0, 0));
    EXPECT_EQ(InkCount(low.Drawn(), 0, 0, 40, 40), 0);
    PictureObject three(CRect(3, 3, 0, 0));
    EXPECT_GT(InkCount(three.Drawn(), 0, 0, 40, 40), 0);

    CBDrawImg empty;
    empty.m_rcPosition = CRect(40, 40, 0, 0);
    empty.m_nMaskShape = ImageMask::None;
    QImage canvas = WhiteCanvas(40, 40);
    {
        CDC dc(canvas);
        empty.Draw(dc, false);
    }
    EXPECT_EQ(InkCount(canvas, 0, 0, 40, 40), 0);
}

TEST(ImageObjectDraw, ANewObjectShowsThePlaceholderOverItsNormalisedRectangle)
{
    CBDrawImg fresh(CRect(10, 10, 106, 106), nullptr);
    EXPECT_EQ(fresh.m_nMaskShape, ImageMask::NoPicture);
    for (const bool printing : {false, true}) {
        QImage canvas = WhiteCanvas(120, 120);
        {
            CDC dc(canvas);
            dc.SetPrinting(printing);
            fresh.Draw(dc, printing);
        }
        EXPECT_EQ(PixelAt(canvas, 11, 11), kCyan);
        EXPECT_EQ(PixelAt(canvas, 104, 104), kCyan);
        EXPECT_EQ(InkCount(canvas, 0, 0, 120, 10), 0);
        int red = 0;
        for (int y = 10; y < 106; ++y)
            for (int x = 10; x < 106; ++x) red += PixelAt(canvas, x, y) == kRed;
        EXPECT_GT(red, 96 * 96 / 10) << printing;
    }
}

TEST(ImageObjectDraw, MasksClipThePictureToTheirOutline)
{
    for (const int mask : {ImageMask::Diamond, ImageMask::Heart, ImageMask::Ellipse, ImageMask::Star}) {
        PictureObject picture(CRect(40, 40, 0, 0));
        picture.object.m_nMaskShape = mask;
        const QImage drawn = picture.Drawn();
        // The corners stay clear, the middle is drawn.
        EXPECT_EQ(Quadrants(drawn, 0, 0, 39, 39), (std::vector{kWhite, kWhite, kWhite, kWhite})) << mask;
        EXPECT_EQ(PixelAt(drawn, 20, 20), kBlack) << mask;
    }
    // The star's first point is straight above the centre: the picture shows at the top middle.
    PictureObject star(CRect(40, 40, 0, 0));
    star.object.m_nMaskShape = ImageMask::Star;
    EXPECT_EQ(PixelAt(star.Drawn(), 19, 5), kRed);
}

TEST(ImageObjectDraw, AMaskFarLargerThanTheDeviceClipsOnlyWhatShows)
{
    // 2^24 pixels across: the outline's region is built for the device area alone.
    constexpr int kHuge = 1 << 24;
    for (const int mask : {ImageMask::None, ImageMask::Diamond, ImageMask::Heart, ImageMask::Ellipse, ImageMask::Star}) {
        PictureObject picture(CRect(kHuge, kHuge, -kHuge, -kHuge));
        picture.object.m_nMaskShape = mask;
        const QImage drawn = picture.Drawn();
        // The device lies in the middle of the mask: all of it is the picture's lower right quarter.
        EXPECT_EQ(Quadrants(drawn, 0, 0, 39, 39), (std::vector{kBlack, kBlack, kBlack, kBlack})) << mask;
    }
    EXPECT_LE(EllipseOutline(CRect(-kHuge, -kHuge, kHuge, kHuge)).size(), 65536u);
}

TEST(ImageMaskOutline, OutlinesFollowTheDrawingRectangle)
{
    EXPECT_EQ(DiamondOutline(CRect(0, 0, 40, 20)), (std::vector<CPoint>{{20, 0}, {0, 10}, {20, 20}, {40, 10}}));

    const std::vector<CPoint> heart = HeartOutline(CRect(0, 0, 90, 60));
    ASSERT_EQ(heart.size(), 19u);
    EXPECT_EQ(heart[0], CPoint(45, 12));
    EXPECT_EQ(heart[3], CPoint(18, 0));
    EXPECT_EQ(heart[9], CPoint(45, 60));
    for (int i = 0; i < 19; ++i) EXPECT_EQ(heart[i], CPoint(90 - heart[18 - i].x, heart[18 - i].y)) << i;

    // A rectangle running from the lower right still gives a positive step and an end.
    const std::vector<CPoint> ellipse = EllipseOutline(CRect(40, 40, 0, 0));
    EXPECT_EQ(ellipse.front(), CPoint(0, 20));
    EXPECT_EQ(ellipse.size(), static_cast<std::size_t>(std::ceil(2 * std::numbers::pi * 20)));

    // Five points: the first outer one above the centre when the rectangle runs downwards,
    // below it when it runs upwards.
    const std::vector<CPoint> down = StarOutline(CRect(0, 0, 40, 40), 5);
    ASSERT_EQ(down.size(), 10u);
    EXPECT_EQ(down[0], CPoint(20, 0));
    EXPECT_EQ(StarOutline(CRect(40, 40, 0, 0), 5)[0], CPoint(20, 40));
    EXPECT_EQ(StarOutline(CRect(0, 0, 40, 40), 10).size(), 20u);
}

} // namespace
