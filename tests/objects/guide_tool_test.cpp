/*
 * Plays mouse input through the view with the guide tool active and checks which guides end up
 * selected, moved or deleted. Each test starts with a vertical guide at 100 and a horizontal one
 * at 150, both held by the document. A press picks the guide whose strip it hits or starts a
 * rubber band, moves shift the selected guides along their own axis, and the release ends the drag
 * and may delete a guide dropped on its ruler.
 */
#include "objects/guide_line.h"
#include "objects/obj_tool.h"
#include "tests/objects/mouse_script.h"
#include "tests/objects/tool_fixture.h"

#include <gtest/gtest.h>

namespace {

class GuideTool : public ToolTest {
protected:
    // The current tool is static state of CObjTool, so it is set for every test rather than once.
    GuideTool()
        : vertical(doc.AddGuide(100.0, GuideOrientation::Vertical)), horizontal(doc.AddGuide(150.0, GuideOrientation::Horizontal))
    {
        CObjTool::SetCurrentToolId(ToolId::Guide);
    }
    // Returns a copy in the order of selection, which the comparisons below rely on.
    std::vector<CGuideLine*> Selected() { return view().m_guideSelection; }
    // Compares addresses only and never looks into the guide, so it can be asked about one that
    // has already been deleted.
    bool InDocument(const CGuideLine* guide)
    {
        for (const auto& held : doc.GetGuides())
            if (held.get() == guide) return true;
        return false;
    }
    // A guide pulled out of the vertical ruler at the pointer, as the view starts it.
    CGuideLine* PullOutVertical(CPoint point)
    {
        CGuideLine* guide = doc.AddGuide(point.x, GuideOrientation::Vertical);
        // The press goes straight to the tool, so a script that follows begins with Move. The
        // placing flag is set only after it, and the release clears it again.
        CObjTool::FindTool(ToolId::Guide)->OnLButtonDown(&view(), 0, point, true);
        guide->m_bPlacing = true;
        return guide;
    }
    CGuideLine* vertical;
    CGuideLine* horizontal;
};

TEST_F(GuideTool, PressSelectsAndDragsTheGuide)
{
    Play(view(), {Press({101, 20}), Move({101, 30})});
    EXPECT_EQ(Selected(), std::vector<CGuideLine*>{vertical});
    EXPECT_TRUE(view().IsGuideDragged());
    EXPECT_EQ(view().cursor().shape(), Qt::SplitHCursor);
    // Continues the drag left open above. The pointer goes from 101 to 141, so the guide goes from
    // 100 to 140 and stays one unit beside it; the vertical travel has no effect.
    Play(view(), {Move({131, 60}), Move({141, 90}), Release({141, 90})});
    EXPECT_EQ(vertical->GetPos(), 140.0);
    EXPECT_EQ(horizontal->GetPos(), 150.0);
    EXPECT_FALSE(view().IsGuideDragged());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(CObjTool::GetDragState().mode, DragMode::None);
}

TEST_F(GuideTool, CtrlAddsAndSelectedGuidesMoveTogether)
{
    // The first click selects without moving. The Ctrl press then adds the horizontal guide, and
    // the shared step of (10, 10) moves each guide by the part along its own axis.
    Play(view(), {Press({101, 20}), Release({101, 20}), Press({250, 151}, Qt::ControlModifier), Move({260, 161}, Qt::ControlModifier),
                  Release({260, 161}, Qt::ControlModifier)});
    EXPECT_EQ(Selected(), (std::vector<CGuideLine*>{vertical, horizontal}));
    EXPECT_EQ(vertical->GetPos(), 110.0);
    EXPECT_EQ(horizontal->GetPos(), 160.0);
    Play(view(), {Press({300, 250}), Release({300, 250})});
    EXPECT_TRUE(Selected().empty());
}

TEST_F(GuideTool, RubberBandSelectsTheGuidesItMeets)
{
    Drag(view(), {90, 10}, {120, 60});
    EXPECT_EQ(Selected(), std::vector<CGuideLine*>{vertical});
    Drag(view(), {300, 140}, {320, 148}, Qt::ControlModifier);  // ends where the strip begins
    EXPECT_EQ(Selected(), std::vector<CGuideLine*>{vertical});
    // The horizontal strip covers 148 to 151 and the band's bottom is exclusive: ending at 149 it
    // includes row 148, one row more than before.
    Drag(view(), {300, 140}, {320, 149}, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<CGuideLine*>{vertical, horizontal}));
    EXPECT_EQ(vertical->GetPos(), 100.0);
}

