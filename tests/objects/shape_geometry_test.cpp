/*
 * Checks how a shape's corners, centre, angle, side slopes, handles and stored position follow
 * from one another after drags, turns and moves. An upright figure has its corners 0 to 3 at the
 * lower right, lower left, upper left and upper right; handles 1, 3, 5 and 7 are these corners and
 * 2, 4, 6 and 8 the sides after them. Angles grow counterclockwise although y grows downwards.
 * Shape() gives the figure its type and then its bounding box, and destroys the shape made before.
 * Whole coordinates are compared exactly, results of trigonometry mostly within a tolerance.
 */
#include "tests/objects/shape_fixture.h"
#include "tests/support/geometry_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// The slope an upright side is given, where dy / dx would divide by zero.
constexpr double V = kVerticalSlope;
using Corners = std::array<CDoublePoint, 4>;

double Degrees(double radians)
{
    return radians * 180 / pi;
}

using ShapeGeometry = ShapeTest;

TEST_F(ShapeGeometry, FreshShapeCentresItsHandleOnItsRectangle)
{
    CBDrawRect& s = Shape({0, 0, 100, 50}, ShapeType::Unchosen);
    EXPECT_EQ(s.m_nShapeType, ShapeType::Unchosen);
    EXPECT_EQ(s.m_ptCenter, CDoublePoint(50, 25));
    // The rotation handle lies a quarter of the width from the centre along the figure's axis: 50
    // + 100 / 4.
    EXPECT_EQ(s.m_ptRotateHandle, CDoublePoint(75, 25));
    EXPECT_EQ(s.GetAngle(-1), 0);
    EXPECT_EQ(s.m_dSideSlope, (std::array<double, 4>{0, V, 0, V}));
    EXPECT_EQ(s.m_dSideWidth, 100);
    EXPECT_EQ(s.m_dSideHeight, 50);
    EXPECT_EQ(s.m_dHandleRadius, 25);
    EXPECT_EQ(s.m_sizeRound, CSize(30, 30));
    // Half the rounding in from the lower right corner: (100 − 15, 50 − 15).
    EXPECT_EQ(s.m_ptRoundHandle, CDoublePoint(85, 35));
    EXPECT_EQ(s.GetHandleCount(), 0);
    EXPECT_FALSE(s.m_bEraseBack);
}

TEST_F(ShapeGeometry, FiguresStandUprightWhicheverWayTheyWereDrawn)
{
    // One drag towards each of the four quarters over the same box; all have to give the same
    // corners, so the direction of the drag leaves no trace.
    const CRect drawn[] = {kDrawnDownRight, {0, 0, 100, 50}, {100, 0, 0, 50}, {0, 50, 100, 0}};
    for (const CRect& position : drawn) {
        CBDrawRect& s = Shape(position, ShapeType::Star);
        EXPECT_EQ(s.GetAngle(-1), 0) << position.left << "," << position.top;
        EXPECT_EQ(s.m_ptCorner, kUpright);
        // The stored box is not normalized: for an upright figure it runs from corner 3 to corner
        // 1, so left exceeds right.
        EXPECT_EQ(s.m_rcPosition, CRect(100, 0, 0, 50));
        EXPECT_EQ(s.m_ptRotateHandle, CDoublePoint(75, 25));
        EXPECT_TRUE(s.IsCornerOrderNormal());
    }
}

TEST_F(ShapeGeometry, AFigureIsTakenFromThePositionWhenTheTypeIsGiven)
{
    CBDrawRect& s = Shape({10, 10, 10, 10}, ShapeType::Unchosen);
    // An untyped shape only has its rectangle moved: handle 1 is (left, top), which goes from (10,
    // 10) to (110, 60).
    s.MoveHandleTo(1, {110, 60}, view());  // the creation drag, without a paint in between
    // Returns the type the shape had before.
    EXPECT_EQ(s.SetShapeType(ShapeType::Ellipse), ShapeType::Unchosen);
    s.RecalcBoundingRect();
    EXPECT_EQ(s.m_ptCorner, (Corners{CDoublePoint(110, 60), CDoublePoint(10, 60), CDoublePoint(10, 10), CDoublePoint(110, 10)}));
    EXPECT_EQ(s.m_ptCenter, CDoublePoint(60, 35));
    EXPECT_EQ(s.GetWidth(), 100);
}

