/*
 * Runs the form view's commands through its frame and checks the objects, the undo groups and the
 * command states they leave. A test usually adds texts to the document, sets the view's selection
 * and calls OnCommand; a command's state is read by sending a CCmdUI through UpdateCommandUI. The
 * paint tests instead grab the view as an image and compare single pixels. The order of the
 * selection carries meaning, since alignment takes the last selected object as its reference.
 */
#include "objects/draw_rect.h"
#include "platform/cdc.h"
#include "platform/cmd_ui.h"
#include "platform/frame_wnd.h"
#include "platform/message_box.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"

#include <QAction>
#include <QDialog>
#include <QKeySequence>

#include <gtest/gtest.h>

namespace {

// An object that fills its rectangle black, so that a paint shows where it lies.
class BlackBox : public CDrawObj {
public:
    BlackBox() { m_nKind = DrawObjKind::Image; }
    void Draw(CDC& dc, bool /*printing*/) override { dc.FillSolidRect(GetNormalizedPosition(), RGB(0, 0, 0)); }
};

class FormViewCommands : public ::testing::Test {
protected:
    FormViewCommands()
    {
        ClearEnvironSettings();
        view().resize(400, 300);
    }

    CCorvaneView& view() { return form.view(); }
    CCorvaneDoc& doc() { return form.doc; }
    CFrameWnd& frame() { return view().GetParentFrame(); }

    // The document owns the new object, and the returned reference holds as long as the object
    // stays there. Adding it and setting its text leave no undo group, so tests can count groups
    // from zero.
    CDrawRect& AddText(const CRect& position, const QString& text = QString())
    {
        auto* object = static_cast<CDrawRect*>(doc().AddObject(std::make_unique<CDrawRect>(position, &doc())));
        object->SetText(text, false);
        return *object;
    }

    // The action's check mark is brought up to date by UpdateCommandUI, so that has to run before
    // isChecked is read. Without it the answer could date from before the last command.
    bool IsChecked(unsigned id)
    {
        QAction& action = frame().CommandAction(id);
        CCmdUI ui(id, &action);
        frame().UpdateCommandUI(ui);
        return action.isChecked();
    }

