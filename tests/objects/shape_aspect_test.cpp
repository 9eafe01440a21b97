/*
 * Drags shapes with MoveHandleKeepAspect and compares the resulting corners, angles and positions
 * with worked values. Rotation drags and line ends snap to set angles, while corner and side drags
 * of a figure keep its ratio of width to height. For those, UpdateAspectRatio comes first with the
 * same handle, since it records the ratio and the corners the drag starts from. Shape() replaces
 * the fixture's only shape, so a reference from an earlier call ends there.
 */
#include "foundation/round.h"
#include "tests/objects/shape_fixture.h"
#include "tests/support/geometry_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
using Corners = std::array<CDoublePoint, 4>;
using ShapeAspect = ShapeTest;

TEST_F(ShapeAspect, ShiftDraggingTheRotationHandleSnapsUpToTheNext15Degrees)
{
    // Up means towards larger angles, not away from zero: −20 goes to −15 and −1 to 0, while 15
    // itself stays.
    const struct {
        int pointer;
        int snapped;
    } cases[] = {{1, 15}, {15, 15}, {16, 30}, {-1, 0}, {-20, -15}, {100, 105}, {179, 180}};
    for (const auto& c : cases) {
        CBDrawRect& s = Shape(kDrawnDownRight);
        const double towards = c.pointer * pi / 180;
        // At this distance rounding to whole pixels shifts the angle by less than a hundredth of a
        // degree. The sine is subtracted because y grows downwards. For 15° the point is (9709,
        // −2563), a hair under 15°, so the next step is still 15 and not 30.
        const CPoint pointer(Round(50 + 10000 * std::cos(towards)), Round(25 - 10000 * std::sin(towards)));
        s.MoveHandleKeepAspect(ShapeHandle::Rotation, pointer, view());
        const double degrees = s.GetAngle(-1) * 180 / pi;
        // Half a turn may come back as −180, the same direction, so that case compares the
        // absolute value.
        EXPECT_NEAR(c.snapped == 180 ? std::fabs(degrees) : degrees, c.snapped, 1e-9) << c.pointer;
    }
}

TEST_F(ShapeAspect, ShiftDraggingALineEndSnapsToTheNearestQuarterTurnKeepingItsLength)
{
    const struct {
        CRect line;
        int handle;
        CPoint pointer;
        // Holds the two ends, (left, top) first, so left may exceed right.
        CRect snapped;
    } cases[] = {
        {{0, 0, 100, 0}, 2, {80, -30}, {0, 0, 100, 0}},       // 21° from the fixed end: horizontal
        {{0, 0, 100, 0}, 2, {30, -80}, {0, 0, 0, -100}},      // 69°: upright
        {{0, 0, 100, 0}, 2, {-70, 20}, {0, 0, -100, 0}},      // 196°: backwards
        {{0, 0, 60, 80}, 2, {100, 10}, {0, 0, 100, 0}},       // −6°, length 100
        // The (left, top) end turns about the other one, and the ends keep their caps.
        {{0, 0, 100, 0}, 1, {130, 20}, {200, 0, 100, 0}},
        // Measured from the line's own end wherever the line has gone since it was drawn.
        {{500, 500, 600, 500}, 2, {560, 520}, {500, 500, 600, 500}},
    };
    for (const auto& c : cases) {
        CBDrawRect& line = Shape({0, 0, 100, 0}, ShapeType::Line);
        line.MoveTo(c.line, view(), 0, 0, false);
        line.MoveHandleKeepAspect(c.handle, c.pointer, view());
        EXPECT_EQ(line.m_rcPosition, c.snapped) << c.pointer.x << "," << c.pointer.y;
    }
}

