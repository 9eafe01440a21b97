/*
 * Plays mouse and Shift input on the form view and checks what the selection tool does with it:
 * selecting, rubber-banding, moving, resizing, dragging dividers and opening the editor or the
 * property sheet. A drag that changes objects leaves a pending step on each that records one; the
 * release turns these into steps and names the objects in one undo group in the document. Tests
 * look at the objects' rectangles, their step stacks, the document's groups and the view's painted
 * pixels.
 */
#include "objects/obj_tool.h"
#include "objects/object_undo_steps.h"
#include "objects/recog_obj.h"
#include "res/command_ids.h"
#include "platform/message_box.h"
#include "res/string_table.h"
#include "tests/objects/mouse_script.h"
#include "tests/objects/tool_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

constexpr unsigned IDS_UNDO_MOVE = 61675;
constexpr unsigned IDS_UNDO_RESIZE = 61682;

// Gives each test three boxes set apart from one another, so a point picks one of them or none.
class SelectionTool : public ToolTest {
protected:
    SelectionTool() : a(AddBox({40, 40, 100, 80})), b(AddBox({200, 40, 260, 80})), c(AddBox({40, 150, 100, 200})) {}
    void Click(CPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Play(view(), {Press(point, modifiers), Release(point, modifiers)});
    }
    // References are initialised in declaration order, so a, b and c are added in that order.
    PaintedBox& a;
    PaintedBox& b;
    PaintedBox& c;
};

TEST_F(SelectionTool, ClicksSelectAndCtrlAdds)
{
    const struct {
        std::vector<std::pair<CPoint, Qt::KeyboardModifiers>> clicks;
        // Ctrl on an empty spot leaves the selection alone; a plain click there clears it.
        std::vector<int> selected;  // 0 a, 1 b, 2 c
    } cases[] = {
        {{{{70, 60}, Qt::NoModifier}}, {0}},
        {{{{70, 60}, Qt::NoModifier}, {{230, 60}, Qt::NoModifier}}, {1}},
        {{{{70, 60}, Qt::NoModifier}, {{230, 60}, Qt::ControlModifier}}, {0, 1}},
        {{{{70, 60}, Qt::NoModifier}, {{230, 60}, Qt::ControlModifier}, {{70, 170}, Qt::ControlModifier}}, {0, 1, 2}},
        {{{{70, 60}, Qt::NoModifier}, {{300, 250}, Qt::ControlModifier}}, {0}},
        {{{{70, 60}, Qt::NoModifier}, {{300, 250}, Qt::NoModifier}}, {}},
        // Ctrl on a selected object keeps the selection as it is.
        {{{{70, 60}, Qt::NoModifier}, {{230, 60}, Qt::ControlModifier}, {{70, 60}, Qt::ControlModifier}}, {0, 1}},
    };
    CDrawObj* const objects[] = {&a, &b, &c};
    for (const auto& test : cases) {
        // Each case starts with nothing selected, as the boxes and view are shared by the whole
        // table.
        view().Select(nullptr, false);
        for (const auto& [point, modifiers] : test.clicks) Click(point, modifiers);
        std::vector<CDrawObj*> expected;
        for (int index : test.selected) expected.push_back(objects[index]);
        EXPECT_EQ(Selection(), expected) << "after " << test.clicks.size() << " clicks";
    }
    // A press and release on one point must leave no undo group behind.
    EXPECT_TRUE(doc.GetUndoGroups().empty());
    EXPECT_EQ(a.m_rcPosition, CRect(40, 40, 100, 80));
    // A click moved nothing, so the next move repaints where the object was.
    EXPECT_TRUE(a.m_bInvalidateOldArea);
    EXPECT_FALSE(a.IsDragging());
}

TEST_F(SelectionTool, RubberBandSelectsWhatItMeets)
{
    // The band encloses a, at (40, 40)-(100, 80), and ends short of b, which begins at x = 200.
    Drag(view(), {20, 20}, {120, 100});
    EXPECT_EQ(Selection(), std::vector<CDrawObj*>{&a});
    // Drawn from the bottom right up; meeting b's corner is enough.
    Drag(view(), {205, 90}, {30, 30});
    EXPECT_EQ(Selection(), (std::vector<CDrawObj*>{&a, &b}));
    // Covers c's corner at (40, 150); Ctrl adds c to the two already selected.
    Drag(view(), {30, 140}, {50, 160}, Qt::ControlModifier);
    EXPECT_EQ(Selection(), (std::vector<CDrawObj*>{&a, &b, &c}));
    EXPECT_EQ(CObjTool::GetDragState().mode, DragMode::None);
}

