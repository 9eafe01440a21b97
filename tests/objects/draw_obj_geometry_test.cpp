/*
 * Pins the geometry of a drawing object: hit tests, the eight handles, moving and resizing,
 * scrolling a point into sight and the ratio kept during a drag. Objects may be stored with their
 * corners turned over, and many cases check which results follow the stored corners and which the
 * normalised rectangle. Positions are in document units, while handles are in client pixels that
 * depend on the view's zoom and scroll position. A second fixture draws the selection marks and
 * the drag outline into an image and counts dark pixels.
 */
#include "objects/draw_obj.h"
#include "platform/cdc.h"
#include "tests/support/form_fixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class DrawObjGeometry : public ::testing::Test {
protected:
    // Each call replaces the object, so a reference from an earlier call is no longer valid. The
    // document is set because GetHandle takes no view and still answers in the pixels of the
    // form's view.
    CDrawObj& Place(const CRect& position)
    {
        object = std::make_unique<CDrawObj>();
        object->m_pDocument = &form.doc;
        object->m_rcPosition = position;
        return *object;
    }
    FormFixture form;
    // Declared after the form, so it is destroyed first, while the document it points to still
    // exists.
    std::unique_ptr<CDrawObj> object;
};

TEST_F(DrawObjGeometry, BodyHitTestWidensThinObjects)
{
    // Right and bottom edges are outside, as usual for a CRect. A thin side is widened by 2 at
    // both ends: 10 to 10 becomes 8 up to but not including 12, and 10 to 11 becomes 8 up to 13.
    const struct {
        CRect position;
        CPoint point;
        int hit;
    } cases[] = {
        {{10, 10, 20, 20}, {10, 10}, 1},
        {{10, 10, 20, 20}, {19, 19}, 1},
        {{10, 10, 20, 20}, {20, 15}, 0},
        {{10, 10, 20, 20}, {15, 20}, 0},
        {{20, 20, 10, 10}, {10, 10}, 1},  // stored turned over
        // Zero width: from 2 left of the line to 1 right of it.
        {{10, 0, 10, 50}, {7, 25}, 0},
        {{10, 0, 10, 50}, {8, 25}, 1},
        {{10, 0, 10, 50}, {11, 25}, 1},
        {{10, 0, 10, 50}, {12, 25}, 0},
        // One pixel high: from 2 above to 2 below its row.
        {{0, 10, 50, 11}, {25, 7}, 0},
        {{0, 10, 50, 11}, {25, 8}, 1},
        {{0, 10, 50, 11}, {25, 12}, 1},
        {{0, 10, 50, 11}, {25, 13}, 0},
    };
    for (const auto& c : cases) {
        Place(c.position);
        EXPECT_EQ(object->HitTest(c.point, &form.view(), false), c.hit) << c.point.x << "," << c.point.y;
        // An area of one unit at the point has to agree with the hit test, widening included.
        EXPECT_EQ(object->Intersects(CRect(c.point, CSize(1, 1))), c.hit == 1);
    }
}

TEST_F(DrawObjGeometry, HandlesFollowTheStoredCornersInClientPixels)
{
    // A client coordinate is the document coordinate times 2 minus 5, so x 10 becomes 15 and y 60
    // becomes 115.
    form.view().m_nZoomNum = 2;
    form.view().ScrollToPosition({5, 5});
    Place({10, 20, 30, 60});  // client (15, 35) - (55, 115)
    const CPoint expected[] = {{15, 35}, {35, 35}, {55, 35}, {55, 75}, {55, 115}, {35, 115}, {15, 115}, {15, 75}};
    for (int handle = 1; handle <= 8; ++handle) EXPECT_EQ(object->GetHandle(handle), expected[handle - 1]) << handle;
    // Number 0 is no handle of its own and is answered like handle 1.
    EXPECT_EQ(object->GetHandle(0), CPoint(15, 35));
    // The square reaches 3 pixels to each side of the handle at (55, 115), whatever the zoom.
    EXPECT_EQ(object->GetHandleRect(5, &form.view()), CRect(52, 112, 58, 118));

    // Turned over by a drag, handle 1 stays on the stored left and top.
    object->m_rcPosition = {30, 60, 10, 20};
    EXPECT_EQ(object->GetHandle(1), CPoint(55, 115));
}

