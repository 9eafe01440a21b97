/*
 * Opens the property sheets through the view's commands and checks what each way of closing them
 * leaves in the objects, the undo groups and the modified flag. The sheets are modal, so a test
 * queues its answers in the ModalResponder before it runs the command. Each queued lambda plays
 * the user while its sheet is open, and its return value is the sheet's result. Tests that look at
 * the modified flag clear it just before the command, so that adding the objects does not count.
 */
#include "dialogs/draw_book_prop_sheet.h"
#include "dialogs/draw_obj_prop_sheets.h"
#include "objects/draw_book.h"
#include "objects/draw_rect.h"
#include "objects/recog_obj.h"
#include "platform/frame_wnd.h"
#include "view/text_edit_wnd.h"
#include "platform/message_box.h"
#include "res/command_ids.h"
#include "table/table.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FormViewProperties : public ::testing::Test {
protected:
    FormViewProperties() { ClearEnvironSettings(); }

    CCorvaneView& view() { return form.view(); }
    // The document takes ownership, and the returned reference lives as long as the object stays
    // there. The new object joins the selection, so several calls build up a multiple selection.
    template <class Object>
    Object& Add(std::unique_ptr<Object> object)
    {
        auto& added = static_cast<Object&>(*form.doc.AddObject(std::move(object)));
        view().Select(&added, true);
        return added;
    }
    CDrawRect& AddText(const CRect& position)
    {
        return Add(std::make_unique<CDrawRect>(position, &form.doc));
    }
    void Run(unsigned id) { view().GetParentFrame().OnCommand(id); }

    FormFixture form;
    ModalResponder modal;
};

TEST_F(FormViewProperties, CancellingTheTextSheetPutsBackTheObjectsAndTheReferencesToThem)
{
    CDrawRect& a = AddText({0, 0, 100, 40});
    CDrawRect& other = AddText({0, 50, 100, 90});
    // Both texts were selected as they were added; this leaves a alone, so that other is changed
    // only through its reference.
    view().Select(&a, false);
    a.m_nNumber = 1;
    other.m_strExpression = QStringLiteral("n1+1");
    bool sheetKnown = false;
    // The text pages write at once: a new number, and the references follow it.
    modal.AnswerDialog([&](QDialog& dialog) {
        // The view points to the sheet only while it is open, and the pointer has to be null again
        // afterwards.
        sheetKnown = view().m_pTextSheet == dynamic_cast<CDrawTextPropSheet*>(&dialog);
        a.m_nNumber = 7;
        // The reference to number 1 in the other text now follows to 7. Cancel has to take this
        // back too, although that text is not selected.
        form.doc.RenumberReferences(1, 7);
        a.m_crText = RGB(255, 0, 0);
        return int(IDCANCEL);
    });
    form.doc.SetModifiedFlag(false);
    Run(ID_OBJECT_PROPERTIES);
    EXPECT_TRUE(sheetKnown);
    EXPECT_EQ(view().m_pTextSheet, nullptr);
    EXPECT_EQ(a.m_nNumber, 1);
    EXPECT_EQ(a.m_crText, RGB(0, 0, 0));
    EXPECT_EQ(other.m_strExpression, QStringLiteral("n1+1"));
    EXPECT_FALSE(form.doc.IsModified());
    EXPECT_TRUE(form.doc.GetUndoGroups().empty());
}

TEST_F(FormViewProperties, ASheetCancelledAfterApplyKeepsAndRecordsWhatApplyWrote)
{
    // A mixed selection gets the general sheet; its Apply writes before the Cancel.
    CDrawRect& text = AddText({0, 0, 100, 40});
    auto& cell = Add(std::make_unique<CRecogObj>(CRect(200, 0, 300, 40), &form.doc));
    (void)cell;
    modal.AnswerDialog([&](QDialog&) {
        // Moves the text by 10 while the sheet is open, as an Apply would. The later IDCANCEL must
        // keep this change, mark the document as modified and record one undo step, which takes
        // the left edge back to 0.
        text.m_rcPosition.OffsetRect(10, 0);
        return int(IDCANCEL);
    });
    form.doc.SetModifiedFlag(false);
    Run(ID_OBJECT_PROPERTIES);
    EXPECT_TRUE(form.doc.IsModified());
    ASSERT_EQ(form.doc.GetUndoGroups().size(), 1u);
    form.doc.Undo();
    EXPECT_EQ(text.m_rcPosition.left, 0);

    // Cancelled with nothing written: nothing is recorded or marked.
    modal.AnswerDialog([](QDialog&) { return int(IDCANCEL); });
    form.doc.SetModifiedFlag(false);
    Run(ID_GENERAL_PROPERTIES);
    EXPECT_FALSE(form.doc.IsModified());
}