TEST_F(ShapeGeometry, TurningToPointDownRoundsTheCornersAndStoresTheBoxTurnedOver)
{
    CBDrawRect& s = Shape(kDrawnDownRight);
    // The pointer is straight below the centre (50, 25), which means −90°. The handle keeps its
    // distance of 25 and ends at (50, 50), not under the pointer.
    s.Rotate({50, 60}, view());
    EXPECT_EQ(s.m_ptRotateHandle, CDoublePoint(50, 50));
    EXPECT_DOUBLE_EQ(s.GetAngle(-1), -pi / 2);
    EXPECT_EQ(s.m_dSideSlope, (std::array<double, 4>{V, 0, V, 0}));
    // The half sizes 50 and 25 change places about the centre: x is 50 ± 25 and y is 25 ± 50.
    EXPECT_EQ(s.m_ptCorner, (Corners{CDoublePoint(25, 75), CDoublePoint(25, -25), CDoublePoint(75, -25), CDoublePoint(75, 75)}));
    EXPECT_EQ(s.m_rcPosition, CRect(75, 75, 25, -25));
    EXPECT_EQ(s.m_ptCenter, CDoublePoint(50, 25));
    // Width and height are measured along the figure's own sides, so they stay 100 and 50 although
    // the box is now 50 wide and 100 high.
    EXPECT_EQ(s.m_dSideWidth, 100);
    EXPECT_EQ(s.m_dSideHeight, 50);
    EXPECT_TRUE(form.doc.IsModified());
}

TEST_F(ShapeGeometry, TurningTowardsTheCentreChangesNothing)
{
    CBDrawRect& s = Shape(kDrawnDownRight);
    // A pointer on the centre gives no direction to turn to.
    s.Rotate({50, 25}, view());
    EXPECT_EQ(s.m_ptCorner, kUpright);
    EXPECT_EQ(s.GetAngle(-1), 0);
}

TEST_F(ShapeGeometry, RotateByAddsDegreesWithinAHalfTurnEachWay)
{
    // Sums beyond half a turn wrap by 360: −170 − 90 = −260 becomes 100, and 170 + 15 = 185
    // becomes −175.
    const struct {
        double from;
        int by;
        double to;
    } cases[] = {{0, 180, 180}, {-170, -90, 100}, {0, 15, 15}, {0, -15, -15}, {90, 90, 180}, {170, 15, -175}, {-90, 90, 0}};
    for (const auto& c : cases) {
        CBDrawRect& s = Shape(kDrawnDownRight);
        s.SetAngle(c.from * pi / 180);
        EXPECT_TRUE(s.RotateBy(c.by));
        // Half a turn may come out as −180°, the same direction.
        const double turned = Degrees(s.GetAngle(-1));
        EXPECT_NEAR(std::fabs(c.to) == 180 ? std::fabs(turned) : turned, c.to, 1e-9) << c.from << " by " << c.by;
    }
}

TEST_F(ShapeGeometry, QuarterAndHalfTurnsKeepTheSidesUpright)
{
    // Rounding noise across the axis would make the side slopes huge, and a side drag would
    // then throw the far corner off by dozens of pixels.
    CBDrawRect& s = Shape(kDrawnDownRight);
    s.RotateBy(180);
    EXPECT_EQ(s.m_dSideSlope, (std::array<double, 4>{0, V, 0, V}));
    // After half a turn side 2 is the upper one, at y = 0. It is dragged past the opposite side at
    // y = 50 down to 90, and only corners 0 and 1 may move.
    s.MoveSideHandle(2, {60, 90}, view(), false);
    EXPECT_EQ(s.m_ptCorner, (Corners{CDoublePoint(0, 90), CDoublePoint(100, 90), CDoublePoint(100, 50), CDoublePoint(0, 50)}));

    // Odd sizes put the centre on half pixels, where a handle rounded to whole ones would no
    // longer lie exactly above it.
    CBDrawRect& odd = Shape({101, 51, 0, 0});  // centre (50.5, 25.5)
    odd.RotateBy(90);
    EXPECT_EQ(odd.m_ptRotateHandle.x, odd.m_ptCenter.x);
    EXPECT_EQ(odd.m_dSideSlope, (std::array<double, 4>{V, 0, V, 0}));
}

