/*
 * Checks a grid object that splits its rectangle into rows and columns by stored divider offsets.
 * Byte records are loaded and stored to pin the file format, and plain rectangles pin the division
 * arithmetic. After that, mouse gestures in a view draw a grid, answer its dialog for the counts,
 * drag a divider and finally turn the cells into objects of the document. Modal dialogs are
 * answered by a queued responder, so an answer has to be queued before the gesture or call that
 * opens the dialog.
 */
#include "app/document_undo_records.h"
#include "objects/bulk_text_dlg.h"
#include "objects/draw_temp_texts.h"
#include "view/create_text_obj_attr_dlg.h"
#include "objects/obj_tool.h"
#include "platform/status_bar.h"
#include "platform/message_box.h"
#include "tests/objects/mouse_script.h"
#include "tests/objects/plain_common_record.h"
#include "tests/objects/tool_fixture.h"
#include "tests/support/canvas.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "view/main_frame.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// 3 rows and 5 columns: 4 column dividers, then 2 row dividers.
const char* const kGrid = "03000000" "05000000"
                          "14000000" "28000000" "3c000000" "50000000"
                          "0d000000" "1a000000";

QByteArray GridRecord()
{
    // The counts run rows then columns, but the offsets run columns then rows. A count of n is
    // followed by n - 1 offsets, because the outer edges are not stored.
    return PlainCommonRecord() + HexItems({kGrid});
}

using BulkTextRecord = ObjectRecordTest;

TEST_F(BulkTextRecord, KeepsItsDividersThroughStoringAndLoading)
{
    CDrawTempTexts grid;
    Load(GridRecord(), 3.0, grid);
    EXPECT_EQ(grid.m_nKind, 6);
    EXPECT_EQ(grid.m_rcPosition, CRect(10, 20, 110, 60));
    EXPECT_EQ(grid.m_nRows, 3);
    EXPECT_EQ(grid.m_nColumns, 5);
    // Offsets are measured from the grid's own left and top, not from the page. The rectangle is
    // 100 wide and 40 high, so fifths give 20, 40, 60, 80 and thirds give 13 and 26.
    EXPECT_EQ(grid.m_columnDividers, (std::vector<DWORD>{20, 40, 60, 80}));
    EXPECT_EQ(grid.m_rowDividers, (std::vector<DWORD>{13, 26}));
    EXPECT_EQ(Store(grid).toHex(), GridRecord().toHex());
}

TEST_F(BulkTextRecord, DocumentsBefore2_03HoldNoDivisionAndNoCountMayExceedTheDialogs)
{
    CDrawTempTexts grid;
    // Divided first, so that the load has old counts and dividers to clear; a record without a
    // division must not leave them standing.
    grid.Divide(2, 2);
    Load(PlainCommonRecord(), 2.02, grid);
    EXPECT_EQ(grid.m_nRows, 0);
    EXPECT_EQ(grid.m_nColumns, 0);
    EXPECT_TRUE(grid.m_rowDividers.empty());
    EXPECT_TRUE(grid.m_columnDividers.empty());

    // A grid whose dialog was never confirmed.
    Load(PlainCommonRecord() + HexItems({"00000000", "00000000"}), 2.03, grid);
    EXPECT_EQ(grid.m_nColumns, 0);

    // Read as little-endian integers, the counts are -1 rows, then 10000 columns, one more than
    // the 9999 the dialog allows. The last record announces 5 columns, which need 4 offsets, and
    // holds one.
    const struct {
        const char* name;
        QByteArray counts;
    } damaged[] = {
        {"negative rows", HexItems({"ffffffff", "01000000"})},
        {"more columns than the dialog offers", HexItems({"01000000", "10270000"})},
        {"offsets missing", HexItems({"01000000", "05000000", "14000000"})},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        // The record that ends early also has to fail as badFormat, not as endOfFile.
        EXPECT_EQ(LoadFailureAt<CDrawTempTexts>(PlainCommonRecord() + c.counts, 3.0), CArchiveException::badFormat);
    }
}

