#include "objects/draw_rect.h"
#include "objects/guide_line.h"
#include "objects/obj_tool.h"
#include "tests/support/form_fixture.h"
#include "tests/support/geometry_printer.h"

#include <gtest/gtest.h>

namespace {

// Grid step 10 at zoom 1 on a 500 x 500 form.
struct SnapForm : FormFixture {
    SnapForm(bool grid, bool guides)
    {
        doc.SetSnapToGrid(grid);
        doc.SetSnapToGuides(guides);
    }
    // A move of the selection by `by` from where the drag has got to.
    CPoint Move(CDrawObj& object, CPoint from, CSize by)
    {
        view().Select(&object, false);
        view().ScrollToPosition({0, 0});
        TrackFrom(from);
        return view().SnapRect(from + CPoint(by.cx, by.cy), by);
    }
    // The tools keep the drag's last place in client pixels; zoom 1 and no scrolling make them
    // document pixels.
    static void TrackFrom(CPoint point) { const_cast<ToolDragState&>(CObjTool::GetDragState()).previousPoint = point; }
};

TEST(Snapping, ACreationPointGoesToTheNearestGridLineUnlessTheGridIsTooDense)
{
    SnapForm form(true, false);
    const struct {
        int zoomDenom;
        CPoint point, snapped;
    } cases[] = {
        {1, {13, 26}, {10, 30}}, {1, {15, 15}, {20, 20}}, {1, {-14, 3}, {0, 0}}, {4, {13, 26}, {13, 26}},
    };
    for (const auto& c : cases) {
        form.view().m_nZoomDenom = c.zoomDenom;
        EXPECT_EQ(form.view().SnapPoint(c.point), c.snapped) << c.point.x << "," << c.point.y;
    }

    // A guide nearer than the grid line wins; at zoom 1/4 not even a guide moves the point.
    form.doc.SetSnapToGuides(true);
    form.doc.AddGuide(12, GuideOrientation::Vertical);
    form.view().m_nZoomDenom = 1;
    EXPECT_EQ(form.view().SnapPoint({13, 26}), CPoint(12, 30));
    form.view().m_nZoomDenom = 4;
    EXPECT_EQ(form.view().SnapPoint({13, 26}), CPoint(13, 26));
}

TEST(Snapping, AMovedSelectionSnapsOnlyTheWayItMoves)
{
    SnapForm form(true, false);
    CDrawRect object(CRect(5, 28, 45, 48), &form.doc);
    // Right by 3 from a left edge at 5: the edge lands on 10, two further than the mouse took it.
    EXPECT_EQ(form.Move(object, {100, 100}, {3, 0}), CPoint(105, 100));
    // Left by 3 from 12: 10 lies against the movement, so the point stays where the drag was.
    object.SetPositionRect(12, 28, 52, 48);
    EXPECT_EQ(form.Move(object, {100, 100}, {-3, 0}), CPoint(100, 100));
}

TEST(Snapping, AGuideNearTheMovedEdgeWinsWhenItIsNearerThanTheGrid)
{
    SnapForm form(true, true);
    // A top at 28 moved down by 3 to 31: the grid line 30 lies behind, the guide at 33 ahead.
    form.doc.AddGuide(33, GuideOrientation::Horizontal);
    CDrawRect object(CRect(0, 28, 40, 48), &form.doc);
    EXPECT_EQ(form.Move(object, {100, 100}, {0, 3}).y - 100, 5);

    // From 24 to 27: the grid line 30 is nearer than the guide at 31.
    form.doc.AddGuide(31, GuideOrientation::Horizontal);
    object.SetPositionRect(0, 24, 40, 44);
    EXPECT_EQ(form.Move(object, {100, 100}, {0, 3}).y - 100, 6);

    // Without the grid the selection moves freely away from guides.
    form.doc.SetSnapToGrid(false);
    object.SetPositionRect(0, 200, 40, 220);
    EXPECT_EQ(form.Move(object, {100, 100}, {0, 3}), CPoint(100, 103));
}

TEST(Snapping, NothingSnapsWithBothSwitchesOff)
{
    SnapForm form(false, false);
    CDrawRect object(CRect(5, 5, 45, 45), &form.doc);
    form.view().Select(&object, false);
    EXPECT_EQ(form.view().SnapPoint({13, 26}), CPoint(13, 26));
    EXPECT_EQ(form.view().SnapRect({13, 26}, {3, 3}), CPoint(13, 26));
    EXPECT_EQ(form.view().SnapResizeRect({13, 26}, {3, 3}, 5), CPoint(13, 26));
}

TEST(Snapping, AResizeHandleSnapsToTheGridFromItsOwnPlace)
{
    SnapForm form(true, false);
    CDrawRect object(CRect(10, 10, 47, 47), &form.doc);
    form.view().Select(&object, false);
    SnapForm::TrackFrom({47, 47});
    // Handle 5, the bottom right corner, dragged by (2, 2) from 47 reaches 49 and goes on to 50.
    EXPECT_EQ(form.view().SnapResizeRect({49, 49}, {2, 2}, 5), CPoint(50, 50));
    // Not a handle: the point as it is.
    EXPECT_EQ(form.view().SnapResizeRect({49, 49}, {2, 2}, 10), CPoint(49, 49));
}

} // namespace