TEST_F(ShapeGeometry, SetAngleTurnsALineAboutItsLeftTopEnd)
{
    CBDrawRect& line = Shape({10, 20, 40, 60}, ShapeType::Line);  // length 50
    // Unlike a figure, which turns about its centre, the line keeps (10, 20) and its length: √(30²
    // + 40²) = 50, so upright it ends at 20 − 50 = −30.
    line.SetAngle(pi / 2);
    EXPECT_EQ(line.m_rcPosition, CRect(10, 20, 10, -30));
    line.SetAngle(0);
    EXPECT_EQ(line.m_rcPosition, CRect(10, 20, 60, 20));
    EXPECT_DOUBLE_EQ(line.GetAngle(-1), 0);
    EXPECT_DOUBLE_EQ(line.GetLineAngle(), 0);
}

TEST_F(ShapeGeometry, AxisAlignedCornerDragsMoveTheNeighboursAlong)
{
    // The corner opposite the dragged one stays, and each neighbour takes over the one coordinate
    // it shares. With handle 3 at (−20, 60), corner 2 gets x = −20, corner 0 gets y = 60 and
    // corner 3 stays.
    const struct {
        int handle;
        CPoint point;
        Corners corners;
    } cases[] = {
        {1, {120, 70}, {CDoublePoint(120, 70), CDoublePoint(0, 70), CDoublePoint(0, 0), CDoublePoint(120, 0)}},
        {3, {-20, 60}, {CDoublePoint(100, 60), CDoublePoint(-20, 60), CDoublePoint(-20, 0), CDoublePoint(100, 0)}},
        {5, {10, -10}, {CDoublePoint(100, 50), CDoublePoint(10, 50), CDoublePoint(10, -10), CDoublePoint(100, -10)}},
        {7, {90, 5}, {CDoublePoint(90, 50), CDoublePoint(0, 50), CDoublePoint(0, 5), CDoublePoint(90, 5)}},
    };
    for (const auto& c : cases) {
        CBDrawRect& s = Shape(kDrawnDownRight);
        s.MoveHandleTo(c.handle, c.point, view());
        EXPECT_EQ(s.m_ptCorner, c.corners) << c.handle;
    }

    // With the figure's axis upright the neighbours take the other coordinates.
    CBDrawRect& s = Shape(kDrawnDownRight);
    s.Rotate({50, 60}, view());  // c0 (25, 75), c1 (25, −25), c2 (75, −25), c3 (75, 75)
    // Here corner 1 takes the x of corner 0 and corner 3 its y, the reverse of the upright figure.
    // The width along the axis becomes 80 + 25 = 105.
    s.MoveHandleTo(1, {20, 80}, view());
    EXPECT_EQ(s.m_ptCorner, (Corners{CDoublePoint(20, 80), CDoublePoint(20, -25), CDoublePoint(75, -25), CDoublePoint(75, 80)}));
    EXPECT_EQ(s.m_ptCenter, CDoublePoint(47.5, 27.5));
    EXPECT_EQ(s.m_ptRotateHandle, CDoublePoint(47.5, 27.5 + 105 / 4.0));  // a quarter of the new width
}

TEST_F(ShapeGeometry, AxisAlignedSideDragsMoveBothCornersOfTheSide)
{
    // Only the pointer's coordinate across the side counts: y for handles 2 and 6, x for 4 and 8.
    const struct {
        int handle;
        CPoint point;
        Corners corners;
    } cases[] = {
        {2, {50, 70}, {CDoublePoint(100, 70), CDoublePoint(0, 70), CDoublePoint(0, 0), CDoublePoint(100, 0)}},
        {4, {-10, 25}, {CDoublePoint(100, 50), CDoublePoint(-10, 50), CDoublePoint(-10, 0), CDoublePoint(100, 0)}},
        {6, {50, -5}, {CDoublePoint(100, 50), CDoublePoint(0, 50), CDoublePoint(0, -5), CDoublePoint(100, -5)}},
        {8, {110, 25}, {CDoublePoint(110, 50), CDoublePoint(0, 50), CDoublePoint(0, 0), CDoublePoint(110, 0)}},
    };
    for (const auto& c : cases) {
        CBDrawRect& s = Shape(kDrawnDownRight);
        s.MoveHandleTo(c.handle, c.point, view());
        EXPECT_EQ(s.m_ptCorner, c.corners) << c.handle;
    }
}

