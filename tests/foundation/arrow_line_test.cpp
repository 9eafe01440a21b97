#include "foundation/arrow_line.h"
#include "platform/cdc.h"
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<QPointF> Points(const QPainterPath& path)
{
    std::vector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.emplace_back(path.elementAt(i).x, path.elementAt(i).y);
    return points;
}

struct CapCase {
    const char* name;
    int type;
    std::vector<QPointF> points;
    bool filled;
    double inset;
};

class ArrowCapTest : public ::testing::TestWithParam<CapCase> {};

// The line arrives from the left at the tip (100, 50); with 2 line units per cap unit, cap point
// (x, y) lies at (100 + 2y, 50 + 2x).
TEST_P(ArrowCapTest, LaysTheShapeAlongTheLine)
{
    const CapCase& c = GetParam();
    const std::optional<ArrowCap> cap = MakeArrowCap(c.type, {100, 50}, {0, 50}, 2);
    ASSERT_TRUE(cap);
    EXPECT_EQ(Points(cap->outline), c.points);
    EXPECT_EQ(cap->filled, c.filled);
    EXPECT_DOUBLE_EQ(cap->inset, c.inset);
}

INSTANTIATE_TEST_SUITE_P(Types, ArrowCapTest, ::testing::Values(
    CapCase{"triangle", kCapTriangle, {{96, 48}, {100, 50}, {96, 52}, {96, 48}}, true, 4},
    CapCase{"chevron", kCapChevron, {{92, 46}, {100, 50}, {92, 54}}, false, 0},
    CapCase{"notched", kCapNotched, {{96, 48}, {100, 50}, {96, 52}, {98, 50}, {96, 48}}, true, 2},
    CapCase{"diamond", kCapDiamond, {{98, 48}, {100, 50}, {98, 52}, {96, 50}, {98, 48}}, true, 2}),
    [](const ::testing::TestParamInfo<CapCase>& info) { return info.param.name; });

TEST(ArrowCapTest, TheEllipseIsACircleOfOneUnitBehindTheTip)
{
    const std::optional<ArrowCap> cap = MakeArrowCap(kCapEllipse, {100, 50}, {0, 50}, 2);
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->outline.boundingRect(), QRectF(96, 48, 4, 4));
    EXPECT_DOUBLE_EQ(cap->inset, 2);
}

TEST(ArrowCapTest, AStartCapPointsBackwards)
{
    // At the start of a line running right, the tip is the start and the head lies to its right.
    const std::optional<ArrowCap> cap = MakeArrowCap(kCapTriangle, {10, 50}, {100, 50}, 2);
    ASSERT_TRUE(cap);
    EXPECT_EQ(Points(cap->outline), (std::vector<QPointF>{{14, 52}, {10, 50}, {14, 48}, {14, 52}}));
}

TEST(ArrowCapTest, NoCapForNoneUnknownTypesOrALineOfNoLength)
{
    EXPECT_FALSE(MakeArrowCap(kCapNone, {100, 50}, {0, 50}, 2));
    EXPECT_FALSE(MakeArrowCap(6, {100, 50}, {0, 50}, 2));
    EXPECT_FALSE(MakeArrowCap(kCapTriangle, {100, 50}, {100, 50}, 2));
}

QImage Drawn(int startCap, int endCap, float dash, float gap, float startScale = 1, float endScale = 1)
{
    QImage image = WhiteCanvas(120, 40);
    CDC dc(image);
    DrawArrowLine(dc, startCap, endCap, 10, 20, 110, 20, 3, dash, gap, RGB(0, 0, 0), startScale, endScale);
    return image;
}

TEST(ArrowLineTest, WithoutCapsAndPatternItIsAPlainSolidLine)
{
    const QImage image = Drawn(kCapNone, kCapNone, 0, 0);
    EXPECT_EQ(PixelAt(image, 60, 20), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 11, 20), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 108, 20), RGB(0, 0, 0));
    // Width 3 about row 20: rows 19 to 21, the end pixels half covered by the flat ends.
    EXPECT_EQ(RowPattern(image, 19, 11, 110), std::string(99, '#'));
    EXPECT_EQ(RowPattern(image, 21, 11, 110), std::string(99, '#'));
    EXPECT_EQ(InkCount(image, 0, 0, 120, 19), 0);
    EXPECT_EQ(InkCount(image, 0, 22, 120, 40), 0);
    EXPECT_EQ(InkCount(image, 0, 0, 9, 40), 0);
    EXPECT_EQ(InkCount(image, 111, 0, 120, 40), 0);
}

TEST(ArrowLineTest, AnUnknownCapTypeDrawsNothing)
{
    EXPECT_EQ(InkCount(Drawn(kCapNone, 6, 0, 0), 0, 0, 120, 40), 0);
    EXPECT_EQ(InkCount(Drawn(-1, kCapTriangle, 0, 0), 0, 0, 120, 40), 0);
}

TEST(ArrowLineTest, TheDashPatternIsInPenWidths)
{
    // Pen width 3, pattern (2, 2): dashes of 6 and gaps of 6 from the start at x = 10.
    const QImage image = Drawn(kCapNone, kCapNone, 2, 2);
    EXPECT_EQ(PixelAt(image, 13, 20), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 19, 20), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 25, 20), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 31, 20), RGB(255, 255, 255));
}

TEST(ArrowLineTest, CapsAreScaledByPenWidthAndTheirScale)
{
    // Pen width 3 and scale 2 make cap units of 6: the end head reaches 12 back from x = 110 and
    // is 10 high 10 pixels behind its tip, where the line itself is 3 high.
    const QImage image = Drawn(kCapNone, kCapTriangle, 0, 0, 1, 2);
    EXPECT_EQ(PixelAt(image, 100, 16), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 100, 24), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 60, 16), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 20, 16), RGB(255, 255, 255));
    // The same head at the start points the other way.
    const QImage start = Drawn(kCapTriangle, kCapNone, 0, 0, 2, 1);
    EXPECT_EQ(PixelAt(start, 20, 16), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(start, 100, 16), RGB(255, 255, 255));
}

}  // namespace