TEST_F(FormViewProperties, ARecognisedCellsSheetCountsAsConfirmedWhateverClosesIt)
{
    Add(std::make_unique<CRecogObj>(CRect(0, 0, 100, 40), &form.doc));
    QString title;
    modal.AnswerDialog([&](QDialog& dialog) {
        title = dialog.windowTitle();
        // Nothing is changed and the result is IDCANCEL, yet the document has to count as
        // modified.
        return int(IDCANCEL);
    });
    form.doc.SetModifiedFlag(false);
    Run(ID_OBJECT_PROPERTIES);
    EXPECT_EQ(title, QStringLiteral("認識オブジェクト属性設定"));
    EXPECT_TRUE(form.doc.IsModified());
}

TEST_F(FormViewProperties, TheTableSheetComesBackUntilItShowsAColumnAndARow)
{
    auto table = std::make_unique<CTable>();
    table->NewTable(4, 2);
    form.doc.SetTable(std::move(table));
    auto& book = Add(std::make_unique<CDrawBook>(CRect(0, 0, 200, 100), &form.doc));
    book.m_columns = {BookColumn(1, 100)};
    book.m_nRows = 2;
    int shown = 0;
    // The answers are used in the order they are queued, one for each showing. This first one
    // removes all columns, which brings the first message and the sheet again.
    modal.AnswerDialog([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<CDrawBookPropSheet&>(dialog);
        EXPECT_EQ(view().m_pBookSheet, &sheet);
        ++shown;
        sheet.m_columns.clear();
        return int(IDOK);
    });
    modal.AnswerDialog([&](QDialog& dialog) {
        auto& sheet = dynamic_cast<CDrawBookPropSheet&>(dialog);
        // The user's values come back with the sheet.
        EXPECT_TRUE(sheet.m_columns.empty());
        ++shown;
        sheet.m_columns = {BookColumn(2, 80)};
        // A column is back but no row is left, so the second message follows.
        sheet.m_nRows = 0;
        return int(IDOK);
    });
    // Sets only the rows; the column chosen in the round before has to survive in the sheet.
    modal.AnswerDialog([&](QDialog& dialog) {
        ++shown;
        dynamic_cast<CDrawBookPropSheet&>(dialog).m_nRows = 3;
        return int(IDOK);
    });
    // One answer for each rejected round; the third round is valid and brings no message.
    modal.AnswerMessageBox(IDOK);
    modal.AnswerMessageBox(IDOK);
    Run(ID_OBJECT_PROPERTIES);
    EXPECT_EQ(shown, 3);
    // Stops the test on a wrong count, as both entries are indexed below.
    ASSERT_EQ(modal.MessageBoxes().size(), 2u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("表オブジェクトでは必ず一つ以上の列を表示してください。"));
    EXPECT_EQ(modal.MessageBoxes()[1].text, QStringLiteral("表オブジェクトでは必ず一つ以上の行を表示してください。"));
    // The book ends with column 2 from the second round and 3 rows from the third.
    EXPECT_EQ(book.m_columns.size(), 1u);
    EXPECT_EQ(book.m_columns.front().column, 2);
    EXPECT_EQ(book.m_nRows, 3);
    EXPECT_EQ(view().m_pBookSheet, nullptr);
    // Three showings of the sheet make a single undo step, which leads back to column 1.
    ASSERT_EQ(form.doc.GetUndoGroups().size(), 1u);
    form.doc.Undo();
    EXPECT_EQ(book.m_columns.front().column, 1);
}

TEST_F(FormViewProperties, AltEnterOpensTheSheetAndEndsTheEditingFirst)
{
    CDrawRect& text = AddText({0, 0, 100, 40});
    auto& frame = view().GetParentFrame();
    frame.show();
    // The key is meant to reach the command as a shortcut, which Qt matches only in a window that
    // is shown and active.
    QApplication::setActiveWindow(&frame);
    view().StartTextEdit(&text);
    // Starts as true, so the test fails if the sheet is never shown.
    bool editingWhileShown = true;
    modal.AnswerDialog([&](QDialog&) {
        editingWhileShown = view().IsEditingText();
        return int(IDCANCEL);
    });
    // The key is sent to the open editor, so the shortcut has to work while the editor has the
    // input. Editing must be over before the sheet appears.
    QTest::keySequence(view().GetTextEditor(), QKeySequence(QStringLiteral("Alt+Return")));
    EXPECT_EQ(modal.DialogCount(), 1);
    EXPECT_FALSE(editingWhileShown);
}

} // namespace