TEST_F(DrawObjGeometry, SelectedObjectsAreHitOnlyOnTheirHandles)
{
    Place({10, 20, 30, 60});
    // Handle 1 at (10, 20) covers 7 to 12 across and 17 to 22 down, so (7, 17) hits it and (13,
    // 23) does not. A point in the body gives 0 once the object is selected.
    const struct {
        CPoint point;
        int handle;
    } cases[] = {{{20, 40}, 0}, {{10, 20}, 1}, {{7, 17}, 1}, {{13, 23}, 0}, {{20, 22}, 2}, {{32, 62}, 5}, {{8, 40}, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(object->HitTest(c.point, &form.view(), true), c.handle) << c.point.x << "," << c.point.y;
}

TEST_F(DrawObjGeometry, MoveHandleToMovesTheEdgesOfTheHandle)
{
    // Corner handles move two edges and side handles one, ignoring the other coordinate of the
    // point. Numbers outside 1 to 8 act as handle 1.
    const struct {
        int handle;
        CRect moved;
    } cases[] = {
        {1, {100, 200, 30, 60}}, {2, {10, 200, 30, 60}}, {3, {10, 200, 100, 60}}, {4, {10, 20, 100, 60}},
        {5, {10, 20, 100, 200}}, {6, {10, 20, 30, 200}}, {7, {100, 20, 30, 200}}, {8, {100, 20, 30, 60}},
        {0, {100, 200, 30, 60}}, {12, {100, 200, 30, 60}},
    };
    for (const auto& c : cases) {
        Place({10, 20, 30, 60});
        object->MoveHandleTo(c.handle, {100, 200}, &form.view());
        EXPECT_EQ(object->m_rcPosition, c.moved) << c.handle;
    }
    // Past the opposite corner the rectangle is stored turned over; size and hit test normalise.
    EXPECT_EQ(object->GetWidth(), 70);
    // The last case left (100, 200, 30, 60), hence 100 - 30 = 70 and 200 - 60 = 140.
    EXPECT_EQ(object->GetHeight(), 140);
    EXPECT_EQ(object->HitTest({50, 100}, &form.view(), false), 1);
}

TEST_F(DrawObjGeometry, MoveToMarksTheDocumentOnlyForARealMove)
{
    Place({10, 20, 30, 60});
    object->MoveTo({10, 20, 30, 60}, &form.view(), 0, 0, true);
    EXPECT_FALSE(form.doc.IsModified());

    // A fixed object refuses all three ways of changing its rectangle, and a refused change must
    // not mark the document either.
    object->m_bFixed = true;
    object->MoveTo({0, 0, 5, 5}, &form.view(), 0, 0, true);
    object->SetBounds(0, 0, 5, 5, true);
    object->MoveHandleTo(5, {90, 90}, &form.view());
    EXPECT_EQ(object->m_rcPosition, CRect(10, 20, 30, 60));
    EXPECT_FALSE(form.doc.IsModified());

    object->m_bFixed = false;
    // Cleared by hand to show that a real move switches it on again.
    object->m_bInvalidateOldArea = false;
    object->MoveTo({0, 0, 5, 5}, &form.view(), 0, 0, true);
    EXPECT_EQ(object->m_rcPosition, CRect(0, 0, 5, 5));
    EXPECT_TRUE(object->m_bInvalidateOldArea);
    EXPECT_TRUE(form.doc.IsModified());
}

TEST_F(DrawObjGeometry, MoveToScrollsToKeepThePointInSight)
{
    // Client 200 x 100, image 500 x 500.
    const struct {
        CPoint start;
        CSize total;
        int zoomNum;
        CPoint point;
        CPoint scrolled;
    } cases[] = {
        {{0, 0}, {1000, 1000}, 1, {250, 50}, {50, 0}},
        {{0, 0}, {500, 500}, 1, {800, 50}, {0, 0}},        // past the image: stays
        {{0, 0}, {150, 1000}, 1, {250, 50}, {0, 0}},       // nothing to scroll
        {{0, 0}, {1000, 1000}, 2, {150, 100}, {100, 100}},
        // At 200 % the point is compared with the scroll range, not with the image's size.
        {{0, 0}, {1000, 1000}, 2, {400, 20}, {600, 0}},
        {{0, 0}, {1000, 1000}, 2, {501, 20}, {0, 0}},
        {{80, 80}, {1000, 1000}, 1, {30, 40}, {30, 40}},
        {{80, 80}, {1000, 1000}, 1, {-5, -5}, {80, 80}},   // never to a negative position
    };
    // The point is scaled by the zoom and compared with the visible part. Beyond the right or
    // bottom edge the view scrolls until the point lies on that edge: 150 at zoom 2 is 300, less
    // the client width of 200 gives 100. Before the left or top edge the point itself becomes the
    // new position. In the case of 501, the scaled 1002 exceeds the range of 1000 and nothing
    // scrolls.
    for (const auto& c : cases) {
        form.view().ScrollToPosition(c.start);
        form.view().SetScrollSizes(c.total);
        form.view().m_nZoomNum = c.zoomNum;
        Place({10, 10, 20, 20});
        // The rectangle shifts by one unit so that this is a real move; the scrolling follows the
        // point passed, not the rectangle.
        object->MoveTo({11, 10, 21, 20}, &form.view(), c.point.x, c.point.y, true);
        EXPECT_EQ(form.view().GetScrollPosition(), c.scrolled) << c.point.x << "," << c.point.y;
    }
}

TEST_F(DrawObjGeometry, SetBoundsKeepsTheStoredOrientation)
{
    // The new bounds run from (5, 6) to (45, 56). Each axis keeps its own direction, so an object
    // turned over in one axis swaps only that pair of edges.
    const struct {
        CRect position;
        CRect bounded;
    } cases[] = {
        {{10, 20, 30, 60}, {5, 6, 45, 56}},
        {{30, 60, 10, 20}, {45, 56, 5, 6}},
        {{30, 20, 10, 60}, {45, 6, 5, 56}},
    };
    for (const auto& c : cases) {
        Place(c.position);
        object->SetBounds(5, 6, 40, 50, false);
        EXPECT_EQ(object->m_rcPosition, c.bounded);
    }
}

TEST_F(DrawObjGeometry, HandleCursorsMirrorForAnObjectTurnedInOneAxis)
{
    const struct {
        CRect position;
        Qt::CursorShape handle1;
        Qt::CursorShape handle2;
    } cases[] = {
        {{10, 20, 30, 60}, Qt::SizeFDiagCursor, Qt::SizeVerCursor},
        {{30, 60, 10, 20}, Qt::SizeFDiagCursor, Qt::SizeVerCursor},  // turned in both axes: clockwise still
        {{30, 20, 10, 60}, Qt::SizeBDiagCursor, Qt::SizeVerCursor},  // handles 1 and 7, 2 and 6 swap
        {{10, 60, 30, 20}, Qt::SizeBDiagCursor, Qt::SizeVerCursor},
    };
    for (const auto& c : cases) {
        Place(c.position);
        EXPECT_EQ(object->GetHandleCursor(1), c.handle1);
        EXPECT_EQ(object->GetHandleCursor(2), c.handle2);
        EXPECT_EQ(object->GetHandleCursor(4), Qt::SizeHorCursor);
        // The corners run clockwise when neither axis or both are turned over; a single turned
        // axis reverses them and with them the diagonal cursors.
        EXPECT_EQ(object->IsCornerOrderNormal(), c.handle1 == Qt::SizeFDiagCursor);
    }
}

TEST_F(DrawObjGeometry, KeepAspectMovesCornersOntoTheRatioAndSidesSymmetrically)
{
    Place({0, 0, 200, 100});
    // The ratio has to be taken before the drag, because a new object starts with 1.0 and would be
    // drawn square.
    object->UpdateAspectRatio(5);
    object->MoveHandleKeepAspect(5, {300, 120}, &form.view());
    // Width 300 asks for a height of 150 at 2 to 1, and height 120 for a width of only 240; the
    // larger rectangle wins.
    EXPECT_EQ(object->m_rcPosition, CRect(0, 0, 300, 150));

    Place({0, 0, 200, 100});
    object->UpdateAspectRatio(2);
    object->MoveHandleKeepAspect(2, {100, 20}, &form.view());
    // The top moves down to 20, leaving a height of 80 and so a width of 160. The 40 units lost
    // are split evenly, 20 from each side.
    EXPECT_EQ(object->m_rcPosition, CRect(20, 20, 180, 100));
}

TEST_F(DrawObjGeometry, AFlatRectangleKeepsTheLastRatioSoNoDragDividesByZero)
{
    Place({0, 50, 200, 50});
    object->UpdateAspectRatio(5);
    EXPECT_DOUBLE_EQ(object->m_dAspectRatio, 1.0);
    object->MoveHandleKeepAspect(5, {300, 120}, &form.view());
    // With the ratio still 1.0, the width of 300 gives a height of 300, counted from the top at
    // 50.
    EXPECT_EQ(object->m_rcPosition, CRect(0, 50, 300, 350));
}

TEST_F(DrawObjGeometry, DragOriginNeedsABackgroundImage)
{
    Place({30, 60, 10, 20});
    object->SetDragOrigin(true);
    EXPECT_TRUE(object->IsDragging());
    // The origin is the normalised top left corner, although the object is stored turned over.
    EXPECT_EQ(object->m_ptDragOrigin, CPoint(10, 20));
    object->SetDragOrigin(false);
    EXPECT_FALSE(object->IsDragging());

    CCorvaneDoc empty;
    object->m_pDocument = &empty;
    object->SetDragOrigin(true);
    EXPECT_FALSE(object->IsDragging());
}

} // namespace

namespace {

class DrawObjMarks : public DrawObjGeometry {
protected:
    // The image is filled because QImage leaves the pixels of a new image uninitialised.
    DrawObjMarks() : image(80, 80, QImage::Format_RGB32) { image.fill(Qt::white); }
    int DarkPixelsOnRow(int y, int from, int to) const
    {
        int dark = 0;
        for (int x = from; x < to; ++x) dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    }
    QImage image;
};

TEST_F(DrawObjMarks, SelectionMarksAreHandleSquaresWithTheCurrentPenAndBrush)
{
    Place({10, 20, 30, 60});
    {
        CDC dc(image);
        // State 0 stands for an unselected object and draws no marks.
        object->DrawTracker(dc, 0);
    }
    EXPECT_EQ(DarkPixelsOnRow(17, 0, 80), 0);
    {
        CDC dc(image);
        object->DrawTracker(dc, 1);
    }
    // The squares of handles 1, 2 and 3 on the row of their top edges, 6 pixels wide each.
    EXPECT_EQ(DarkPixelsOnRow(17, 0, 80), 18);
    // The centre of handle 1 stays white: the square is filled with the context's own brush, which
    // is white here.
    EXPECT_EQ(image.pixel(10, 20), qRgb(255, 255, 255));
}

TEST_F(DrawObjMarks, TheDragOutlineRunsAlongTheNormalisedRectangle)
{
    Place({50, 60, 10, 20});
    {
        CDC dc(image);
        object->DrawDragOutline(dc);
    }
    // Only the presence of dark pixels on the top edge is asked for, so the test does not depend
    // on the pattern of the line.
    EXPECT_GT(DarkPixelsOnRow(20, 10, 50), 0);
    EXPECT_EQ(DarkPixelsOnRow(19, 0, 80), 0);
    // The null brush leaves the inside alone.
    EXPECT_EQ(DarkPixelsOnRow(40, 12, 48), 0);
}

} // namespace
