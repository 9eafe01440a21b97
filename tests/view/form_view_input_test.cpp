/*
 * Sends key, mouse, input method and drop events to the form view and checks the selection,
 * positions, texts and undo groups that follow. Text editing takes one path: an object is
 * selected, a typed key or ID_EDIT_TEXT_DIRECT opens the editor over it, further keys go to the
 * editor, and Tab or EndTextEdit stores the result. The result belongs to the object the editor
 * was opened on, or to the table cell linked to it. Hand-made events are delivered synchronously,
 * so their effect can be checked on the next line.
 */
#include "objects/draw_rect.h"
#include "objects/obj_tool.h"
#include "platform/frame_wnd.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "table/table.h"
#include "table/table_column_drag.h"
#include "tests/support/form_fixture.h"
#include "view/text_edit_wnd.h"

#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FormViewInput : public ::testing::Test {
protected:
    FormViewInput()
    {
        ClearEnvironSettings();
        view().resize(400, 300);
        // The current tool is static and outlives a test, so it is set here instead of relying on
        // what an earlier test left.
        CObjTool::SetCurrentToolId(ToolId::Selection);
    }

    CCorvaneView& view() { return form.view(); }
    CCorvaneDoc& doc() { return form.doc; }

    CDrawRect& AddText(const CRect& position, const QString& text = QString())
    {
        auto* object = static_cast<CDrawRect*>(doc().AddObject(std::make_unique<CDrawRect>(position, &doc())));
        object->SetText(text, false);
        return *object;
    }

    // The text is what the key would type, and it decides whether a press can open the editor. The
    // autoRepeat flag marks the presses of a held key.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString(), bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
        QApplication::sendEvent(&view(), &press);
    }

    void Release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(&view(), &release);
    }

    // Types into the open editor, which has the focus.
    void TypeIntoEditor(const QString& text)
    {
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(view().GetTextEditor());
        // The key code is unknown on purpose, so the character comes from the event's text alone.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(view().GetTextEditor(), &key);
    }

    FormFixture form;
};

TEST_F(FormViewInput, TabWalksThroughTheObjectsBothWays)
{
    CDrawRect& a = AddText({10, 10, 50, 30});
    CDrawRect& b = AddText({60, 10, 100, 30});
    CDrawRect& c = AddText({110, 10, 150, 30});
    // Each step starts from the selection the one before it left. The fourth Tab wraps from c to
    // a, and the first Shift+Tab wraps back from a to c.
    const struct {
        Qt::KeyboardModifiers modifiers;
        CDrawObj* selected;
    } steps[] = {{Qt::NoModifier, &a}, {Qt::NoModifier, &b}, {Qt::NoModifier, &c}, {Qt::NoModifier, &a}, {Qt::ShiftModifier, &c}, {Qt::ShiftModifier, &b}};
    for (const auto& step : steps) {
        Press(Qt::Key_Tab, step.modifiers);
        EXPECT_EQ(view().m_selection, std::vector<CDrawObj*>{step.selected});
    }
    view().m_selection.clear();
    // Qt usually reports Shift+Tab as Key_Backtab, while the steps above send Key_Tab with Shift;
    // both have to walk backwards. With nothing selected the walk starts at the last object.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(view().m_selection, std::vector<CDrawObj*>{&c});
}

TEST_F(FormViewInput, AHeldArrowNudgesAsOneUndoStep)
{
    CDrawRect& a = AddText({10, 10, 50, 30});
    view().Select(&a, false);
    // Five presses of one unit each move the left edge from 10 to 15. Only the first is a real
    // press; the others carry the auto-repeat flag, and so do the releases between them, which
    // must not end the undo step.
    for (int i = 0; i < 5; ++i) {
        // Auto-repeat sends a release before every repeated press.
        if (i > 0) Release(Qt::Key_Right, Qt::NoModifier, true);
        Press(Qt::Key_Right, Qt::NoModifier, QString(), i > 0);
    }
    // The real release ends the step, so the next press opens a new group.
    Release(Qt::Key_Right);
    EXPECT_EQ(a.m_rcPosition, CRect(15, 10, 55, 30));
    EXPECT_EQ(doc().GetUndoGroups().size(), 1u);
    static_cast<CFrameWnd&>(view().GetParentFrame()).OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(a.m_rcPosition, CRect(10, 10, 50, 30));

    // The next press after the key went up starts its own step.
    Press(Qt::Key_Down);
    Release(Qt::Key_Down);
    Press(Qt::Key_Down);
    // The undo above emptied the list, so the two groups are the two separate presses of Down.
    EXPECT_EQ(doc().GetUndoGroups().size(), 2u);
}

