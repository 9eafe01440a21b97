/*
 * Drives the table object as a user does: the mouse draws it, scripted answers fill in its
 * property sheet, and the tests then examine the object, the document's undo groups and the pixels
 * drawn. The answers must be queued before the mouse moves, because the sheet opens while the drag
 * is being played. Creation is recorded on the document, whereas later changes such as a divider
 * drag are recorded on the object itself.
 */
#include "app/document_undo_records.h"
#include "dialogs/draw_book_prop_sheet.h"
#include "objects/draw_book.h"
#include "objects/draw_rect.h"
#include "objects/obj_tool.h"
#include "objects/object_undo_steps.h"
#include "res/string_table.h"
#include "table/table.h"
#include "platform/message_box.h"
#include "tests/objects/mouse_script.h"
#include "tests/objects/tool_fixture.h"
#include "tests/support/canvas.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned IDS_UNDO_RESIZE = 61682;

// A form with table data of 6 rows and 2 columns.
class TableObjectTool : public ToolTest {
protected:
    // Texts go into the first column alone, "a0" to "a5"; the second stays empty, which the
    // drawing test relies on to find no ink but the lines.
    TableObjectTool()
    {
        auto table = std::make_unique<CTable>();
        table->NewTable(6, 2);
        for (int row = 0; row < 6; ++row) table->SetCellText(row, 0, QStringLiteral("a%1").arg(row));
        doc.SetTable(std::move(table));
    }
    // Looks at the first object of the document and gives null when there is none or when it is of
    // another type, so callers assert before they dereference.
    CDrawBook* Book() { return doc.GetObjects().empty() ? nullptr : dynamic_cast<CDrawBook*>(doc.GetObjects().front().get()); }
    // Draws a table object from (50, 50) to (250, 150); the sheet is answered in turn by `answers`.
    void DrawBook(std::initializer_list<DialogResponder> answers)
    {
        for (const DialogResponder& answer : answers) responder.AnswerDialog(answer);
        // The tool is chosen anew for each drawing, because it falls back to Selection once an
        // object has been made.
        CObjTool::SetCurrentToolId(ToolId::Book);
        Drag(view(), {50, 50}, {250, 150});
    }
    static DialogResponder Confirm(int rows)
    {
        return [rows](QDialog& dialog) {
            // The cast is to a reference, so a dialog of another type throws instead of being
            // answered wrongly.
            auto& sheet = dynamic_cast<CDrawBookPropSheet&>(dialog);
            sheet.m_nRows = rows;
            return int(IDOK);
        };
    }
    static DialogResponder ConfirmWithoutColumns()
    {
        return [](QDialog& dialog) {
            dynamic_cast<CDrawBookPropSheet&>(dialog).m_columns.clear();
            return int(IDOK);
        };
    }
    static DialogResponder Cancel()
    {
        return [](QDialog&) { return int(IDCANCEL); };
    }
    ModalResponder responder;
};

TEST_F(TableObjectTool, AConfirmedSheetMakesTheObjectAndItsCreationOneUndoAction)
{
    DrawBook({Confirm(3)});
    CDrawBook* book = Book();
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(book->m_bUnconfigured);
    EXPECT_EQ(book->m_nRows, 3);
    // 3 rows by 2 columns give 6 cells.
    EXPECT_EQ(book->GetCellCount(), 6u);
    // GetCell takes the column first and then the row, both from 0.
    EXPECT_EQ(book->GetCell(0, 2)->GetText(), QStringLiteral("a2"));
    // The cells follow the drawn rectangle.
    EXPECT_EQ(book->m_columns[0].width + book->m_columns[1].width, 200);
    // The drawn box is 100 high and is shared among 3 rows.
    EXPECT_DOUBLE_EQ(book->m_dRowHeight, 100.0 / 3);
    EXPECT_EQ(CObjTool::GetCurrentToolId(), ToolId::Selection);
    EXPECT_EQ(view().m_pBookSheet, nullptr);
    ASSERT_EQ(doc.GetUndoGroups().size(), 1u);
    // The group names the document and not the new object, so undoing the creation goes through
    // the document.
    EXPECT_EQ(doc.GetUndoGroups().front(), CUndoGroup{&doc});
    EXPECT_EQ(doc.PeekUndoStep()->GetType(), DocUndoAction::ObjectsCreated);
}

// A sheet confirmed without a shown column (62072) or with no row (62074).
class EmptyTableSheet : public TableObjectTool, public ::testing::WithParamInterface<unsigned> {};

