/*
 * Checks edits that add, insert, delete and clear table cells, together with their undo and redo.
 * Tests of selections use a TablePane, whose sheet, view and table work on the same data: the
 * selection is made on the sheet and the edit is called on the table. Sheet rows count from 1 and
 * table rows from 0, and -1 in a selection stands for a whole row or column.
 */
#include "table/table_undo_data.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/table/table_pane_fixture.h"
#include "tests/table/table_test_support.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<QString>>;


TEST(TableEdits, TwoRowBlocksAreDeletedUndoneWithTheirHeightsAndRedone)
{
    for (bool ascending : {true, false}) {
        TablePane pane(8, 2);
        CSheetModel& model = *pane.table().GetSheet();
        // Gives each row a height of its own, from 11 to 18, so a height restored to the wrong row
        // would show.
        for (int row = 1; row <= 8; ++row) model.SetRowHeight(row, 10.0 + row);
        const Rows before = Cells(pane.table());
        // Sheet rows 3-4 and 7-8 are table rows 2-3 and 6-7.
        std::vector<SheetBlock> blocks{{-1, 3, -1, 4}, {-1, 7, -1, 8}};
        // The result must not depend on which block was selected first.
        if (!ascending) std::swap(blocks[0], blocks[1]);
        pane.sheet().SetSelection(blocks[0].col, blocks[0].row, blocks[0].col2, blocks[0].row2);
        pane.sheet().AddSelection(blocks[1]);
        // The arguments name one block, but both selected blocks go, which takes four rows from
        // eight.
        pane.table().DeleteRows(2, 3);
        EXPECT_EQ(pane.table().GetRowCount(), 4);
        EXPECT_EQ(Cells(pane.table()), (Rows{before[0], before[1], before[4], before[5]}));

        // Zooming between the deletion and the undo shows that restored heights follow the present
        // zoom: row 3 had 13 and comes back as 26.
        ASSERT_TRUE(pane.view().SetZoom(200));
        pane.table().Undo();
        EXPECT_EQ(Cells(pane.table()), before);
        EXPECT_EQ(model.GetRowHeight(3), 2 * 13.0);
        EXPECT_EQ(model.GetRowHeight(8), 2 * 18.0);
        pane.table().Redo();
        EXPECT_EQ(Cells(pane.table()), (Rows{before[0], before[1], before[4], before[5]}));
        pane.table().Undo();
        EXPECT_EQ(model.GetRowHeight(4), 2 * 14.0);
        EXPECT_EQ(pane.table().PeekRedoStep()->GetRedoText(), QStringLiteral("繰り返す-行削除\tShift+Ctrl+Z"));
    }
}

TEST(TableEdits, OverlappingBlocksDeleteOnlyTheChosenRowsAndTheRecordFollows)
{
    TablePane pane(8, 1);
    pane.table().SetCurrentRow(6);
    pane.sheet().SetSelection(-1, 2, -1, 4);
    // The blocks share sheet rows 3 and 4. Together they cover sheet rows 2 to 5, which are table
    // rows 1 to 4, so four rows go and not six.
    pane.sheet().AddSelection({-1, 3, -1, 5});
    pane.table().DeleteRows(1, 4);
    EXPECT_EQ(pane.table().GetRowCount(), 4);
    EXPECT_EQ(pane.table().GetCellText(1, 0), QStringLiteral("5,0"));
    // The current record was row 6; with four rows gone above it, it is now row 2 and still shows
    // "6,0".
    EXPECT_EQ(pane.table().GetCurrentRow(), 2);
    EXPECT_EQ(pane.table().GetCurrentRecordCell(0), QStringLiteral("6,0"));
}

TEST(TableEdits, AddingAndInsertingStopAtTheLimits)
{
    struct Case {
        int rows;
        int columns;
        bool rowAllowed;
        bool columnAllowed;
    };
    // The cases sit at the limits of 65535 rows and 259 columns or one below them. Inserting gets
    // a fresh table because adding has already used up the last free place in the first.
    for (const Case& c : {Case{65534, 1, true, true}, Case{65535, 1, false, true}, Case{1, 258, true, true}, Case{1, 259, true, false}}) {
        CTable table;
        ASSERT_TRUE(table.NewTable(c.rows, c.columns));
        EXPECT_EQ(table.AddRow(), c.rowAllowed);
        EXPECT_EQ(table.AddColumn(), c.columnAllowed);
        CTable inserting;
        inserting.NewTable(c.rows, c.columns);
        EXPECT_EQ(inserting.InsertRow(0), c.rowAllowed);
        EXPECT_EQ(inserting.InsertColumn(0), c.columnAllowed);
    }
    CTable table;
    EXPECT_FALSE(table.NewTable(65536, 1));
    EXPECT_FALSE(table.NewTable(1, 260));
    EXPECT_TRUE(table.NewTable(65535, 259));
}

TEST(TableEdits, InsertingKeepsTheRecordCurrentAndUndoRemovesTheRow)
{
    CTable table;
    table.NewTable(3, 1);
    table.SetCellText(1, 0, QStringLiteral("record"));
    table.SetCurrentRow(1);
    ASSERT_TRUE(table.InsertRow(0));
    EXPECT_EQ(table.GetCurrentRecordCell(0), QStringLiteral("record"));
    table.Undo();
    EXPECT_EQ(table.GetRowCount(), 3);
    EXPECT_EQ(table.GetCurrentRecordCell(0), QStringLiteral("record"));
}

// After every mark was toggled through the mark column's header, Delete empties nothing: neither
// marks nor headers belong to any block of cells.
TEST(TableEdits, ClearingNeverTouchesMarks)
{
    TablePane pane(3, 2);
    // Selects the whole mark column through its header.
    pane.sheet().SetSelection(1, -1, 1, -1);
    pane.table().ClearCells(-1, -1, -1, -1);
    EXPECT_EQ(pane.table().GetCheckedRow(0), 3);
    EXPECT_EQ(pane.table().GetCellText(0, 0), QStringLiteral("0,0"));

    // Selects the entire sheet: the cells are emptied, but all three marks stay.
    pane.sheet().SetSelection(-1, -1, -1, -1);
    pane.table().ClearCells(-1, -1, -1, -1);
    EXPECT_EQ(pane.table().GetCheckedRow(0), 3);
    EXPECT_EQ(pane.table().GetCellText(2, 1), QString());
    pane.table().Undo();
    EXPECT_EQ(pane.table().GetCellText(2, 1), QStringLiteral("2,1"));
}

} // namespace
