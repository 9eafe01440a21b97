/*
 * Tests the first page of the table object's property sheet, where the shown columns, rows, gaps
 * and grid are chosen. The properties command opens the sheet, a scripted answer changes the
 * sheet's own copy of the columns, and the object is then compared to see what OK, Apply and
 * Cancel let through. Answers to dialogs and message boxes have to be queued before the step that
 * raises them, as that step waits for them.
 */
#include "dialogs/draw_book_prop_sheet.h"
#include "dialogs/filter_edits.h"
#include "objects/draw_book.h"
#include "platform/message_box.h"
#include "platform/sheet_model.h"
#include "platform/spin_button.h"
#include "platform/standard_ids.h"
#include "view/corvane_view.h"
#include "tests/support/modal_responder.h"
#include "tests/table/table_pane_fixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QPushButton>

#include <functional>

namespace {

// A table object 300 pixels wide over table data of 4 rows and 3 columns.
class BookPageTest : public ::testing::Test {
protected:
    // Data columns 1 and 3 are shown at 150 each, which fills the 300; column 2 is hidden.
    BookPageTest() : pane(4, 3)
    {
        book = static_cast<CDrawBook*>(pane.doc.AddObject(std::make_unique<CDrawBook>(CRect(0, 0, 300, 100), &pane.doc)));
        book->m_nRows = 2;
        book->m_columns = {BookColumn(1, 150), BookColumn(3, 150)};
        book->m_bUnconfigured = false;
        pane.doc.GetFormView()->Select(book, false);
    }
    // The sheet's result, as the properties command ran it.
    int Edit(std::function<bool(CDrawBookPropSheet&)> work)
    {
        // Stays IDCANCEL if the command opens no sheet. The answer may write to this local by
        // reference because the modal run ends before Edit returns.
        int result = IDCANCEL;
        modal.AnswerDialog([work, &result](QDialog& dialog) {
            auto& sheet = dynamic_cast<CDrawBookPropSheet&>(dialog);
            if (!work(sheet)) return result = int(IDCANCEL);
            dialog.accept();
            return result = dialog.result() == QDialog::Accepted ? int(IDOK) : int(IDCANCEL);
        });
        pane.doc.GetFormView()->OnObjectProperties();
        return result;
    }
    // Keeps just column number and width, so the other fields of a record do not disturb a
    // comparison.
    static std::vector<std::pair<int, double>> Widths(const std::vector<BookColumn>& columns)
    {
        std::vector<std::pair<int, double>> widths;
        for (const BookColumn& column : columns) widths.emplace_back(column.column, column.width);
        return widths;
    }

