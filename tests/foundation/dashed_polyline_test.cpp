#include "foundation/dashed_polyline.h"
#include "platform/cdc.h"
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage Drawn(const std::vector<CPoint>& path, int penWidth, int dash, int gap)
{
    QImage image = WhiteCanvas(40, 40);
    CDC dc(image);
    DrawDashedPolyline(dc, path, penWidth, dash, gap, RGB(0, 0, 0));
    return image;
}

TEST(DashedPolylineTest, EachDashIsItsCentreLineThickenedToThePenWidth)
{
    // Dashes 5 .. 15 and 20 .. 30 on row 10, each 3 high (rows 9 to 11).
    const QImage image = Drawn({{5, 10}, {30, 10}}, 3, 10, 5);
    EXPECT_EQ(RowPattern(image, 10, 3, 33), "..###########....###########..");
    EXPECT_EQ(RowPattern(image, 9, 3, 33), RowPattern(image, 10, 3, 33));
    EXPECT_EQ(RowPattern(image, 11, 3, 33), RowPattern(image, 10, 3, 33));
    EXPECT_EQ(InkCount(image, 0, 12, 40, 40), 0);
    EXPECT_EQ(InkCount(image, 0, 0, 40, 9), 0);
}

TEST(DashedPolylineTest, ADashTurnsACornerWithAMitre)
{
    // The square's first dash runs from (10, 10) round the corner (30, 10) down to (30, 20);
    // the gap after it leaves (30, 25) blank.
    const QImage image = Drawn({{10, 10}, {30, 10}, {30, 30}, {10, 30}}, 3, 30, 10);
    EXPECT_EQ(PixelAt(image, 31, 9), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 30, 15), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 30, 25), RGB(255, 255, 255));
}

TEST(DashedPolylineTest, TangentsOfThePathPointsTurnTheDashOutlines)
{
    // Tangents pointing down the screen lay each dash's outline flat along the line itself, so
    // only the 1-pixel edge on row 10 is left of the 3-pixel band.
    const std::vector<CPoint> line{{5, 10}, {30, 10}};
    const std::vector<double> down{0, 0};
    const std::vector<double> downY{-1, -1};
    QImage image = WhiteCanvas(40, 40);
    {
        CDC dc(image);
        DrawDashedPolyline(dc, line, 3, 10, 5, RGB(0, 0, 0), {down, downY});
    }
    EXPECT_EQ(InkCount(image, 0, 9, 40, 10), 0);
    EXPECT_EQ(InkCount(image, 0, 11, 40, 12), 0);
    EXPECT_EQ(PixelAt(image, 10, 10), RGB(0, 0, 0));
}

TEST(DashedPolylineTest, ADashOnTheClosingSideTakesTheFirstPointsTangent)
{
    // Dash 30, gap 10: the dash from 40 to 70 turns the corner (10, 30) and ends at (10, 20) on
    // the side that returns to the first point, so its last point takes the first point's
    // tangent (there is one per path point, nothing beyond).
    const std::vector<CPoint> square{{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    const std::vector<double> x{1, 0, -1, 0};
    const std::vector<double> y{0, -1, 0, 1};
    QImage image = WhiteCanvas(40, 40);
    {
        CDC dc(image);
        DrawDashedPolyline(dc, square, 3, 30, 10, RGB(0, 0, 0), {x, y});
    }
    EXPECT_EQ(PixelAt(image, 10, 25), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 10, 15), RGB(255, 255, 255));
}

TEST(DashedPolylineTest, AZeroDashOrGapDrawsTheLineSolid)
{
    for (const auto& [dash, gap] : {std::pair{0, 5}, std::pair{10, 0}}) {
        const QImage image = Drawn({{5, 10}, {30, 10}}, 3, dash, gap);
        EXPECT_EQ(PixelAt(image, 17, 10), RGB(0, 0, 0)) << dash << "/" << gap;
        EXPECT_EQ(PixelAt(image, 25, 10), RGB(0, 0, 0)) << dash << "/" << gap;
    }
}

TEST(DashedPolylineTest, ASinglePointIsALineOfNoLength)
{
    EXPECT_EQ(InkCount(Drawn({{20, 20}}, 5, 10, 5), 0, 0, 40, 40), 0);
    EXPECT_EQ(InkCount(Drawn({}, 5, 10, 5), 0, 0, 40, 40), 0);
}

}  // namespace