TEST_P(EmptyTableSheet, IsShownAgain)
{
    // The refused first sheet raises one message box, which needs its own answer before the second
    // sheet can open.
    responder.AnswerMessageBox(IDOK);
    DrawBook({GetParam() == 62072 ? ConfirmWithoutColumns() : Confirm(0), Confirm(2)});
    EXPECT_EQ(responder.DialogCount(), 2);
    ASSERT_EQ(responder.MessageBoxes().size(), 1u);
    EXPECT_EQ(responder.MessageBoxes()[0].text, res::LoadString(GetParam()));
    ASSERT_NE(Book(), nullptr);
    // The second sheet started again from the object, which kept its columns.
    EXPECT_EQ(Book()->m_columns.size(), 2u);
    EXPECT_EQ(Book()->m_nRows, 2);
    // The refused attempt leaves no undo group of its own.
    EXPECT_EQ(doc.GetUndoGroups().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(TableObjectTool, EmptyTableSheet, ::testing::Values(62072u, 62074u));

TEST_F(TableObjectTool, ACancelledFirstSheetRemovesTheObject)
{
    DrawBook({Cancel()});
    EXPECT_TRUE(doc.GetObjects().empty());
    EXPECT_TRUE(view().m_selection.empty());
    // The object exists while the sheet is open, so cancelling has to take it out of the document
    // and the selection without leaving an undo group.
    EXPECT_TRUE(doc.GetUndoGroups().empty());
}

TEST_F(TableObjectTool, ADividerDragIsUndoneAndRedoneAsOneStep)
{
    DrawBook({Confirm(3)});
    CDrawBook& book = *Book();
    // The widths add up to the 200 of the rectangle, which puts the divider at 50 + 80 = 130.
    book.m_columns[0].width = 80;
    book.m_columns[1].width = 120;
    // The divider between the two columns lies at x = 130; the object stays selected.
    ASSERT_EQ(book.HitTest({130, 100}, &view(), true), 10);
    // The button is not released yet, so the outline can be examined in the middle of the drag.
    Play(view(), {Press({130, 100}), Move({170, 100})});

    // While it is dragged the divider's outline follows the pointer.
    QImage image = WhiteCanvas(300, 200);
    {
        CDC dc(image);
        book.DrawDragOutline(dc);
    }
    EXPECT_GT(InkCount(image, 170, 50, 171, 150), 0);
    // Nothing but the one pixel column at x = 170 may carry ink.
    EXPECT_EQ(InkCount(image, 0, 0, 170, 200) + InkCount(image, 171, 0, 300, 200), 0);

    Play(view(), {Release({170, 100})});
    // The pointer moved 40 to the right, which the first column gains (80 to 120) and the second
    // gives up (120 to 80).
    EXPECT_EQ(book.m_columns[0].width, 120);
    EXPECT_EQ(book.m_columns[1].width, 80);
    ASSERT_EQ(doc.GetUndoGroups().size(), 2u);
    // The newest group stands in front; the creation of the object is the second of the two.
    EXPECT_EQ(doc.GetUndoGroups().front(), CUndoGroup{&book});
    EXPECT_EQ(book.PeekUndoStep()->GetType(), ObjectUndoStepType::Dividers);
    EXPECT_EQ(book.PeekUndoStep()->GetUndoText(), res::LoadString(IDS_UNDO_RESIZE));

    book.Undo();
    EXPECT_EQ(book.m_columns[0].width, 80);
    EXPECT_EQ(book.m_columns[1].width, 120);
    book.Redo();
    EXPECT_EQ(book.m_columns[0].width, 120);
    EXPECT_EQ(book.m_columns[1].width, 80);
}

TEST_F(TableObjectTool, UndoingAResizeLaysTheCellsOutForTheRestoredRectangle)
{
    DrawBook({Confirm(2)});
    CDrawBook& book = *Book();
    book.m_rcPosition = CRect(50, 50, 250, 150);
    book.RecalcLayout(true);
    book.AddUndoStep(ObjectUndoAction::Resize);
    // Handle 5 is the bottom right corner, so the box grows to 400 by 200 and its 2 rows become
    // 100 high.
    book.MoveHandleTo(5, CPoint(450, 250), &view());
    EXPECT_EQ(book.m_dRowHeight, 100);
    book.Undo();
    // The row height follows from the layout, so undo has to lay out again after restoring the
    // rectangle: 100 / 2 = 50.
    EXPECT_EQ(book.m_dRowHeight, 50);
    EXPECT_EQ(book.m_columns[0].width + book.m_columns[1].width, 200);
}

TEST_F(TableObjectTool, DrawsAnEmptyBoxUntilConfiguredAndTheCellsAndRuledLinesAfter)
{
    CDrawBook& book = Add<CDrawBook>({10, 10, 110, 70});
    book.m_bUnconfigured = true;
    QImage image(200, 100, QImage::Format_RGB32);
    // On a grey ground the white inside of the box shows that it is filled and not merely
    // outlined.
    image.fill(Qt::gray);
    {
        CDC dc(image);
        book.Draw(dc, true);
    }
    EXPECT_EQ(PixelAt(image, 10, 40), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 60, 40), RGB(255, 255, 255));

    book.m_bUnconfigured = false;
    book.m_bFitToRect = false;
    book.m_nRows = 2;
    // Two rows of 30 fill the box from 10 to 70, with the line between them at y = 40.
    book.m_dRowHeight = 30;
    book.m_columns = {BookColumn(2, 30), BookColumn(2, 70)};  // the second column's cells are empty
    book.m_bGrid = true;
    book.m_dColumnSpacing = 4;
    image = WhiteCanvas(200, 100);
    {
        CDC dc(image);
        book.Draw(dc, true);
    }
    EXPECT_EQ(RowPattern(image, 40, 8, 13), "..###");   // the box's left edge and the line between the rows
    EXPECT_EQ(RowPattern(image, 20, 38, 43), "..#..");  // the line between the columns at x = 40
    // The line between the rows also crosses the column spacing, at an x where the cell itself has
    // already ended.
    EXPECT_EQ(PixelAt(image, 108, 40), RGB(0, 0, 0));
    // The second column spans 40 to 110; half of the spacing of 4 is taken off each side, leaving
    // 42 to 108.
    EXPECT_EQ(book.GetCell(1, 1)->m_rcPosition, CRect(42, 40, 108, 70));
}

TEST_F(TableObjectTool, WithoutTableDataNothingIsDrawn)
{
    // The table goes before the object is made, and then not even the empty box is drawn.
    doc.SetTable(nullptr);
    CDrawBook& book = Add<CDrawBook>({10, 10, 110, 70});
    QImage image = WhiteCanvas(200, 100);
    {
        CDC dc(image);
        book.Draw(dc, false);
    }
    EXPECT_EQ(InkCount(image, 0, 0, 200, 100), 0);
}

} // namespace
