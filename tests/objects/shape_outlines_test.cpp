#include "objects/shape_outlines.h"

#include "tests/support/geometry_printer.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using Points = std::vector<CPoint>;
constexpr double pi = std::numbers::pi;

TEST(ShapeOutlines, PointsTurnClockwiseOnTheScreenAboutTheCentre)
{
    const struct {
        CPoint point;
        CPoint centre;
        double angle;
        CPoint turned;
    } cases[] = {
        {{10, 0}, {0, 0}, pi / 2, {0, 10}},    // right becomes down
        {{0, -10}, {0, 0}, pi / 2, {10, 0}},   // up becomes right
        {{13, 7}, {10, 5}, pi, {7, 3}},
        {{20, 5}, {10, 5}, pi / 6, {19, 10}},  // 10·cos 30° = 8.66, 10·sin 30° = 5
        {{10, 5}, {10, 5}, 1.0, {10, 5}},      // the centre stays
    };
    for (const auto& c : cases) EXPECT_EQ(RotatePointAbout(c.point, c.centre, c.angle), c.turned);
}

TEST(ShapeOutlines, StarAlternatesOuterAndInnerPointsFromStraightAbove)
{
    // Outer points at 90°, 162°, 234°, 306°, 18° on radius 50; inner ones 36° further on
    // radius 20, about (50, 50).
    const Points expected{{50, 0}, {38, 34}, {2, 35}, {31, 56}, {21, 90}, {50, 70}, {79, 90}, {69, 56}, {98, 35}, {62, 34}};
    EXPECT_EQ(StarOutline({0, 0, 100, 100}, 0, 5), expected);
}

TEST(ShapeOutlines, StarTurnedAQuarterPointsRight)
{
    const Points star = StarOutline({0, 0, 100, 100}, pi / 2, 5);
    EXPECT_EQ(star.front(), CPoint(100, 50));
    EXPECT_EQ(star[1], CPoint(66, 38));  // (38, 34) turned about (50, 50)
}

TEST(ShapeOutlines, StarHasTwoPointsPerStarPointAndNoneWithoutPoints)
{
    EXPECT_EQ(StarOutline({0, 0, 100, 60}, 0.3, 8).size(), 16u);
    EXPECT_TRUE(StarOutline({0, 0, 100, 60}, 0, 0).empty());
}

TEST(ShapeOutlines, EllipseRunsFromTheRightEdgeOverTheTopAndBackUnderneath)
{
    // A = 5, B = 3 about (5, 3): half heights √((1 − dx²/25)·9) are 1.8, 2.4, 2.75, 2.94, 3.
    const EllipseOutline ellipse = BuildEllipseOutline({0, 0, 10, 6}, 0);
    const Points expected{{10, 3}, {9, 1}, {8, 1}, {7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 1}, {1, 1},
                          {0, 3},  {1, 5}, {2, 5}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 5}, {9, 5}};
    EXPECT_EQ(ellipse.points, expected);

    // Tangents, y up: (−1, dx·B²/(A²·dy)) on top, (1, ...) underneath; the first again at the end.
    ASSERT_EQ(ellipse.directionX.size(), 21u);
    const struct {
        int index;
        double x;
        double y;
    } tangents[] = {{0, 0, 1}, {1, -1, 0.8}, {2, -1, 0.45}, {5, -1, 0}, {9, -1, -0.8}, {10, 0, -1},
                    {11, 1, -0.8}, {15, 1, 0}, {19, 1, 0.8}, {20, 0, 1}};
    for (const auto& t : tangents) {
        EXPECT_NEAR(ellipse.directionX[t.index], t.x, 1e-12) << t.index;
        EXPECT_NEAR(ellipse.directionY[t.index], t.y, 1e-12) << t.index;
    }
}

TEST(ShapeOutlines, EllipseTangentsTurnWithThePoints)
{
    const EllipseOutline ellipse = BuildEllipseOutline({0, 0, 10, 6}, pi / 2);
    EXPECT_EQ(ellipse.points.front(), CPoint(5, 8));  // the right edge goes to the bottom
    // (0, 1) upwards turned a quarter clockwise on the screen points right.
    EXPECT_NEAR(ellipse.directionX.front(), 1, 1e-12);
    EXPECT_NEAR(ellipse.directionY.front(), 0, 1e-12);
}