// Each divider is cut from the exact running edge, so the rounding loss does not add up. Height 10
// in 4 rows has edges at 2.5, 5 and 7.5, stored as 2, 5, 7; adding up cut heights of 2 would give
// 2, 4, 6.
TEST(BulkTextGrid, EqualCellsCutTheirRunningEdgesToWholeUnits)
{
    const struct {
        CRect rect;
        int rows;
        int columns;
        std::vector<DWORD> rowDividers;
        std::vector<DWORD> columnDividers;
    } cases[] = {
        {{0, 0, 100, 10}, 4, 3, {2, 5, 7}, {33, 66}},
        {{100, 10, 0, 0}, 1, 1, {}, {}},  // mirrored, one cell
        {{0, 0, 7, 7}, 3, 2, {2, 4}, {3}},
    };
    for (const auto& c : cases) {
        CDrawTempTexts grid(c.rect, nullptr);
        grid.Divide(c.rows, c.columns);
        EXPECT_EQ(grid.m_rowDividers, c.rowDividers);
        EXPECT_EQ(grid.m_columnDividers, c.columnDividers);
    }
}

class BulkTextTool : public ToolTest {
protected:
    // Looks at the first object alone and gives null when there is none or it is of another type.
    // The document keeps ownership.
    CDrawTempTexts* Grid() { return doc.GetObjects().empty() ? nullptr : dynamic_cast<CDrawTempTexts*>(doc.GetObjects().front().get()); }
    // Draws a grid from (40, 40) to (140, 110) and answers its dialog with `answer`.
    void DrawGrid(DialogResponder answer)
    {
        // Queued before the drag, because the dialog opens while the gesture is being played.
        responder.AnswerDialog(std::move(answer));
        CObjTool::SetCurrentToolId(ToolId::TempTexts);
        Drag(view(), {40, 40}, {140, 110});
    }
    static DialogResponder Counts(int rows, int columns)
    {
        // The counts are captured by value, since this function has returned by the time the
        // dialog runs the responder.
        return [rows, columns](QDialog& dialog) {
            auto& counts = dynamic_cast<CBulkTextDlg&>(dialog);
            counts.SetRows(rows);
            counts.SetColumns(columns);
            counts.accept();
            // The dialog can refuse its own accept, so its real result is handed back instead of a
            // fixed Accepted.
            return counts.result();
        };
    }
    ModalResponder responder;
};

TEST_F(BulkTextTool, TheDialogsCountsDivideTheDrawnGridAndItsCreationIsOneUndoAction)
{
    DrawGrid(Counts(4, 3));
    CDrawTempTexts* grid = Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->m_nKind, 6);
    EXPECT_EQ(grid->m_nRows, 4);
    EXPECT_EQ(grid->m_nColumns, 3);
    EXPECT_EQ(grid->m_columnDividers, (std::vector<DWORD>{33, 66}));
    // The drawn grid is 70 high: 17.5, 35 and 52.5 are cut to 17, 35 and 52.
    EXPECT_EQ(grid->m_rowDividers, (std::vector<DWORD>{17, 35, 52}));
    EXPECT_EQ(CObjTool::GetCurrentToolId(), ToolId::Selection);
    ASSERT_EQ(doc.GetUndoGroups().size(), 1u);
    // The creation is recorded on the document, not on the grid.
    EXPECT_EQ(doc.GetUndoGroups().front(), CUndoGroup{&doc});
    EXPECT_EQ(doc.PeekUndoStep()->GetType(), DocUndoAction::ObjectsCreated);
    auto& frame = dynamic_cast<CMainFrame&>(view().GetParentFrame());
    EXPECT_EQ(frame.GetStatusBar().GetPaneText(0), QStringLiteral("配置が決定したら右クリックをするか、オブジェクトの外をクリックしてください。"));
    // The grid is not one of the user's objects.
    EXPECT_EQ(doc.CountUserObjects(), 0);
}