TEST_F(ShapeAspect, ShiftCornerDragsSlideOnTheDiagonalOfTheDragStart)
{
    CBDrawRect& s = Shape(kDrawnDownRight);
    // Handle 1 is corner 0, so the anchor is the opposite corner 2 and the ratio is 100 / 50.
    s.UpdateAspectRatio(1);
    EXPECT_EQ(s.m_ptDragCorner, CDoublePoint(100, 50));
    EXPECT_EQ(s.m_ptAnchorCorner, CDoublePoint(0, 0));
    EXPECT_EQ(s.m_dAspectRatio, 2);

    s.MoveHandleKeepAspect(1, {150, 50}, view());  // the foot of the perpendicular: 1.4 of the diagonal
    EXPECT_EQ(s.m_ptCorner, (Corners{CDoublePoint(140, 70), CDoublePoint(0, 70), CDoublePoint(0, 0), CDoublePoint(140, 0)}));
    // (50 · 100 + 100 · 50) / (100² + 50²) = 0.8 of the diagonal, hence 80 × 40.
    s.MoveHandleKeepAspect(1, {50, 100}, view());
    EXPECT_EQ(s.m_ptCorner, (Corners{CDoublePoint(80, 40), CDoublePoint(0, 40), CDoublePoint(0, 0), CDoublePoint(80, 0)}));
}

TEST_F(ShapeAspect, AHorizontalDiagonalIsNoDivisionByZero)
{
    // 100 × 50 turned by atan(1/2) lays the diagonal from corner 0 to corner 2 flat.
    CBDrawRect& s = Shape(kDrawnDownRight);
    s.SetAngle(std::atan(0.5));
    // Without an exactly flat diagonal the zero slope would not be exercised at all.
    ASSERT_EQ(s.m_ptCorner[0].y, s.m_ptCorner[2].y);
    const CDoublePoint anchor = s.m_ptCorner[2];
    s.UpdateAspectRatio(1);
    s.MoveHandleKeepAspect(1, {120, 40}, view());
    EXPECT_EQ(s.m_ptCorner[0], CDoublePoint(120, anchor.y));
    EXPECT_EQ(s.m_ptCorner[2], anchor);
    // Corners 1 and 3 have no expected value above; a division by zero would show in them as
    // infinity or NaN.
    for (const CDoublePoint& corner : s.m_ptCorner) EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
}

TEST_F(ShapeAspect, ShiftSideDragsSetTheOtherDimensionAboutTheMiddle)
{
    const struct {
        int handle;
        CPoint pointer;
        Corners corners;
    } cases[] = {
        // 200 × 100; the bottom side up by 20 makes it 160 × 80 about x = 100.
        {2, {100, 80}, {CDoublePoint(180, 80), CDoublePoint(20, 80), CDoublePoint(20, 0), CDoublePoint(180, 0)}},
        // The left side in by 40 makes it 160 × 80 about y = 50, the corners kept in their order.
        {4, {40, 50}, {CDoublePoint(200, 90), CDoublePoint(40, 90), CDoublePoint(40, 10), CDoublePoint(200, 10)}},
        {8, {160, 50}, {CDoublePoint(160, 90), CDoublePoint(0, 90), CDoublePoint(0, 10), CDoublePoint(160, 10)}},
    };
    for (const auto& c : cases) {
        CBDrawRect& s = Shape({200, 100, 0, 0});
        // Takes the ratio 200 / 100 before the drag. The side opposite the handle then stays, and
        // the other dimension is half or double the dragged one.
        s.UpdateAspectRatio(c.handle);
        s.MoveHandleKeepAspect(c.handle, c.pointer, view());
        EXPECT_EQ(s.m_ptCorner, c.corners) << c.handle;
        EXPECT_TRUE(s.IsCornerOrderNormal()) << c.handle;
    }
}

TEST_F(ShapeAspect, AFigureWithoutHeightHasNoRatioToKeep)
{
    CBDrawRect& s = Shape({100, 0, 0, 0});
    // 100 / 0 gives no ratio, so the drag below changes the height alone and the width stays 100.
    s.UpdateAspectRatio(2);
    s.MoveHandleKeepAspect(2, {50, 30}, view());
    EXPECT_EQ(s.m_ptCorner, (Corners{CDoublePoint(100, 30), CDoublePoint(0, 30), CDoublePoint(0, 0), CDoublePoint(100, 0)}));
}

TEST_F(ShapeAspect, AFreshShapeKeepsItsRatioAsEveryObjectDoes)
{
    CBDrawRect& s = Shape({0, 0, 200, 100}, ShapeType::Unchosen);
    s.MoveHandleKeepAspect(5, {300, 120}, view());  // the ratio of a new object is 1
    EXPECT_EQ(s.m_rcPosition, CRect(0, 0, 300, 300));
}

} // namespace