TEST_F(ShapeGeometry, TurnedDragsKeepTheSidesOnTheirLines)
{
    CBDrawRect& s = Shape(kDrawnDownRight);
    // At 30° no side is level or upright, so the corners have to be found by intersecting sloped
    // lines.
    s.SetAngle(pi / 6);
    // A reference, so the checks below use the slopes as they are after each drag.
    const auto& m = s.m_dSideSlope;
    // Whether `point` lies on the line through `through` with the slope.
    const auto onLine = [](const CDoublePoint& point, const CDoublePoint& through, double slope) {
        return std::fabs((point.y - through.y) - slope * (point.x - through.x)) < 1e-9;
    };

    // Side 2 (corners 0 and 1) moves parallel to itself through the pointer; its corners stay on
    // the lines of sides 3 and 1; corners 2 and 3 stay.
    const Corners before = s.m_ptCorner;
    s.MoveHandleTo(2, {70, 90}, view());
    EXPECT_EQ(s.m_ptCorner[2], before[2]);
    EXPECT_EQ(s.m_ptCorner[3], before[3]);
    EXPECT_TRUE(onLine(s.m_ptCorner[0], {70, 90}, m[0]));
    EXPECT_TRUE(onLine(s.m_ptCorner[1], {70, 90}, m[0]));
    EXPECT_TRUE(onLine(s.m_ptCorner[0], before[3], m[3]));
    EXPECT_TRUE(onLine(s.m_ptCorner[1], before[2], m[1]));
    EXPECT_NEAR(Degrees(s.GetAngle(-1)), 30, 1e-9);

    // Corner 0 goes to the pointer; corner 1 slides along side 1, corner 3 along side 2, and
    // corner 2 stays.
    const Corners beforeCorner = s.m_ptCorner;
    s.MoveHandleTo(1, {130, 40}, view());
    EXPECT_EQ(s.m_ptCorner[0], CDoublePoint(130, 40));
    EXPECT_EQ(s.m_ptCorner[2], beforeCorner[2]);
    EXPECT_TRUE(onLine(s.m_ptCorner[1], {130, 40}, m[0]));
    EXPECT_TRUE(onLine(s.m_ptCorner[1], beforeCorner[1], m[1]));
    EXPECT_TRUE(onLine(s.m_ptCorner[3], {130, 40}, m[3]));
    EXPECT_TRUE(onLine(s.m_ptCorner[3], beforeCorner[3], m[2]));
    EXPECT_NEAR(Degrees(s.GetAngle(-1)), 30, 1e-9);
}

TEST_F(ShapeGeometry, HandlesOtherThanTheFiguresOwnDoNothingOrGoToTheRectangle)
{
    CBDrawRect& s = Shape(kDrawnDownRight);
    s.MoveHandleTo(ShapeHandle::Center, {0, 0}, view());
    // 12 is past the last handle, the rounding one at 11. A drag without effect must not mark the
    // document as modified either.
    s.MoveHandleTo(12, {0, 0}, view());
    EXPECT_EQ(s.m_ptCorner, kUpright);
    EXPECT_FALSE(form.doc.IsModified());
}

TEST_F(ShapeGeometry, RoundingDragsStayInTheFiguresOwnQuarter)
{
    CBDrawRect& s = Shape(kDrawnDownRight, ShapeType::RoundRect);
    s.MoveHandleTo(ShapeHandle::Rounding, {75, 37}, view());  // (25, 12) from the centre
    // The rounding is twice what the handle leaves to the corner: 2 · (50 − 25) = 50 and 2 · (25 −
    // 12) = 26.
    EXPECT_EQ(s.m_sizeRound, CSize(50, 26));
    EXPECT_EQ(s.m_ptRoundHandle, CDoublePoint(75, 37));

    // Left of the centre is outside the quarter of corner 0, so the drag is ignored, not clamped.
    s.MoveHandleTo(ShapeHandle::Rounding, {25, 37}, view());  // the left half
    EXPECT_EQ(s.m_sizeRound, CSize(50, 26));
    EXPECT_EQ(s.m_ptRoundHandle, CDoublePoint(75, 37));

    // Turned a quarter, the quarter lies below and left of the centre.
    s.Rotate({50, 60}, view());
    // Offsets are taken along the figure's own axes, u along its width and v along its height,
    // which gives 2 · (50 − 25) = 50 and 2 · (25 − 10) = 30.
    s.MoveHandleTo(ShapeHandle::Rounding, {40, 50}, view());  // (−10, 25): u 25, v 10
    EXPECT_EQ(s.m_sizeRound, CSize(50, 30));
}