    FormFixture form;
};

TEST_F(FormViewCommands, DistributionSpacesTheCentresEvenly)
{
    // Centres at y = 10, 50, 60, 100, selected out of order.
    CDrawRect& a = AddText({0, 0, 20, 20});
    CDrawRect& b = AddText({30, 40, 50, 60});
    CDrawRect& c = AddText({60, 50, 80, 70});
    CDrawRect& d = AddText({90, 90, 110, 110});
    view().m_selection = {&c, &a, &d, &b};
    // The outer centres, 10 and 100, stay where they are. The 90 between them is split into three
    // gaps of 30, which puts the inner centres at 40 and 70; less half the height of 20, the tops
    // are 30 and 60. The selection is out of order, so the objects have to be ranked by position.
    EXPECT_TRUE(frame().OnCommand(ID_DISTRIBUTE_VERTICAL));
    EXPECT_EQ(a.m_rcPosition.top, 0);
    EXPECT_EQ(b.m_rcPosition.top, 30);
    EXPECT_EQ(c.m_rcPosition.top, 60);
    EXPECT_EQ(d.m_rcPosition.top, 90);
    // The two that moved are one undo step.
    EXPECT_EQ(doc().GetUndoGroups().size(), 1u);
    EXPECT_EQ(doc().GetUndoGroups().front().size(), 2u);

    // Two objects have nothing between them to move.
    view().m_selection = {&a, &d};
    frame().OnCommand(ID_DISTRIBUTE_HORIZONTAL);
    // Still one group: a command that moves nothing must not record an empty step.
    EXPECT_EQ(doc().GetUndoGroups().size(), 1u);
}

TEST_F(FormViewCommands, AlignmentFollowsTheLastSelectedAndPassesLockedObjectsBy)
{
    CDrawRect& a = AddText({0, 10, 20, 30});
    CDrawRect& b = AddText({30, 50, 50, 60});
    CDrawRect& c = AddText({60, 70, 160, 110});
    view().m_selection = {&a, &b, &c};
    // Object c is last in the selection, so its top of 70 counts. The others keep their heights: a
    // becomes 70 to 90 and b 70 to 80.
    frame().OnCommand(ID_ALIGN_TOP);
    EXPECT_EQ(a.m_rcPosition, CRect(0, 70, 20, 90));
    EXPECT_EQ(b.m_rcPosition, CRect(30, 70, 50, 80));
    // The reference records its step too.
    EXPECT_EQ(doc().GetUndoGroups().front().size(), 3u);

    b.m_bFixed = true;
    // The size of c, 100 by 40, goes to a, whose top left corner stays at (0, 70). The locked b
    // keeps its size and is left out of the undo group, which therefore holds a and c. The newest
    // group is at the front of the list.
    frame().OnCommand(ID_SAME_SIZE);
    EXPECT_EQ(a.m_rcPosition, CRect(0, 70, 100, 110));
    EXPECT_EQ(b.m_rcPosition, CRect(30, 70, 50, 80));
    EXPECT_EQ(doc().GetUndoGroups().front().size(), 2u);

    // Takes back the sizing alone, so a keeps the top of 70 that the alignment gave it.
    frame().OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(a.m_rcPosition, CRect(0, 70, 20, 90));

    // A single object has no other to align with, so the command has to be disabled. No action is
    // attached here; the state is read from the CCmdUI itself.
    view().m_selection = {&a};
    CCmdUI ui(ID_ALIGN_TOP);
    frame().UpdateCommandUI(ui);
    EXPECT_FALSE(ui.IsEnabled());
}

TEST_F(FormViewCommands, StackingMovesTheObjectInTheDrawingOrder)
{
    CDrawRect& a = AddText({0, 0, 10, 10});
    CDrawRect& b = AddText({0, 0, 10, 10});
    CDrawRect& c = AddText({0, 0, 10, 10});
    // Copies the object pointers in list order, which is the drawing order: the last object is
    // drawn on top.
    const auto order = [this] {
        std::vector<CDrawObj*> objects;
        for (const auto& object : doc().GetObjects()) objects.push_back(object.get());
        return objects;
    };
    // Each row starts from the order the row before it left. From a, b, c, bringing a to the front
    // gives b, c, a; one step backward swaps it with c and gives b, a, c; sending c to the back
    // gives c, b, a. Moves past either end change nothing.
    const struct {
        CDrawObj* selected;
        unsigned command;
        std::vector<CDrawObj*> after;
    } steps[] = {
        {&a, ID_BRING_TO_FRONT, {&b, &c, &a}},
        {&a, ID_BRING_FORWARD, {&b, &c, &a}}, // already last
        {&a, ID_SEND_BACKWARD, {&b, &a, &c}},
        {&c, ID_SEND_TO_BACK, {&c, &b, &a}},
        {&c, ID_SEND_BACKWARD, {&c, &b, &a}}, // already first
        {&b, ID_BRING_FORWARD, {&c, &a, &b}},
    };
    for (const auto& step : steps) {
        view().m_selection = {step.selected};
        frame().OnCommand(step.command);
        EXPECT_EQ(order(), step.after) << step.command;
    }
    // Stacking commands are not recorded for undo.
    EXPECT_TRUE(doc().GetUndoGroups().empty());
}

TEST_F(FormViewCommands, LockAndTransparencyTogglesEndAllAlike)
{
    CDrawRect& a = AddText({0, 0, 10, 10});
    CDrawRect& b = AddText({20, 0, 30, 10});
    CDrawRect& c = AddText({40, 0, 50, 10});
    // One of the three is locked beforehand. The toggle must lock the rest instead of inverting
    // each one, and it unlocks only when all are locked already.
    b.m_bFixed = true;
    view().m_selection = {&a, &b, &c};
    frame().OnCommand(ID_TOGGLE_LOCK);
    EXPECT_TRUE(a.m_bFixed && b.m_bFixed && c.m_bFixed);
    EXPECT_TRUE(IsChecked(ID_TOGGLE_LOCK));
    EXPECT_TRUE(IsChecked(ID_LOCK_ALL));
    frame().OnCommand(ID_TOGGLE_LOCK);
    EXPECT_FALSE(a.m_bFixed || b.m_bFixed || c.m_bFixed);
    frame().OnCommand(ID_LOCK_ALL);
    EXPECT_TRUE(a.m_bFixed && b.m_bFixed && c.m_bFixed);

    // The same rule for transparency: a is at 100 already, so the toggle raises b to 100 and
    // leaves a alone.
    a.m_nDisplayTransparency = 100;
    view().m_selection = {&a, &b};
    frame().OnCommand(ID_TOGGLE_TRANSPARENCY);
    EXPECT_EQ(a.m_nDisplayTransparency, 100);
    EXPECT_EQ(b.m_nDisplayTransparency, 100);
    // Object c is not selected and not yet transparent, and that is enough to keep this command
    // unchecked.
    EXPECT_FALSE(IsChecked(ID_TRANSPARENT_ALL));
    frame().OnCommand(ID_TRANSPARENT_ALL);
    EXPECT_EQ(c.m_nDisplayTransparency, 100);
    // All three stand at 100 now, so the second call turns them back to 0.
    frame().OnCommand(ID_TRANSPARENT_ALL);
    EXPECT_EQ(a.m_nDisplayTransparency, 0);
}

TEST_F(FormViewCommands, DeleteTextOnlyEmptiesEachTextAsItsOwnStep)
{
    CDrawRect& a = AddText({0, 0, 10, 10}, QStringLiteral("one"));
    CDrawRect& b = AddText({20, 0, 30, 10});
    CDrawRect& c = AddText({40, 0, 50, 10}, QStringLiteral("three"));
    view().m_selection = {&a, &b, &c};
    frame().OnCommand(ID_DELETE_TEXT_ONLY);
    EXPECT_TRUE(a.m_strText.isEmpty() && c.m_strText.isEmpty());
    // Three objects are selected but b was already empty, so only a and c make a step.
    EXPECT_EQ(doc().GetUndoGroups().size(), 2u);
    // Takes back the newest step, the one for c, and leaves a empty.
    frame().OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(c.m_strText, QStringLiteral("three"));
    EXPECT_TRUE(a.m_strText.isEmpty());

    // The one selected text is empty, so there is nothing to delete and the command must be
    // disabled.
    view().m_selection = {&b};
    CCmdUI ui(ID_DELETE_TEXT_ONLY);
    frame().UpdateCommandUI(ui);
    EXPECT_FALSE(ui.IsEnabled());
}

TEST_F(FormViewCommands, DoubleClickModeCommandsCheckLikeRadioButtons)
{
    // Choosing one mode has to clear the check mark of the other.
    frame().OnCommand(ID_DBLCLICK_OPENS_PROPERTIES);
    EXPECT_TRUE(IsChecked(ID_DBLCLICK_OPENS_PROPERTIES));
    EXPECT_FALSE(IsChecked(ID_DBLCLICK_EDITS_TEXT));
    EXPECT_EQ(view().GetTextDblClickMode(), 1);
}

// Sets up red grid points every 10 units and a black box from 20 to 60 in both directions. Point
// (30, 30) is then a grid point inside the box and (10, 10) one outside it.
class FormViewPaint : public ::testing::Test {
protected:
    FormViewPaint() : form(CSize(100, 100))
    {
        view().resize(100, 100);
        auto& guides = form.doc.Settings().guides;
        guides.gridShown = true;
        guides.gridStepX = guides.gridStepY = 10.0;
        guides.gridColor = RGB(255, 0, 0);
        auto* box = form.doc.AddObject(std::make_unique<BlackBox>());
        box->m_rcPosition = CRect(20, 20, 60, 60);
    }