TEST_F(SelectionTool, MoveRecordsOneGroupOnlyWhenTheTravelReachesOneUnit)
{
    const struct {
        int zoomNum;
        CPoint from;
        CPoint to;
        CRect moved;
        bool recorded;
    } cases[] = {
        {1, {70, 60}, {100, 70}, {70, 50, 130, 90}, true},
        {2, {100, 100}, {160, 120}, {70, 50, 130, 90}, true},  // 200 %: half the pixels
        {4, {200, 200}, {201, 200}, {40, 40, 100, 80}, false}, // a quarter unit: nothing to undo
        {4, {200, 200}, {202, 200}, {41, 40, 101, 80}, true},  // half a unit rounds to one
    };
    for (const auto& test : cases) {
        // Earlier cases move the box, so it goes back to its start before the next drag.
        a.m_rcPosition = {40, 40, 100, 80};
        view().m_nZoomNum = test.zoomNum;
        // Groups pile up across the cases, so each one is checked against the count before its
        // drag.
        const std::size_t groups = doc.GetUndoGroups().size();
        // No click comes first: the press selects the box and starts the move in one gesture. At
        // zoom 4, pixel 200 is unit 50, inside the box.
        Drag(view(), test.from, test.to);
        EXPECT_EQ(a.m_rcPosition, test.moved) << "zoom " << test.zoomNum;
        // Gone in both outcomes: turned into an undo step, or dropped when the box did not travel
        // a whole unit.
        EXPECT_EQ(a.GetPendingStep(), nullptr);
        ASSERT_EQ(doc.GetUndoGroups().size(), groups + (test.recorded ? 1 : 0));
        if (test.recorded) {
            EXPECT_EQ(doc.GetUndoGroups().front(), CUndoGroup{&a});
            EXPECT_EQ(a.PeekUndoStep()->GetUndoText(), res::LoadString(IDS_UNDO_MOVE));
        }
    }
}

TEST_F(SelectionTool, CtrlPressOnASelectedObjectMovesTheWholeSelection)
{
    Click({70, 60});
    Click({230, 60}, Qt::ControlModifier);
    Drag(view(), {70, 60}, {90, 70}, Qt::ControlModifier);
    EXPECT_EQ(a.m_rcPosition, CRect(60, 50, 120, 90));
    EXPECT_EQ(b.m_rcPosition, CRect(220, 50, 280, 90));
    ASSERT_EQ(doc.GetUndoGroups().size(), 1u);
    EXPECT_EQ(doc.GetUndoGroups().front(), (CUndoGroup{&a, &b}));
}

TEST_F(SelectionTool, EachHandleResizesItsEdges)
{
    const struct {
        CPoint handle;
        CRect resized;
    } cases[] = {
        {{40, 40}, {50, 46, 100, 80}},  {{70, 40}, {40, 46, 100, 80}},  {{100, 40}, {40, 46, 110, 80}},
        {{100, 60}, {40, 40, 110, 80}}, {{100, 80}, {40, 40, 110, 86}}, {{70, 80}, {40, 40, 100, 86}},
        {{40, 80}, {50, 40, 100, 86}},  {{40, 60}, {50, 40, 100, 80}},
    };
    Click({70, 60});
    for (const auto& test : cases) {
        a.m_rcPosition = {40, 40, 100, 80};
        // A corner follows both offsets, an edge's middle just its own axis: (70, 40) dragged by
        // (10, 6) moves the top to 46 and leaves the sides.
        Drag(view(), test.handle, test.handle + CSize(10, 6));
        EXPECT_EQ(a.m_rcPosition, test.resized) << "handle at " << test.handle.x << ", " << test.handle.y;
        EXPECT_EQ(view().m_nDragKind, DragKind::Resize);
        EXPECT_EQ(a.PeekUndoStep()->GetUndoText(), res::LoadString(IDS_UNDO_RESIZE));
    }
    EXPECT_EQ(doc.GetUndoGroups().size(), std::size(cases));
    EXPECT_EQ(Selection(), std::vector<CDrawObj*>{&a});
}

TEST_F(SelectionTool, ShiftLocksTheMoveToOneAxisAndCountsEveryMoveOnce)
{
    a.m_rcPosition = {40, 40, 60, 60};
    // No Release is played until the end, so the Play calls that follow are parts of one drag.
    Play(view(), {Press({50, 50}), Move({80, 55})});
    EXPECT_EQ(a.m_rcPosition.TopLeft(), CPoint(70, 45));
    // Mostly horizontal so far: Shift puts the object back on its original row.
    Play(view(), {ShiftDown()});
    EXPECT_EQ(a.m_rcPosition.TopLeft(), CPoint(70, 40));
    // At (95, 120) the pointer is 45 right and 70 down from the press, yet the object keeps its
    // row with x = 40 + 45; the change to the column comes with the next move.
    Play(view(), {Move({90, 60}, Qt::ShiftModifier), Move({95, 120}, Qt::ShiftModifier)});
    EXPECT_EQ(a.m_rcPosition.TopLeft(), CPoint(85, 40));
    // Now mostly vertical: the object takes its original column, 75 units below its origin.
    Play(view(), {Move({96, 125}, Qt::ShiftModifier)});
    EXPECT_EQ(a.m_rcPosition, CRect(40, 115, 60, 135));
    // Without Shift it goes where the pointer took it.
    Play(view(), {ShiftUp()});
    // 40 + 46 across and 40 + 75 down: the travel held back by the lock was still being counted.
    EXPECT_EQ(a.m_rcPosition, CRect(86, 115, 106, 135));
    Play(view(), {Release({96, 125})});
    ASSERT_EQ(doc.GetUndoGroups().size(), 1u);
    // One undo returns to the place before the press, not to a stage on the way.
    a.Undo();
    EXPECT_EQ(a.m_rcPosition, CRect(40, 40, 60, 60));
}