TEST_F(BulkTextTool, CancellingTheDialogRemovesTheGrid)
{
    DrawGrid([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    EXPECT_TRUE(doc.GetObjects().empty());
    EXPECT_TRUE(view().m_selection.empty());
    EXPECT_TRUE(doc.GetUndoGroups().empty());
}

TEST_F(BulkTextTool, TheDialogOffersOkForOneRowAndColumnAndRefusesMoreObjectsThanTheLimit)
{
    CBulkTextDlg dialog(doc, &view());
    EXPECT_EQ(dialog.GetRows(), 1);
    EXPECT_EQ(dialog.GetColumns(), 1);
    EXPECT_TRUE(dialog.OkButton().isEnabled());
    dialog.SetRows(0);
    EXPECT_FALSE(dialog.OkButton().isEnabled());
    // Values above the range are held at 9999 instead of being refused.
    dialog.SetRows(10000);
    EXPECT_EQ(dialog.GetRows(), 9999);

    // Each count is allowed by itself; it is the product, 2500 cells, that exceeds the limit of
    // 2000 objects.
    dialog.SetRows(50);
    dialog.SetColumns(50);
    responder.AnswerMessageBox(IDOK);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(responder.MessageBoxes().size(), 1u);
    EXPECT_EQ(responder.MessageBoxes()[0].text, QStringLiteral("作成できるｵﾌﾞｼﾞｪｸﾄの上限数を超えています"));

    dialog.SetColumns(40);  // exactly the limit
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(BulkTextTool, DividersDraggedOutOfTheGridHideAndTheDragIsUndoneAsOneStep)
{
    DrawGrid(Counts(2, 2));
    CDrawTempTexts& grid = *Grid();
    // Handles 1 to 8 belong to the frame. The row dividers follow and then the column dividers, so
    // a 2 by 2 grid has 9 for its row and 10 for its column.
    ASSERT_EQ(grid.GetHandleCount(), 10);
    EXPECT_EQ(grid.GetHandleCursor(9), Qt::SplitVCursor);
    EXPECT_EQ(grid.GetHandleCursor(10), Qt::SplitHCursor);
    // The row divider at 40 + 35: drag it above the grid's top.
    EXPECT_FALSE(grid.GetHandleRect(9, &view()).IsRectEmpty());
    Play(view(), {Press({80, 75}), Move({80, 30}), Release({80, 30})});
    EXPECT_FALSE(grid.IsRowDividerShown(grid.m_rowDividers[0]));
    EXPECT_TRUE(grid.GetHandleRect(9, &view()).IsRectEmpty());
    // A hidden divider cannot be grabbed at the place it was dropped either.
    EXPECT_EQ(grid.HitTest({80, 30}, &view(), true), 0);

    ASSERT_EQ(doc.GetUndoGroups().size(), 2u);
    // The newest group is at the front, and this one names the grid, whose own undo restores the
    // offset.
    EXPECT_EQ(doc.GetUndoGroups().front(), CUndoGroup{&grid});
    grid.Undo();
    EXPECT_EQ(grid.m_rowDividers, std::vector<DWORD>{35});
    grid.Redo();
    // The drop at y 30 lies 10 above the top at 40. The offset is unsigned, so it is kept as -10
    // wrapped round.
    EXPECT_EQ(grid.m_rowDividers, std::vector<DWORD>{static_cast<DWORD>(-10)});
}

TEST_F(BulkTextTool, TheGridIsNeverPrinted)
{
    DrawGrid(Counts(2, 2));
    QImage image = WhiteCanvas(200, 200);
    {
        CDC dc(image);
        Grid()->Draw(dc, true);
    }
    EXPECT_EQ(InkCount(image, 0, 0, 200, 200), 0);
    {
        CDC dc(image);
        Grid()->Draw(dc, false);
    }
    // Drawing for the screen shows that the blank canvas above came from the printing flag and not
    // from a grid that draws nothing.
    EXPECT_EQ(PixelAt(image, 60, 60), RGB(50, 200, 200));
    EXPECT_EQ(PixelAt(image, 40 + 50, 60), RGB(0, 0, 0));  // the column divider
}

} // namespace

TEST_F(BulkTextTool, APressOffTheGridAsksToCommitItAndAPressOnItDoesNot)
{
    DrawGrid(Counts(2, 2));
    // The point lies on the column divider at x 90, inside the grid, so the count stays at the one
    // dialog that asked for the divisions.
    Play(view(), {Press({90, 70}), Release({90, 70})});
    EXPECT_EQ(responder.DialogCount(), 1);
    responder.AnswerDialog([](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<CCreateTextObjAttrDlg*>(&dialog), nullptr);
        dialog.findChild<QPushButton*>(QStringLiteral("yes"))->click();
        return dialog.result();
    });
    Play(view(), {Press({180, 95}), Release({180, 95})});
    EXPECT_EQ(responder.DialogCount(), 2);
    EXPECT_FALSE(doc.HasTempTextsObject());
    // The grid is gone and each of its 2 x 2 cells has become an object that counts as the user's.
    EXPECT_EQ(doc.CountUserObjects(), 4);
}