TEST(ShapeOutlines, EllipseWithoutWidthHasNoPoints)
{
    const EllipseOutline ellipse = BuildEllipseOutline({5, 0, 5, 6}, 0);
    EXPECT_TRUE(ellipse.points.empty());
    EXPECT_TRUE(ellipse.directionX.empty());
}

TEST(ShapeOutlines, RoundedRectangleHasItsFixedPointsAndQuarterArcs)
{
    // Rounding 40 × 20: arc radii 20 and 10.
    const Points outline = RoundRectOutline({0, 0, 100, 60}, 0, {40, 20});
    ASSERT_EQ(outline.size(), 88u);
    const struct {
        int index;
        CPoint point;
    } expected[] = {
        {0, {20, 0}},  {21, {0, 10}},  {22, {0, 50}},  {43, {20, 60}},  // fixed points
        {44, {80, 60}}, {65, {100, 50}}, {66, {100, 10}}, {87, {80, 0}},
        {1, {18, 0}},                  // 4.5°: 20 − 1.57, 10 − 9.97
        {10, {6, 3}},  {32, {6, 57}}, {54, {94, 57}}, {76, {94, 3}},  // 45° on each arc: 14.14 and 7.07
        {20, {0, 10}},                 // the arc ends on the side
    };
    for (const auto& e : expected) EXPECT_EQ(outline[e.index], e.point) << e.index;
}

TEST(ShapeOutlines, RoundedRectangleWithoutRoundingKeepsItsCorners)
{
    const Points outline = RoundRectOutline({0, 0, 100, 60}, 0, {0, 0});
    for (int k = 0; k <= 21; ++k) EXPECT_EQ(outline[k], CPoint(0, 0)) << k;
    for (int k = 22; k <= 43; ++k) EXPECT_EQ(outline[k], CPoint(0, 60)) << k;
    for (int k = 44; k <= 65; ++k) EXPECT_EQ(outline[k], CPoint(100, 60)) << k;
    for (int k = 66; k <= 87; ++k) EXPECT_EQ(outline[k], CPoint(100, 0)) << k;
}

TEST(ShapeOutlines, HeartIsAChainOfSixBezierSegmentsMirroredAboutItsMiddle)
{
    // 100 × 90: W/5 = 20, H/5 = 18, 4H/15 = 24, and the divisions cut.
    const Points expected{{50, 18}, {37, 3},  {30, 0},  {20, 0},  {14, 0},  {0, 4},   {0, 24},
                          {0, 42},  {10, 66}, {50, 90}, {90, 66}, {100, 42}, {100, 24}, {100, 4},
                          {86, 0},  {80, 0},  {70, 0},  {63, 3},  {50, 18}};
    EXPECT_EQ(HeartBezierPoints({0, 0, 100, 90}, 0), expected);
}

TEST(ShapeOutlines, HeartTurnsAboutTheFramesCentre)
{
    const Points heart = HeartBezierPoints({0, 0, 100, 90}, pi / 2);
    EXPECT_EQ(heart[0], CPoint(77, 45));  // the dip at the top goes to the right
    EXPECT_EQ(heart[9], CPoint(5, 45));   // the tip at the bottom goes to the left
}

TEST(ShapeOutlines, CornerFiguresCutTheirPointsTowardsZero)
{
    const ShapeCorners corners{CDoublePoint(99.9, 60.5), CDoublePoint(-0.6, 60.5), CDoublePoint(-0.6, 0.5), CDoublePoint(99.9, 0.5)};
    EXPECT_EQ(RectangleOutline(corners), (Points{{99, 60}, {0, 60}, {0, 0}, {99, 0}}));
    EXPECT_EQ(DiamondOutline(corners), (Points{{99, 30}, {49, 60}, {0, 30}, {49, 0}}));
    // A third of the way up the left side, two thirds along the bottom, the top right corner.
    EXPECT_EQ(CheckMarkPolyline(corners), (Points{{0, 40}, {32, 60}, {99, 0}}));
}

} // namespace