TEST_F(SelectionTool, ShiftHeldAtThePressLocksFromTheStart)
{
    a.m_rcPosition = {40, 40, 60, 60};
    Play(view(), {Press({50, 50}, Qt::ShiftModifier), Move({80, 52}, Qt::ShiftModifier), Move({85, 58}, Qt::ShiftModifier),
                  Release({85, 58}, Qt::ShiftModifier)});
    // The travel of 35 across is applied and the 8 down is ignored.
    EXPECT_EQ(a.m_rcPosition, CRect(75, 40, 95, 60));
}

// Shapes record their moves themselves; a kind that records nothing for the drag must not be
// named in the group, or undoing it would replay a step of another action.
TEST_F(SelectionTool, OnlyObjectsThatRecordedAStepAreNamedInTheGroup)
{
    auto& shapeLike = Add<CDrawObj>({200, 150, 260, 200});
    shapeLike.m_nKind = DrawObjKind::Shape;
    Click({70, 60});
    Click({230, 170}, Qt::ControlModifier);
    Drag(view(), {70, 60}, {80, 60});
    EXPECT_EQ(shapeLike.m_rcPosition, CRect(210, 150, 270, 200));
    ASSERT_EQ(doc.GetUndoGroups().size(), 1u);
    EXPECT_EQ(doc.GetUndoGroups().front(), CUndoGroup{&a});

    view().Select(&shapeLike, false);
    Drag(view(), {240, 170}, {250, 170});
    // This object alone was moved, so no step exists and no group joins the first one.
    EXPECT_EQ(doc.GetUndoGroups().size(), 1u);
}

// An object with row dividers, as table objects have: handle 12 is the divider at y = 60.
class DividedObject : public CDrawObj {
public:
    DividedObject() { m_nKind = DrawObjKind::Book; }
    int HitTest(CPoint point, CCorvaneView* view, bool selected) override
    {
        // Needs the object selected, so the first click finds the object itself and not the
        // divider.
        if (selected && point.y == 60) return 12;
        return CDrawObj::HitTest(point, view, selected);
    }
    void MoveHandleTo(int handle, CPoint point, CCorvaneView* /*view*/) override
    {
        // Notes the call and leaves the rectangle alone, which lets the test tell a divider drag
        // from a resize.
        dividerHandle = handle;
        dividerAt = point.y;
    }
    void BeginUndoStep(int actionKind) override
    {
        CDrawObj::BeginUndoStep(actionKind);
        // Follows the base call, so the step set here is the one left pending.
        if (actionKind == ObjectUndoAction::DividerDrag) SetPendingStep(std::make_unique<CUndoStep>(actionKind, nullptr, "undo", "redo"));
    }
    int dividerHandle = 0;
    int dividerAt = 0;
};

TEST_F(SelectionTool, ADividerDragRecordsItsOwnKindOfStep)
{
    auto& divided = Add<DividedObject>({300, 40, 380, 100});
    // Selects at y = 80, off the divider at y = 60.
    Click({340, 80});
    // A resize earlier leaves its kind behind; the divider drag must not record a resize.
    view().m_nDragKind = DragKind::Resize;
    Drag(view(), {340, 60}, {340, 72});
    EXPECT_EQ(view().m_nDragKind, DragKind::Divider);
    EXPECT_EQ(divided.dividerHandle, 12);
    EXPECT_EQ(divided.dividerAt, 72);
    ASSERT_EQ(doc.GetUndoGroups().size(), 1u);
    EXPECT_EQ(divided.PeekUndoStep()->GetType(), ObjectUndoAction::DividerDrag);
    EXPECT_EQ(divided.m_rcPosition, CRect(300, 40, 380, 100));
}