    TablePane pane;
    CDrawBook* book = nullptr;
    ModalResponder modal;
};

// A new column takes half of a neighbour's width, so the total stays the same. B, switched on
// between A at 100 and C at 80, halves C, which gives 100, 40 and 40. OnToggleColumn takes a list
// row from 0, while the records carry numbers from 1.
TEST_F(BookPageTest, AColumnTurnedOnTakesHalfOfItsNeighbourAndOffLeavesTheSet)
{
    book->m_columns = {BookColumn(1, 100), BookColumn(3, 80)};
    EXPECT_EQ(Edit([](CDrawBookPropSheet& sheet) {
                  CPropBook1& page = sheet.m_page1;
                  EXPECT_EQ(page.m_listColumns->count(), 3);
                  EXPECT_EQ(page.m_listColumns->item(0)->text(), QStringLiteral("  A 列"));
                  EXPECT_EQ(page.m_listColumns->item(2)->checkState(), Qt::Checked);
                  page.OnToggleColumn(1);
                  EXPECT_EQ(Widths(sheet.m_columns), (std::vector<std::pair<int, double>>{{1, 100}, {2, 40}, {3, 40}}));
                  page.OnToggleColumn(0);
                  EXPECT_EQ(page.m_listColumns->item(0)->checkState(), Qt::Unchecked);
                  return true;
              }),
              IDOK);
    ASSERT_EQ(book->m_columns.size(), 2u);
    EXPECT_EQ(book->m_columns[0].column, 2);

    // The first column of an empty set spans the object; a column after the last halves it.
    Edit([](CDrawBookPropSheet& sheet) {
        // The object is 300 wide, so B gets all of it. C then has no column after it and halves B
        // to 150.
        sheet.m_page1.OnDeselectAllColumns();
        sheet.m_page1.OnToggleColumn(1);
        EXPECT_EQ(Widths(sheet.m_columns), (std::vector<std::pair<int, double>>{{2, 300}}));
        sheet.m_page1.OnToggleColumn(2);
        EXPECT_EQ(Widths(sheet.m_columns), (std::vector<std::pair<int, double>>{{2, 150}, {3, 150}}));
        return false;
    });
}

// The space bar ticks the current column as a click does: the column joins the object.
TEST_F(BookPageTest, TheSpaceBarTicksTheCurrentColumn)
{
    // The check mark and the sheet's column set have to change together. B joins and A leaves, so
    // 2 and 3 remain.
    EXPECT_EQ(Edit([](CDrawBookPropSheet& sheet) {
                  QListWidget& list = *sheet.m_page1.m_listColumns;
                  list.setCurrentRow(1);
                  QTest::keyClick(&list, Qt::Key_Space);
                  EXPECT_EQ(list.item(1)->checkState(), Qt::Checked);
                  EXPECT_NE(sheet.FindColumn(2), nullptr);
                  list.setCurrentRow(0);
                  QTest::keyClick(&list, Qt::Key_Space);
                  EXPECT_EQ(list.item(0)->checkState(), Qt::Unchecked);
                  return true;
              }),
              IDOK);
    std::vector<int> shown;
    for (const BookColumn& column : book->m_columns) shown.push_back(column.column);
    EXPECT_EQ(shown, (std::vector<int>{2, 3}));
}

// A sheet confirmed without a column says so and comes back with what the user chose, but with
// nothing marked changed: Apply waits for a new change.
TEST_F(BookPageTest, ASheetConfirmedWithoutColumnsComesBackUnchanged)
{
    // Filled by the second dialog answer. If the sheet does not come back, it stays empty and the
    // comparison at the end fails.
    std::vector<bool> modified;
    // The three answers are queued in the order of use: the sheet confirmed without columns, the
    // message box, the sheet shown again.
    modal.AnswerDialog([](QDialog& dialog) {
        auto& sheet = dynamic_cast<CDrawBookPropSheet&>(dialog);
        sheet.SetActivePage(1);
        sheet.SetActivePage(0);
        sheet.m_page1.m_boxGrid->click();
        sheet.m_page1.OnDeselectAllColumns();
        dialog.accept();
        return int(IDOK);
    });
    modal.AnswerMessageBox(IDOK);
    modal.AnswerDialog([&modified](QDialog& dialog) {
        auto& sheet = dynamic_cast<CDrawBookPropSheet&>(dialog);
        modified = {sheet.m_page1.IsModified(), sheet.m_page2.IsModified(), sheet.ApplyButton()->isEnabled()};
        EXPECT_TRUE(sheet.m_columns.empty()) << "the user's choice stays";
        return int(IDCANCEL);
    });
    pane.doc.GetFormView()->OnObjectProperties();
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("表オブジェクトでは必ず一つ以上の列を表示してください。"));
    EXPECT_EQ(modified, (std::vector<bool>{false, false, false}));
}