TEST_F(ShapeGeometry, MovingCarriesTheWholeFigureAlong)
{
    CBDrawRect& s = Shape(kDrawnDownRight);
    s.SetAngle(pi / 6);
    const CDoublePoint centre = s.m_ptCenter;
    const double angle = s.GetAngle(-1);
    CRect moved = s.m_rcPosition;
    // The size stays as it is, so the move is a pure shift and has to reach the centre by the same
    // amount.
    moved.OffsetRect(30, -10);
    s.MoveTo(moved, view(), 0, 0, false);
    EXPECT_EQ(s.m_ptCenter, CDoublePoint(centre.x + 30, centre.y - 10));
    EXPECT_DOUBLE_EQ(s.GetAngle(-1), angle);
    EXPECT_EQ(s.m_rcPosition, moved);
}

TEST_F(ShapeGeometry, SetBoundsKeepsTheAngleAndTheStoredOrientation)
{
    CBDrawRect& s = Shape(kDrawnDownRight);
    s.SetAngle(pi / 6);
    const double angle = s.GetAngle(-1);
    // 200 and 100 place the corner of the bounding box, but 80 and 40 are the figure's own width
    // and height. Turned by 30° its box is wider, about 80 · cos 30° + 40 · sin 30° = 89.
    s.SetBounds(200, 100, 80, 40, true);
    EXPECT_NEAR(s.GetAngle(-1), angle, 1e-12);
    EXPECT_EQ(s.GetWidth(), 80);
    EXPECT_EQ(s.GetHeight(), 40);
    const CRect box = s.GetNormalizedPosition();
    EXPECT_EQ(box.TopLeft(), CPoint(200, 100));
    EXPECT_GT(s.m_rcPosition.left, s.m_rcPosition.right);
    EXPECT_TRUE(form.doc.IsModified());

    // A line keeps its length and direction; only its box moves.
    CBDrawRect& line = Shape({50, 60, 10, 20}, ShapeType::Line);
    // The box from (10, 20) to (50, 60) moves to the origin and stays 40 × 40; the size of 5 × 5
    // is ignored. The end at the lower right remains (left, top).
    line.SetBounds(0, 0, 5, 5, false);
    EXPECT_EQ(line.m_rcPosition, CRect(40, 40, 0, 0));
}

TEST_F(ShapeGeometry, ALockedShapeOnlyTurns)
{
    CBDrawRect& s = Shape(kDrawnDownRight);
    // The lock stops every drag, the one of the rotation handle included, as well as moves and new
    // bounds. Only the turn by a number of degrees below gets through.
    s.m_bFixed = true;
    s.MoveHandleTo(1, {150, 80}, view());
    s.MoveHandleTo(ShapeHandle::Rotation, {50, 80}, view());
    s.MoveTo({0, 0, 10, 10}, view(), 0, 0, false);
    s.SetBounds(5, 5, 10, 10, false);
    s.UpdateAspectRatio(1);
    s.MoveHandleKeepAspect(1, {150, 80}, view());
    s.MoveHandleKeepAspect(ShapeHandle::Rotation, {50, 80}, view());
    EXPECT_EQ(s.m_ptCorner, kUpright);
    EXPECT_FALSE(form.doc.IsModified());

    s.RotateBy(90);
    EXPECT_DOUBLE_EQ(Degrees(s.GetAngle(-1)), 90);
}

TEST_F(ShapeGeometry, ALinesSizeFollowsItsEnds)
{
    CBDrawRect& line = Shape({0, 0, 100, 0}, ShapeType::Line);
    // A line has no sides to measure, so its width and height are the extents between its ends.
    line.MoveHandleTo(2, {300, 40}, view());
    EXPECT_EQ(line.m_rcPosition, CRect(0, 0, 300, 40));
    EXPECT_EQ(line.GetWidth(), 300);
    EXPECT_EQ(line.GetHeight(), 40);
    line.MoveTo({-50, 10, 250, 50}, view(), 0, 0, false);
    EXPECT_EQ(line.GetWidth(), 300);
}

TEST_F(ShapeGeometry, HandleCountsByType)
{
    // Indexed by type: a line has its two ends, a figure eight corners and sides plus centre and
    // rotation, the rounded rectangle one more for its rounding, and an untyped shape none.
    const int counts[] = {2, 10, 10, 11, 10, 10, 10, 10, 0};
    for (int type = 0; type <= ShapeType::Unchosen; ++type) {
        // The figure is not recalculated after the type is set, so the count may depend on the
        // type alone.
        CBDrawRect& s = Shape(kDrawnDownRight, ShapeType::Unchosen);
        s.SetShapeType(type);
        EXPECT_EQ(s.GetHandleCount(), counts[type]) << type;
    }
}

