#include "foundation/thick_polyline.h"

#include "tests/support/geometry_printer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Points = std::vector<CPoint>;

struct ThickCase {
    const char* name;
    Points path;
    int penWidth;
    Points outline;
};

class ThickPolylineTest : public ::testing::TestWithParam<ThickCase> {};

TEST_P(ThickPolylineTest, BuildsTheOutlineOfThePath)
{
    const ThickCase& c = GetParam();
    EXPECT_EQ(BuildThickPolyline(c.path, c.penWidth), c.outline);
}

// Outline points worked out by hand: the left side forward, then the right side back; the pen's
// extra pixel goes to the right of travel, and a corner's points lie on its bisector at the
// half-width divided by the sine of half the interior angle.
INSTANTIATE_TEST_SUITE_P(Cases, ThickPolylineTest, ::testing::Values(
    ThickCase{"straight_width3", {{0, 0}, {10, 0}}, 3, {{0, -1}, {10, -1}, {10, 1}, {0, 1}}},
    ThickCase{"straight_width4", {{0, 0}, {10, 0}}, 4, {{0, -1}, {10, -1}, {10, 2}, {0, 2}}},
    ThickCase{"straight_width1", {{0, 0}, {10, 0}}, 1, {{0, 0}, {10, 0}, {10, 0}, {0, 0}}},
    ThickCase{"width2_all_right", {{0, 0}, {0, 10}}, 2, {{0, 0}, {0, 10}, {-1, 10}, {-1, 0}}},
    ThickCase{"right_angle", {{0, 0}, {10, 0}, {10, 10}}, 3, {{0, -1}, {11, -1}, {11, 10}, {9, 10}, {9, 1}, {0, 1}}},
    // Turning the other way puts the mitre point on the right side.
    ThickCase{"left_turn", {{0, 0}, {10, 0}, {10, -10}}, 3, {{0, -1}, {9, -1}, {9, -10}, {11, -10}, {11, 1}, {0, 1}}},
    ThickCase{"straight_on_through_a_point", {{0, 0}, {5, 0}, {10, 0}}, 3, {{0, -1}, {5, -1}, {10, -1}, {10, 1}, {5, 1}, {0, 1}}},
    ThickCase{"zero_length_end_segment", {{0, 0}, {10, 0}, {10, 0}}, 3, {{0, -1}, {10, -1}, {10, 0}, {10, 0}, {10, 1}, {0, 1}}},
    ThickCase{"single_point", {{4, 4}}, 5, {{4, 4}, {4, 4}}}),
    [](const ::testing::TestParamInfo<ThickCase>& info) { return info.param.name; });

TEST(ThickPolylineTest, GivenDirectionsTakeThePlaceOfTheSegments)
{
    // Tangents (y up) that point straight down the screen make the side vector point right.
    const Points path{{0, 0}, {10, 0}};
    const double dirX[] = {0, 0};
    const double dirY[] = {-1, -1};
    EXPECT_EQ(BuildThickPolyline(path, 3, {dirX, dirY}), (Points{{1, 0}, {11, 0}, {9, 0}, {-1, 0}}));
}

TEST(ThickPolylineTest, ANearlyReversingCornerKeepsItsMitreWithinTenHalfWidths)
{
    // The path runs out 100 pixels and comes back 1 pixel beside itself: the unlimited mitre of
    // this corner would reach about 200 pixels beyond the tip.
    const Points path{{0, 0}, {100, 0}, {0, 1}};
    const Points outline = BuildThickPolyline(path, 3, {});
    ASSERT_EQ(outline.size(), 6u);
    for (const CPoint& corner : {outline[1], outline[4]}) {
        const double dx = corner.x - 100;
        const double dy = corner.y - 0;
        EXPECT_LE(dx * dx + dy * dy, 10.5 * 10.5) << corner.x << "," << corner.y;
    }
    // The outer point still lies beyond the tip, on the corner's bisector.
    EXPECT_EQ(outline[1], CPoint(110, 0));
}

TEST(VectorTest, CrossProductAndNormalising)
{
    EXPECT_EQ(CrossProduct2D(2, 3, 5, 7), 2 * 7 - 3 * 5);
    double x = 3, y = -4;
    NormalizeVector2D(x, y);
    EXPECT_DOUBLE_EQ(x, 0.6);
    EXPECT_DOUBLE_EQ(y, -0.8);
    double zeroX = 0, zeroY = 0;
    NormalizeVector2D(zeroX, zeroY);
    EXPECT_EQ(zeroX, 0);
    EXPECT_EQ(zeroY, 0);
}

}  // namespace