TEST_F(SelectionTool, DoubleClickEditsTextOrOpensProperties)
{
    auto& text = Add<CountedText>({40, 230, 100, 280});
    auto& second = Add<CountedText>({200, 230, 260, 280});
    auto& cell = Add<CRecogObj>({300, 230, 360, 280});
    cell.m_nKind = DrawObjKind::RecognitionRange;
    const struct {
        // With 0 a plain double-click edits and Ctrl opens the sheet; 1 swaps the two.
        int mode;
        std::vector<CDrawObj*> selected;
        // A text with this flag set opens the sheet where it would otherwise be edited.
        bool autoDate;
        Qt::KeyboardModifiers modifiers;
        unsigned command;
    } cases[] = {
        {0, {&text}, false, Qt::NoModifier, ID_EDIT_TEXT_DIRECT},
        {0, {&text}, false, Qt::ControlModifier, ID_OBJECT_PROPERTIES},
        {0, {&text}, true, Qt::NoModifier, ID_OBJECT_PROPERTIES},
        {1, {&text}, false, Qt::NoModifier, ID_OBJECT_PROPERTIES},
        {1, {&text}, false, Qt::ControlModifier, ID_EDIT_TEXT_DIRECT},
        {0, {&text, &second}, false, Qt::NoModifier, ID_OBJECT_PROPERTIES},
        {0, {&cell}, false, Qt::NoModifier, ID_OBJECT_PROPERTIES},
    };
    ModalResponder modal;
    for (const auto& test : cases) {
        view().m_nTextDblClickMode = test.mode;
        text.m_bAutoDate = test.autoDate;
        view().m_selection = test.selected;
        // Direct editing opens the editor, the properties command the objects' sheet.
        const bool edits = test.command == ID_EDIT_TEXT_DIRECT;
        const int sheets = modal.DialogCount();
        // Queued before the input, because the sheet runs modally while the double-click is still
        // being handled.
        if (!edits) modal.AnswerDialog([](QDialog&) { return int(IDCANCEL); });
        Play(view(), {DoubleClick({70, 250}, test.modifiers), Release({70, 250}, test.modifiers)});
        EXPECT_EQ(view().IsEditingText(), edits) << "mode " << test.mode;
        EXPECT_EQ(modal.DialogCount(), sheets + (edits ? 0 : 1)) << "mode " << test.mode;
        // Closes the editor so that the next case does not start inside it.
        view().EndTextEdit();
    }
}

TEST_F(SelectionTool, ShiftDoubleClickTakesTheObjectOutOfTheSelection)
{
    view().m_selection = {&a, &b};
    Play(view(), {DoubleClick({230, 60}, Qt::ShiftModifier), Release({230, 60}, Qt::ShiftModifier)});
    // No sheet opens: the unanswered-dialog guard would fail the test.
    EXPECT_EQ(Selection(), std::vector<CDrawObj*>{&a});
}

// Gives Qt's QRgb, with red above blue, while a COLORREF has blue above red; expected box colours
// therefore go through ToQColor.
QRgb PixelAt(const QImage& image, CPoint point)
{
    return image.pixel(point.x, point.y);
}

// While objects are dragged the form shows them where the drag began, and their dotted outlines
// where they are going; the release draws them at their new place.
TEST_F(SelectionTool, DraggedObjectsStayPutUnderTheirMovingOutline)
{
    Play(view(), {Press({70, 60}), Move({170, 160})});
    const QImage during = view().grab().toImage();
    EXPECT_EQ(PixelAt(during, {70, 60}), ToQColor(kBoxColor).rgb());
    EXPECT_EQ(PixelAt(during, {170, 160}), kPageColor);
    int outlined = 0;
    // The box is dragged by (100, 100), so the outline's top edge runs along y = 140 from x = 140.
    // Its dots leave gaps, so the check asks for more than 10 coloured pixels, not all 60.
    for (int x = 140; x < 200; ++x) outlined += PixelAt(during, {x, 140}) != kPageColor;
    EXPECT_GT(outlined, 10);

    Play(view(), {Release({170, 160})});
    const QImage after = view().grab().toImage();
    EXPECT_EQ(PixelAt(after, {70, 60}), kPageColor);
    EXPECT_EQ(PixelAt(after, {170, 160}), ToQColor(kBoxColor).rgb());
}

TEST_F(SelectionTool, TheRubberBandIsADottedFrameWhileItIsDrawn)
{
    Play(view(), {Press({300, 120}), Move({380, 280})});
    const QImage during = view().grab().toImage();
    int framed = 0;
    for (int x = 300; x < 380; ++x) framed += PixelAt(during, {x, 120}) != kPageColor;
    EXPECT_GT(framed, 10);
    // Fewer than the row's 80 pixels are coloured, so the line is dotted and not solid.
    EXPECT_LT(framed, 80);
    EXPECT_EQ(PixelAt(during, {340, 200}), kPageColor);

    Play(view(), {Release({380, 280})});
    const QImage after = view().grab().toImage();
    for (int x = 300; x < 380; ++x) ASSERT_EQ(PixelAt(after, {x, 120}), kPageColor);
}

} // namespace