TEST_F(ShapeGeometry, HandlesLieOnTheFigureInClientPixels)
{
    form.view().m_nZoomNum = 2;
    form.view().ScrollToPosition({10, 0});
    CBDrawRect& s = Shape({101, 51, 0, 0}, ShapeType::RoundRect);  // centre (50.5, 25.5)
    // Client pixels are twice the document's, less the scroll of 10 in x: corner 0 gives 2 · 101 −
    // 10 = 192. The centre (50.5, 25.5) is rounded to (51, 26) before zooming and gives (92, 52),
    // while the middles of the sides keep their half and give 91 and 51.
    const CPoint expected[] = {
        {192, 102}, {91, 102}, {-10, 102}, {-10, 51}, {-10, 0}, {91, 0}, {192, 0}, {192, 51},  // corners and sides
        {92, 52},   {142, 52}, {162, 72},                                                       // centre, rotation, rounding
    };
    for (int handle = 1; handle <= 11; ++handle) EXPECT_EQ(s.GetHandle(handle), expected[handle - 1]) << handle;

    CBDrawRect& line = Shape({10, 20, 40, 60}, ShapeType::Line);
    EXPECT_EQ(line.GetHandle(1), CPoint(10, 40));
    EXPECT_EQ(line.GetHandle(2), CPoint(70, 120));
    CBDrawRect& fresh = Shape({10, 20, 40, 60}, ShapeType::Unchosen);
    EXPECT_EQ(fresh.GetHandle(5), CPoint(10, 40));
}

TEST_F(ShapeGeometry, CursorsFollowTheTurnAndTheCornerOrder)
{
    // Each 45° of turn moves a handle on to the next of the four resize cursors. At 90° that is
    // two steps, so handle 1 changes from one diagonal to the other and handle 2 from vertical to
    // horizontal.
    const struct {
        int degrees;
        int handle;
        Qt::CursorShape cursor;
    } cases[] = {
        {0, 1, Qt::SizeFDiagCursor}, {0, 2, Qt::SizeVerCursor}, {0, 3, Qt::SizeBDiagCursor}, {0, 4, Qt::SizeHorCursor},
        {0, 8, Qt::SizeHorCursor},
        {-45, 1, Qt::SizeVerCursor},  // corner 0 now straight below the centre
        {-45, 2, Qt::SizeBDiagCursor},
        {90, 1, Qt::SizeBDiagCursor}, {90, 2, Qt::SizeHorCursor},
        {0, ShapeHandle::Center, Qt::SizeAllCursor}, {0, ShapeHandle::Rotation, Qt::OpenHandCursor},
        {0, ShapeHandle::Rounding, Qt::PointingHandCursor},
    };
    for (const auto& c : cases) {
        CBDrawRect& s = Shape(kDrawnDownRight, ShapeType::RoundRect);
        s.RotateBy(c.degrees);
        EXPECT_EQ(s.GetHandleCursor(c.handle), c.cursor) << c.degrees << " handle " << c.handle;
    }

    // Side 2 dragged across side 6 mirrors the figure: the cursors mirror with it.
    CBDrawRect& s = Shape(kDrawnDownRight);
    // The side goes from y = 50 to −20, beyond the upper side at 0. Corner 0 is now the upper
    // right one, so its diagonal flips, while side 2 still moves vertically.
    s.MoveHandleTo(2, {50, -20}, view());
    EXPECT_FALSE(s.IsCornerOrderNormal());
    EXPECT_EQ(s.GetHandleCursor(1), Qt::SizeBDiagCursor);
    EXPECT_EQ(s.GetHandleCursor(2), Qt::SizeVerCursor);

    CBDrawRect& line = Shape({0, 0, 100, 40}, ShapeType::Line);
    EXPECT_EQ(line.GetHandleCursor(1), Qt::CrossCursor);
    EXPECT_EQ(line.GetHandleCursor(2), Qt::CrossCursor);
    // Handles other than a line's two ends get the cursor for moving.
    EXPECT_EQ(line.GetHandleCursor(5), Qt::SizeAllCursor);
}

} // namespace