    CCorvaneView& view() { return form.view(); }
    // Each call paints the view afresh, so a changed setting shows without an explicit update.
    QColor At(int x, int y) { return view().grab().toImage().pixelColor(x, y); }

    FormFixture form;
};

TEST_F(FormViewPaint, TheGridLiesOverOrUnderTheObjectsByItsLayer)
{
    // With 0 the grid is painted after the objects and its point shows on the box; with 1 the box
    // covers it.
    form.doc.Settings().guides.gridBeforeObjects = 0;
    EXPECT_EQ(At(30, 30), QColor(Qt::red));
    EXPECT_EQ(At(10, 10), QColor(Qt::red));
    // The pixel next to a grid point stays white, so the grid consists of dots and not of
    // horizontal lines.
    EXPECT_EQ(At(11, 10), QColor(Qt::white));
    form.doc.Settings().guides.gridBeforeObjects = 1;
    EXPECT_EQ(At(30, 30), QColor(Qt::black));
    EXPECT_EQ(At(10, 10), QColor(Qt::red));
}

TEST_F(FormViewPaint, ZoomedOutDotsStayFourPixelsApart)
{
    // Four document units now share one screen pixel.
    view().m_nZoomDenom = 4;
    // Row 0 is a row of grid points, since the grid starts at the origin. One image serves all 25
    // columns.
    const QImage picture = view().grab().toImage();
    // A step of 10 at 1/4 would be 2.5 pixels: it becomes 16 document pixels, 4 on the screen.
    for (int x = 0; x <= 24; ++x) EXPECT_EQ(picture.pixelColor(x, 0) == QColor(Qt::red), x % 4 == 0) << x;
}

} // namespace

namespace {

TEST_F(FormViewCommands, AltEnterOpensTheSheetOfTheSelectionAfterEndingTextEditing)
{
    EXPECT_TRUE(frame().CommandAction(ID_OBJECT_PROPERTIES).shortcuts().contains(QKeySequence(Qt::AltModifier | Qt::Key_Return)));
    // Updates the action first, as its enabled state would otherwise be the one from before the
    // selection changed.
    const auto enabled = [&] {
        QAction& action = frame().CommandAction(ID_OBJECT_PROPERTIES);
        CCmdUI ui(ID_OBJECT_PROPERTIES, &action);
        frame().UpdateCommandUI(ui);
        return action.isEnabled();
    };
    EXPECT_FALSE(enabled());
    CDrawRect& text = AddText(CRect(10, 10, 200, 60), QStringLiteral("old"));
    view().Select(&text, false);
    EXPECT_TRUE(enabled());
    // Nothing is typed into the editor, so closing it must leave "old" in the object.
    view().StartTextEdit(&text);
    ModalResponder modal;
    QString seen;
    // The lambda runs while the sheet is open, so it sees the text as the sheet finds it. Its
    // return value is the sheet's result.
    modal.AnswerDialog([&](QDialog& sheet) {
        seen = text.m_strText;
        return sheet.windowTitle() == QStringLiteral("文字オブジェクト属性設定") ? int(IDCANCEL) : int(IDOK);
    });
    // Triggers the action directly; the shortcut itself was checked above, so no key press is
    // needed.
    frame().CommandAction(ID_OBJECT_PROPERTIES).trigger();
    EXPECT_EQ(modal.DialogCount(), 1);
    EXPECT_FALSE(view().IsEditingText());
    EXPECT_EQ(seen, QStringLiteral("old"));
}

} // namespace