TEST_F(GuideTool, AGuideDroppedOnItsRulerIsDeletedWhileTheRulersShow)
{
    // Deletion needs all three: the rulers showing, the guide selected alone, and the drop on its
    // own ruler, above the view for a horizontal guide and left of it for a vertical one.
    const struct {
        bool vertical;
        bool rulersShown;
        bool both;
        CPoint drop;
        bool deleted;
    } cases[] = {
        {false, true, false, {250, -5}, true},
        {false, false, false, {250, -5}, false},
        {false, true, true, {250, -5}, false},
        {false, true, false, {-5, 40}, false},
        {true, true, false, {-5, 40}, true},
        {true, true, false, {120, -5}, false},  // above the view is not the vertical ruler
    };
    for (const auto& test : cases) {
        CGuideLine* guide = doc.AddGuide(test.vertical ? 300.0 : 250.0, test.vertical ? GuideOrientation::Vertical : GuideOrientation::Horizontal);
        doc.SetRulerShown(test.rulersShown);
        view().SelectGuide(nullptr, false);
        // Preselects one of the fixture's guides; the Ctrl press in the script then adds the
        // tested guide instead of replacing it.
        if (test.both) view().SelectGuide(test.vertical ? horizontal : vertical, true);
        const CPoint grip = test.vertical ? CPoint(301, 40) : CPoint(200, 251);
        Play(view(), {Press(grip, test.both ? Qt::ControlModifier : Qt::NoModifier), Move(test.drop), Release(test.drop)});
        EXPECT_EQ(!InDocument(guide), test.deleted) << "drop at " << test.drop.x << ", " << test.drop.y;
        if (test.deleted) {
            EXPECT_TRUE(Selected().empty());
        } else {
            // The selection holds plain pointers, so it is emptied before the guide is removed.
            // Removing it keeps the next case from hitting a leftover guide at the same place.
            view().SelectGuide(nullptr, false);
            doc.RemoveGuide(guide);
        }
    }
}

TEST_F(GuideTool, LockedGuidesStayButAGuideBeingPlacedMoves)
{
    doc.SetGuidesLocked(true);
    Drag(view(), {101, 20}, {131, 20});
    EXPECT_EQ(vertical->GetPos(), 100.0);

    // The lock is still on here; the new guide moves by 30 to 230 only because it is being placed.
    CGuideLine* placed = PullOutVertical({200, 50});
    Play(view(), {Move({230, 60}), Release({230, 60})});
    EXPECT_EQ(placed->GetPos(), 230.0);
    EXPECT_FALSE(placed->m_bPlacing);
    EXPECT_TRUE(InDocument(placed));
}

TEST_F(GuideTool, AGuidePulledOutAndDroppedBackOnItsRulerIsGone)
{
    doc.SetRulerShown(true);
    CGuideLine* placed = PullOutVertical({200, 50});
    Play(view(), {Move({10, 50}), Move({-3, 50}), Release({-3, 50})});
    EXPECT_FALSE(InDocument(placed));
    EXPECT_TRUE(Selected().empty());
    // The two guides left are the fixture's own.
    EXPECT_EQ(doc.GetGuides().size(), 2u);
}

// A move that would leave the page is dropped; the guide then lags behind the pointer.
TEST_F(GuideTool, AGuideDoesNotLeaveThePage)
{
    // Moving to -1 asks for 100 - 102 = -2 and is dropped, but the pointer position is still taken
    // over. The next step is therefore 9 - (-1) = 10, giving 110.
    Play(view(), {Press({101, 20}), Move({-1, 20}), Move({9, 20}), Release({9, 20})});
    EXPECT_EQ(vertical->GetPos(), 110.0);
}

TEST_F(GuideTool, HoverShowsTheCursorOfTheSelectedGuide)
{
    view().SelectGuide(horizontal, false);
    // No button is down. Row 149 lies in the selected guide's strip, 148 to 151, and row 200
    // outside it.
    Play(view(), {Move({250, 149})});
    EXPECT_EQ(view().cursor().shape(), Qt::SplitVCursor);
    Play(view(), {Move({250, 200})});
    EXPECT_EQ(view().cursor().shape(), GuideCursor(GuideHit::None));
}

} // namespace