// Spreadsheet widths of 60, 30 and 10 add up to 100, so the object's 300 is split into 180, 90 and
// 30. With all widths 0 there is no proportion to follow, and each column gets 300 / 3 = 100.
TEST_F(BookPageTest, AllColumnsShareTheWidthAsTheSpreadsheetShowsThemOrEquallyWithoutWidths)
{
    CSheetModel& sheet = *pane.sheet().GetModel();
    // Data column 1 is column 2 of the spreadsheet, so the numbers here are one higher.
    sheet.SetColWidth(2, 60);
    sheet.SetColWidth(3, 30);
    sheet.SetColWidth(4, 10);
    Edit([](CDrawBookPropSheet& s) {
        s.m_page1.m_buttonAll->click();
        EXPECT_EQ(Widths(s.m_columns), (std::vector<std::pair<int, double>>{{1, 180}, {2, 90}, {3, 30}}));
        return false;
    });
    for (int column = 2; column <= 4; ++column) sheet.SetColWidth(column, 0);
    Edit([](CDrawBookPropSheet& s) {
        s.m_page1.m_buttonAll->click();
        EXPECT_EQ(Widths(s.m_columns), (std::vector<std::pair<int, double>>{{1, 100}, {2, 100}, {3, 100}}));
        return false;
    });
}

// A row count above the 4 rows of data brings back the last good 2, while a gap of 1000 stays in
// the edit but is not written. Apply writes to the object, so the later Cancel leaves 3 rows and
// the 2.5 gap for Undo to take back.
TEST_F(BookPageTest, OutOfRangeNumbersAreNeverWrittenAndApplyStaysUndoableAfterCancel)
{
    const double gapBefore = book->m_dColumnSpacing;
    EXPECT_EQ(Edit([](CDrawBookPropSheet& sheet) {
                  CPropBook1& page = sheet.m_page1;
                  page.m_editRows->setText(QStringLiteral("9")); // 4 rows of data
                  EXPECT_EQ(page.m_editRows->text(), QStringLiteral("2"));
                  page.m_editRows->setText(QStringLiteral("3"));
                  page.m_editColumnGap->setText(QStringLiteral("1000"));
                  EXPECT_EQ(page.m_editColumnGap->text(), QStringLiteral("1000")); // kept as typed
                  page.m_editRowGap->setText(QStringLiteral("2.5"));
                  // The spin counts in hundredths, so 2.5 is position 250.
                  EXPECT_EQ(page.m_spinRowGap->GetPos(), 250);
                  // A disabled button ignores click, so it is enabled first whatever state the
                  // page left it in.
                  sheet.ApplyButton()->setEnabled(true);
                  sheet.ApplyButton()->click();
                  return false;
              }),
              IDCANCEL);
    EXPECT_EQ(book->m_nRows, 3);
    EXPECT_EQ(book->m_dColumnSpacing, gapBefore);
    EXPECT_EQ(book->m_dRowSpacing, 2.5);
    pane.doc.OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr);
    EXPECT_EQ(book->m_nRows, 2);
    EXPECT_EQ(book->m_dRowSpacing, 0.0);
}

// An empty column set stops Apply before the object's columns are touched. A grid width of 101 is
// one above the range of 1 to 100, so ApplyNow returns false.
TEST_F(BookPageTest, ApplyWithoutColumnsSaysSoAndAGridWidthOutOfRangeKeepsThePage)
{
    const auto columns = Widths(book->m_columns);
    Edit([&](CDrawBookPropSheet& sheet) {
        sheet.m_page1.OnDeselectAllColumns();
        modal.AnswerMessageBox(IDOK);
        sheet.ApplyButton()->click();
        EXPECT_EQ(Widths(book->m_columns), columns);
        sheet.m_page1.m_editGridWidth->setText(QStringLiteral("101"));
        modal.AnswerMessageBox(IDOK);
        EXPECT_FALSE(sheet.ApplyNow());
        return false;
    });
    ASSERT_EQ(modal.MessageBoxes().size(), 2u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("表オブジェクトでは必ず一つ以上の列を表示してください。"));
    EXPECT_EQ(modal.MessageBoxes()[1].text, QStringLiteral("1 から 100 までの整数を入力してください。"));
}

} // namespace