TEST_F(FormViewInput, ShiftReleasedDuringADragKeepsTheDragsUndoStep)
{
    AddText({10, 10, 50, 30});
    // The point lies outside the object, so nothing is moved; what counts is that the button is
    // down.
    QTest::mousePress(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    // Puts the flag in the state of a drag whose first move is already recorded. Were it set back
    // to true in mid-drag, the following moves would go into a second undo step.
    view().SetNewMoveGroup(false);
    Release(Qt::Key_Shift, Qt::NoModifier);
    EXPECT_FALSE(view().IsNewMoveGroup());
    QTest::mouseRelease(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    // The same release with no button down does have to end the group.
    view().SetNewMoveGroup(false);
    Release(Qt::Key_Shift, Qt::NoModifier);
    EXPECT_TRUE(view().IsNewMoveGroup());
}

TEST_F(FormViewInput, TypingOpensTheEditorWithTheTypedCharacter)
{
    CDrawRect& a = AddText({10, 10, 110, 40}, QStringLiteral("old"));
    view().Select(&a, false);
    // With Shift held only a key that types text starts an edit.
    Press(Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
    EXPECT_FALSE(view().IsEditingText());

    // The typed character replaces the old text: after the "b" below the editor holds "ab", not
    // "oldab".
    Press(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    ASSERT_TRUE(view().IsEditingText());
    // The key's release reaches the editor, which now has the focus, and editing goes on.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Sent to the editor by hand, as a real release would go to the focused widget.
    QApplication::sendEvent(view().GetTextEditor(), &release);
    ASSERT_TRUE(view().IsEditingText());
    TypeIntoEditor(QStringLiteral("b"));
    EXPECT_EQ(view().GetTextEditor()->GetText(), QStringLiteral("ab"));
    EXPECT_TRUE(view().IsEditingObject(&a));
    // The editor covers the object exactly: from (10, 10) to (110, 40) makes 100 by 30.
    EXPECT_EQ(view().GetTextEditor()->geometry(), QRect(10, 10, 100, 30));
    view().EndTextEdit();
    EXPECT_EQ(a.m_strText, QStringLiteral("ab"));
    EXPECT_FALSE(view().IsEditingText());
}

TEST_F(FormViewInput, TabInTheEditorCommitsAndMovesOn)
{
    CDrawRect& a = AddText({10, 10, 110, 40});
    CDrawRect& b = AddText({10, 60, 110, 90});
    view().Select(&a, false);
    view().SendCommand(ID_EDIT_TEXT_DIRECT);
    TypeIntoEditor(QStringLiteral("x"));
    // The key goes to the editor and not to the view, so the editor has to pass it on after the
    // text is stored.
    QTest::keyPress(view().GetTextEditor(), Qt::Key_Tab);
    EXPECT_FALSE(view().IsEditingText());
    EXPECT_EQ(a.m_strText, QStringLiteral("x"));
    EXPECT_EQ(view().m_selection, std::vector<CDrawObj*>{&b});
}

TEST_F(FormViewInput, EndingTheEditStoresIntoTheEditedObjectOnly)
{
    CDrawRect& a = AddText({10, 10, 110, 40}, QStringLiteral("old"));
    CDrawRect& b = AddText({10, 60, 110, 90}, QStringLiteral("other"));
    view().Select(&a, false);

    // The same text again: no undo step, nothing modified.
    view().SendCommand(ID_EDIT_TEXT_DIRECT);
    // Cleared after the editor opens, so a set flag further down could only come from ending the
    // edit.
    doc().SetModifiedFlag(false);
    view().EndTextEdit();
    EXPECT_TRUE(doc().GetUndoGroups().empty());
    EXPECT_FALSE(doc().IsModified());

    // The selection emptied or moved on while the editor was open still commits into the object
    // the editor was opened on.
    const std::vector<std::vector<CDrawObj*>> selections = {{}, {&b}};
    // The selection's size becomes part of the text, so the rounds store "new0" and "new1". Each
    // is a real change and makes its own undo step, and one undo leads back to "new0".
    for (const auto& selection : selections) {
        // The round before left another selection, so the object to edit is chosen again.
        view().Select(&a, false);
        view().SendCommand(ID_EDIT_TEXT_DIRECT);
        TypeIntoEditor(QStringLiteral("new") + QString::number(selection.size()));
        view().m_selection = selection;
        view().EndTextEdit();
        EXPECT_EQ(a.m_strText, QStringLiteral("new") + QString::number(selection.size()));
        EXPECT_EQ(b.m_strText, QStringLiteral("other"));
    }
    EXPECT_EQ(doc().GetUndoGroups().size(), 2u);
    EXPECT_TRUE(doc().IsModified());
    static_cast<CFrameWnd&>(view().GetParentFrame()).OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(a.m_strText, QStringLiteral("new0"));

    // An object that left the document while it was edited is not written to.
    view().Select(&b, false);
    view().SendCommand(ID_EDIT_TEXT_DIRECT);
    TypeIntoEditor(QStringLiteral("gone"));
    // The document gives up ownership here. The pointer keeps the object alive, so that b can
    // still be read at the end.
    const std::unique_ptr<CDrawObj> removed = doc().RemoveObject(&b);
    // The selection holds plain pointers and would still name the removed object.
    view().m_selection.clear();
    view().EndTextEdit();
    EXPECT_EQ(b.m_strText, QStringLiteral("other"));
}

TEST_F(FormViewInput, EndingTheEditCommitsAComposition)
{
    CDrawRect& a = AddText({10, 10, 110, 40});
    view().Select(&a, false);
    view().SendCommand(ID_EDIT_TEXT_DIRECT);
    // Only a preedit string is sent, with no commit string, so the text is still being composed
    // when the edit ends. It must be stored and not lost.
    QInputMethodEvent preedit(QStringLiteral("にほん"), {});
    QApplication::sendEvent(view().GetTextEditor(), &preedit);
    view().EndTextEdit();
    EXPECT_EQ(a.m_strText, QStringLiteral("にほん"));
}

// Typing a number into a text with a currency format used to store the formatted text in the cell.
TEST_F(FormViewInput, ALinkedCellGetsTheTypedNumberAndTheTextShowsItFormatted)
{
    auto table = std::make_unique<CTable>();
    table->NewTable(2, 2);
    table->SetCellText(0, 1, QStringLiteral("5"));
    // The table now belongs to the document, so later reads go through GetTable.
    doc().SetTable(std::move(table));
    CDrawRect& a = AddText({10, 10, 210, 40}, QStringLiteral("5"));
    a.m_bThousands = true;
    a.m_bCurrency = true;
    a.m_nCurrencyKind = 0;
    // Link columns count from 1, as 0 means no link, while cells count from 0. Link 2 therefore
    // stands for cell column 1, the one filled with "5".
    ASSERT_TRUE(a.SetLinkColumn(2));
    view().Select(&a, false);

    // The first digit opens the editor and replaces the "5"; the other six are typed into the
    // editor, which makes 1234567.
    Press(Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    ASSERT_TRUE(view().IsEditingText());
    QTest::keyClicks(view().GetTextEditor(), QStringLiteral("234567"));
    QTest::keyPress(view().GetTextEditor(), Qt::Key_Tab);
    ASSERT_FALSE(view().IsEditingText());
    // The cell keeps the bare digits. The currency sign and the separators exist only in what
    // FormatNumberText returns.
    EXPECT_EQ(doc().GetTable()->GetCellText(0, 1), QStringLiteral("1234567"));
    EXPECT_EQ(a.FormatNumberText(), QString::fromUtf8(u8"¥1,234,567"));

    auto& frame = static_cast<CFrameWnd&>(view().GetParentFrame());
    // Undo and redo have to reach the table cell, not just the text object.
    frame.OnCommand(ID_EDIT_UNDO);
    EXPECT_EQ(doc().GetTable()->GetCellText(0, 1), QStringLiteral("5"));
    frame.OnCommand(ID_EDIT_REDO);
    EXPECT_EQ(doc().GetTable()->GetCellText(0, 1), QStringLiteral("1234567"));
}

TEST_F(FormViewInput, DroppedTableColumnLinksTheTextUnderThePoint)
{
    auto table = std::make_unique<CTable>();
    table->NewTable(3, 3);
    table->SetCellText(0, 1, QStringLiteral("cell B1"));
    doc().SetTable(std::move(table));
    CDrawRect& a = AddText({10, 10, 110, 40});
    // A calculated text, as a formula leaves it.
    a.m_strText = QStringLiteral("2");
    a.m_strExpression = QStringLiteral("1+1");
    AddText({10, 60, 110, 90});

    const auto drop = [this](const QMimeData* data, QPoint at) {
        // Qt delivers drops only during a drag of its own, so the drop is handed to the view.
        QDropEvent event(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        view().dropEvent(&event);
    };
    // Plain text from elsewhere, even if it reads as a number, must not be taken for a column.
    QMimeData foreign;
    foreign.setText(QStringLiteral("1"));
    drop(&foreign, QPoint(20, 20));
    EXPECT_EQ(a.m_nLinkColumn, 0);

    // The event does not own its data, so the pointer here keeps it alive for both drops.
    const std::unique_ptr<QMimeData> column(MimeDataForTableColumn(1));
    // No object lies under this point, so the drop must change nothing.
    drop(column.get(), QPoint(300, 250));
    EXPECT_EQ(a.m_nLinkColumn, 0);
    drop(column.get(), QPoint(20, 20));
    // The dragged column index 1 is stored as link 2, because links count from 1. The text comes
    // from row 0 of that column.
    EXPECT_EQ(a.m_nLinkColumn, 2);
    EXPECT_EQ(a.m_strText, QStringLiteral("cell B1"));
    EXPECT_TRUE(a.m_strExpression.isEmpty());
    EXPECT_EQ(view().m_selection, std::vector<CDrawObj*>{&a});

    // The link, the text it brought and the expression it emptied go back in one step.
    ASSERT_EQ(doc().GetUndoGroups().size(), 1u);
    view().SendCommand(ID_EDIT_UNDO);
    EXPECT_EQ(a.m_nLinkColumn, 0);
    EXPECT_EQ(a.m_strText, QStringLiteral("2"));
    EXPECT_EQ(a.m_strExpression, QStringLiteral("1+1"));
    view().SendCommand(ID_EDIT_REDO);
    EXPECT_EQ(a.m_nLinkColumn, 2);
    EXPECT_EQ(a.m_strText, QStringLiteral("cell B1"));
}

} // namespace
