/*
 * Exercises the table object without mouse or dialogs, by setting its fields directly and calling
 * its layout, cell and handle methods. Layout settles column widths, row height and rectangle; the
 * row window picks the table rows to show; rebuilding the cells then copies texts and column
 * attributes into them. Those cells are copies, so a later change of the table shows only after an
 * update or a rebuild. Tests that loop over cases set the relevant fields anew each time, because
 * the calls alter the object.
 */
#include "objects/draw_book.h"
#include "objects/draw_rect.h"
#include "table/table.h"
#include "tests/support/form_fixture.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// A form with table data of `rows` rows and 3 columns whose cells read "r<row>c<column>", and a
// configured table object over it.
class TableObject : public ::testing::Test {
protected:
    // Replaces both the table and the object, so a test may call it again to start afresh. The
    // table is handed to the document first, because a new object takes its columns from the table
    // it finds there.
    void MakeTable(int rows)
    {
        auto table = std::make_unique<CTable>();
        table->NewTable(rows, 3);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < 3; ++column)
                table->SetCellText(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
        form.doc.SetTable(std::move(table));
        book = std::make_unique<CDrawBook>(CRect(10, 10, 110, 60), &form.doc);
        book->m_bUnconfigured = false;
    }
    // Shows the table's columns from the left with the given widths. Column numbers count from 1,
    // so index 0 becomes column 1, and the new records also drop attributes set earlier.
    void SetWidths(std::vector<double> widths)
    {
        book->m_columns.clear();
        for (std::size_t index = 0; index < widths.size(); ++index)
            book->m_columns.emplace_back(static_cast<int>(index) + 1, widths[index]);
    }
    std::vector<double> Widths() const
    {
        std::vector<double> widths;
        for (const BookColumn& column : book->m_columns) widths.push_back(column.width);
        return widths;
    }
    // Needs table data in the document, so MakeTable has to run first.
    CTable& table() { return *form.doc.GetTable(); }
    // The texts of one shown column's cells, top to bottom.
    std::vector<QString> ColumnTexts(std::size_t column)
    {
        std::vector<QString> texts;
        for (int row = 0; row < book->m_nRows; ++row) texts.push_back(book->GetCell(column, row)->GetText());
        return texts;
    }

    // Declared before the object, which holds a pointer to this document, so that the object is
    // destroyed first.
    FormFixture form;
    std::unique_ptr<CDrawBook> book;
};

// One layout: the switches, rectangle, row count and widths going in, and the widths, row height
// and rectangle expected afterwards.
struct LayoutCase {
    const char* name;
    bool fitToRect;
    bool fitRectToTable;
    CRect rect;
    int rows;
    std::vector<double> widths;
    std::vector<double> laidOutWidths;
    double rowHeight;
    CRect laidOutRect;
};

TEST_F(TableObject, LayoutFitsTheCellsToTheRectangleOrTheRectangleToTheCells)
{
    MakeTable(4);
    // When fitting, widths are shares of the rectangle: {1, 1, 2} over 300 gives 75, 75 and 150.
    // Shares are cut to two decimals and the last column takes the rest: 100 / 3 gives 33.33
    // twice, then 33.34. When the rectangle follows, its size is rounded: 40 + 60.4 = 100.4 puts
    // the right edge at 10 + 100 = 110, and 5 * 22.5 = 112.5 puts the bottom at 20 + 113 = 133.
    const LayoutCase cases[] = {
        {"equal columns", true, false, {0, 0, 300, 90}, 3, {1, 1, 1}, {100, 100, 100}, 30, {0, 0, 300, 90}},
        {"in proportion", true, false, {0, 0, 300, 90}, 3, {1, 1, 2}, {75, 75, 150}, 30, {0, 0, 300, 90}},
        {"last takes the rest", true, false, {0, 0, 100, 50}, 5, {1, 1, 1}, {33.33, 33.33, 33.34}, 10, {0, 0, 100, 50}},
        {"no widths at all", true, false, {0, 0, 100, 50}, 5, {0, 0}, {0, 100}, 10, {0, 0, 100, 50}},
        {"mirrored rectangle", true, false, {300, 90, 0, 0}, 5, {1, 2}, {100, 200}, 18, {300, 90, 0, 0}},
        {"rectangle follows", false, true, {10, 20, 300, 300}, 5, {40, 60.4}, {40, 60.4}, 22.5, {10, 20, 110, 133}},
        {"neither", false, false, {10, 20, 300, 300}, 5, {40, 60.4}, {40, 60.4}, 22.5, {10, 20, 300, 300}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        book->m_bFitToRect = c.fitToRect;
        book->m_bFitRectToTable = c.fitRectToTable;
        book->m_rcPosition = c.rect;
        book->m_nRows = c.rows;
        // A starting value that survives where the cells are not fitted; otherwise it becomes the
        // height divided by the rows, such as 90 / 3 = 30.
        book->m_dRowHeight = 22.5;
        SetWidths(c.widths);
        book->RecalcLayout(false);
        const std::vector<double> widths = Widths();
        ASSERT_EQ(widths.size(), c.laidOutWidths.size());
        for (std::size_t index = 0; index < widths.size(); ++index) EXPECT_DOUBLE_EQ(widths[index], c.laidOutWidths[index]);
        EXPECT_DOUBLE_EQ(book->m_dRowHeight, c.rowHeight);
        EXPECT_EQ(book->m_rcPosition, c.laidOutRect);
    }
}

TEST_F(TableObject, ClampedLayoutKeepsTheSpacingsInsideARowAndTheNarrowestColumn)
{
    MakeTable(4);
    book->m_rcPosition = CRect(0, 0, 150, 90);
    book->m_nRows = 3;
    SetWidths({100, 50});
    book->m_dRowSpacing = 50;
    book->m_dColumnSpacing = 200;
    // Without clamping, spacings larger than a row or column are left as they are.
    book->RecalcLayout(false);
    EXPECT_EQ(book->m_dRowSpacing, 50);
    // Clamping limits the row spacing to the row height, 90 / 3 = 30, and the column spacing to
    // the narrowest column, 50.
    book->RecalcLayout(true);
    EXPECT_EQ(book->m_dRowSpacing, 30);
    EXPECT_EQ(book->m_dColumnSpacing, 50);
}

// One choice of rows. `currentRow` is a table row from 0, while `currentRecord` acts as a page
// number from 1 when printing by groups; -1 in `tableRows` stands for a slot with no row to show.
struct WindowCase {
    const char* name;
    std::vector<int> unmarked;
    bool headerRow;
    int currentRow;
    bool printing;
    bool printedAsShown;
    int currentRecord;
    int rows;
    std::vector<int> tableRows;
};

TEST_F(TableObject, RowWindowShowsTheMarkedRowsFromTheCurrentRecordOrThePagesGroup)
{
    // On screen the window starts at the first marked row from the current one on and does not
    // wrap: with 1, 3 and 4 marked and row 2 current it shows 3 and 4. It starts from the top only
    // if no marked row is left. By groups, page p skips (p - 1) * rows marked rows: without row 1,
    // page 1 takes 0, 2 and 3, and page 2 takes 4, 5 and 6.
    const WindowCase cases[] = {
        {"from the top", {}, false, 0, false, true, 0, 5, {0, 1, 2, 3, 4}},
        {"from the current record", {}, false, 6, false, true, 0, 3, {6, 7, -1}},
        {"skips unmarked rows", {0, 2, 5, 6, 7}, false, 2, false, true, 0, 5, {3, 4, -1, -1, -1}},
        {"nothing marked at or after the current record", {4, 5, 6, 7}, false, 6, false, true, 0, 3, {0, 1, 2}},
        {"field-name row is no record", {}, true, 0, false, true, 0, 3, {1, 2, 3}},
        {"printed as shown", {}, false, 2, true, true, 2, 2, {2, 3}},
        {"page 1 of groups", {}, false, 5, true, false, 1, 3, {0, 1, 2}},
        {"page 2 of groups", {1}, false, 0, true, false, 2, 3, {4, 5, 6}},
        {"last page partly filled", {}, false, 0, true, false, 3, 3, {6, 7, -1}},
        {"no page yet", {}, false, 0, true, false, 0, 3, {-1, -1, -1}},
        {"past every group", {}, false, 0, true, false, 9, 3, {-1, -1, -1}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table per case has its rows marked again and no field-name row left over from
        // the case before.
        MakeTable(8);
        for (int row : c.unmarked) table().SetRowFlag(row, false);
        if (c.headerRow) table().SetHeaderRowMode();
        table().SetCurrentRow(c.currentRow);
        form.doc.SetTableObjectPrintedAsShown(c.printedAsShown);
        form.doc.SetCurrentRecord(c.currentRecord);
        book->m_nRows = c.rows;
        // The window is worked out from the table and document directly, so no cells have to be
        // built first.
        EXPECT_EQ(book->GetRowWindow(c.printing).tableRows, c.tableRows);
    }
}

TEST_F(TableObject, MergePrintingByGroupsOfFiveShowsRecordsSixToTenOnPageTwo)
{
    MakeTable(12);
    form.doc.SetTableObjectPrintedAsShown(false);
    form.doc.SetCurrentRecord(2);
    // The object keeps its initial 5 rows, so page 2 starts at index (2 - 1) * 5 = 5, the sixth
    // record.
    book->RebuildCells(true);
    EXPECT_EQ(ColumnTexts(0), (std::vector<QString>{"r5c0", "r6c0", "r7c0", "r8c0", "r9c0"}));
}

TEST_F(TableObject, CellsPastTheLastMarkedRowOrOfAColumnTheTableLacksStayEmpty)
{
    MakeTable(3);
    SetWidths({10, 10});
    book->m_columns[0].column = 3;
    book->m_columns[1].column = 7;  // the table has only 3 columns
    book->RebuildCells(false);
    // Cells are made for 5 rows in 2 columns even where the table has nothing to put in them.
    ASSERT_EQ(book->GetCellCount(), 10u);
    EXPECT_EQ(ColumnTexts(0), (std::vector<QString>{"r0c2", "r1c2", "r2c2", "", ""}));
    // A null QString equals an empty one, so five default strings serve as the expected column.
    EXPECT_EQ(ColumnTexts(1), (std::vector<QString>(5)));
    for (std::size_t index = 0; index < 2; ++index) {
        const CDrawRect& cell = *book->GetCell(index, 0);
        EXPECT_TRUE(cell.m_bBookCell);
        EXPECT_FALSE(cell.m_bAutoDate);
    }
}

TEST_F(TableObject, CellsTakeTheirColumnsAttributesAndFollowTheCounts)
{
    MakeTable(3);
    SetWidths({10, 10});
    book->m_columns[1].Hor = 2;
    book->m_columns[1].font.lfHeight = 33;
    book->m_columns[1].currencySymbol = 1;
    book->m_bEraseBack = true;
    book->SetTransparent(true);
    book->RebuildCells(false);
    // The fifth row lies past the table's 3 rows, yet its cell takes the column's attributes like
    // the others.
    const CDrawRect& cell = *book->GetCell(1, 4);
    EXPECT_EQ(cell.m_nHorzAlign, 2);
    EXPECT_EQ(cell.m_logFont.lfHeight, 33);
    EXPECT_EQ(cell.m_nCurrencyKind, 1);
    EXPECT_TRUE(cell.m_bEraseBack);
    EXPECT_EQ(cell.m_nDisplayTransparency, 100);

    // Reaches the existing cells at once, with no rebuild in between.
    book->SetTransparent(false);
    EXPECT_EQ(book->GetCell(0, 0)->m_nDisplayTransparency, 0);

    book->m_nRows = 2;
    // A new row count takes effect on the cells here: 2 columns by 2 rows leave 4.
    book->RebuildCells(false);
    EXPECT_EQ(book->GetCellCount(), 4u);
    EXPECT_EQ(ColumnTexts(1), (std::vector<QString>{"r0c1", "r1c1"}));
}

TEST_F(TableObject, UpdatesFromTheTableTouchOnlyTheCellsConcerned)
{
    MakeTable(6);
    book->m_nRows = 3;
    table().SetCurrentRow(2);
    // From current row 2 the three slots hold table rows 2, 3 and 4. The overwriting below does
    // not reach them, so the old texts show which cells an update has left alone.
    book->RebuildCells(false);
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 3; ++column) table().SetCellText(row, column, QStringLiteral("new"));

    // A block of rows 3 to 4 in the second column, given bottom-up.
    book->UpdateCellsFromTable(false, false, 4, 1, 3, -1, false);
    EXPECT_EQ(ColumnTexts(0), (std::vector<QString>{"r2c0", "r3c0", "r4c0"}));
    // Table rows 3 and 4 sit in the second and third slots, so the top cell keeps its old text.
    EXPECT_EQ(ColumnTexts(1), (std::vector<QString>{"r2c1", "new", "new"}));

    // Rows from table row 4 on.
    book->UpdateCellsFromTable(false, true, 4, 0, 0, 0, false);
    // Of the rows shown, only the last is table row 4 or later.
    EXPECT_EQ(ColumnTexts(2), (std::vector<QString>{"r2c2", "r3c2", "new"}));

    // With the first argument set, the rows and columns passed do not matter and the cells are
    // read again.
    book->UpdateCellsFromTable(true, false, 0, 0, 0, 0, false);
    EXPECT_EQ(ColumnTexts(0), (std::vector<QString>(3, "new")));
}

struct DividerHitCase {
    const char* name;
    int zoom;
    CPoint point;  // document units
    int handle;
};

TEST_F(TableObject, DividerHandlesLieOnTheColumnEdgesCountedFromTheRight)
{
    MakeTable(3);
    // Fitting is off so that the widths stay as set and do not shrink to the 100 of the rectangle.
    book->m_bFitToRect = false;
    book->m_rcPosition = CRect(10, 10, 110, 60);
    SetWidths({30, 70, 200});  // the third column reaches past the rectangle
    // Eight size handles and one divider for each of the 3 columns.
    ASSERT_EQ(book->GetHandleCount(), 11);
    EXPECT_EQ(book->GetHandleCursor(11), Qt::SplitHCursor);
    // Handle 9 is the last column's edge, at 10 + 30 + 70 + 200 = 310. That is beyond the right
    // edge at 110, so it gets an empty rectangle and cannot be hit.
    EXPECT_TRUE(book->GetHandleRect(9, &form.view()).IsRectEmpty());

    // The first divider lies at 10 + 30 = 40 and is number 11, as numbering runs from the right.
    // The second lies at 110, on the rectangle's own edge. There the size handle in the middle, at
    // y = (10 + 60) / 2 = 35, wins over it, while at y = 20 the divider is found. A result of 0
    // means no handle.
    const DividerHitCase cases[] = {
        {"first column's edge", 1, {40, 30}, 11},
        {"a pixel left of it", 1, {39, 30}, 11},
        {"a pixel right of it", 1, {41, 30}, 0},
        {"second column's edge is the rectangle's", 1, {110, 20}, 10},
        {"a size handle comes first", 1, {110, 35}, 4},
        {"zoomed in", 2, {40, 50}, 11},
    };
    for (const DividerHitCase& c : cases) {
        SCOPED_TRACE(c.name);
        form.view().m_nZoomNum = c.zoom;
        EXPECT_EQ(book->HitTest(c.point, &form.view(), true), c.handle);
    }
}

// One drag of a divider to `x`, with the widths, the recorded divider position and the right edge
// of the rectangle expected after it.
struct DividerDragCase {
    const char* name;
    bool fitToRect;
    bool fitRectToTable;
    int handle;
    int x;
    std::vector<double> widths;
    int dividerPos;
    int right;
};

TEST_F(TableObject, DividerDragsShareWidthWithTheNextColumnWhenTheCellsFitTheRectangle)
{
    MakeTable(3);
    // The dividers start at 30, 60 and 100. Moving the first to 50 leaves the second column 60 -
    // 50 = 10, and the position is held between 0 and 60 so that neither width turns negative.
    // Moving the last to 80 gives {30, 30, 20}, which scaled by 100 / 80 becomes {37.5, 37.5, 25}.
    // With free widths only the dragged column changes, and a following rectangle grows to 50 + 30
    // + 40 = 120.
    const DividerDragCase cases[] = {
        {"between two columns", true, false, 11, 50, {50, 10, 40}, 50, 100},
        {"past the dragged column's left edge", true, false, 11, -5, {0, 60, 40}, 0, 100},
        {"past the next column's right edge", true, false, 11, 70, {60, 0, 40}, 60, 100},
        // The rectangle's width is then shared out again in the new proportions.
        {"the last edge", true, false, 9, 80, {37.5, 37.5, 25}, 80, 100},
        {"free widths", false, false, 10, 70, {30, 40, 40}, 70, 100},
        {"free widths down to nothing", false, false, 11, -5, {0, 30, 40}, 0, 100},
        {"rectangle follows the widths", false, true, 11, 50, {50, 30, 40}, 50, 120},
    };
    for (const DividerDragCase& c : cases) {
        SCOPED_TRACE(c.name);
        book->m_bFitToRect = c.fitToRect;
        book->m_bFitRectToTable = c.fitRectToTable;
        book->m_rcPosition = CRect(0, 0, 100, 30);
        book->m_nRows = 1;
        book->m_dRowHeight = 30;
        SetWidths({30, 30, 40});
        book->MoveHandleTo(c.handle, CPoint(c.x, 10), &form.view());
        EXPECT_EQ(Widths(), c.widths);
        // The recorded position is where the drag was held, not where the edge lands after layout:
        // the last-edge case keeps 80 although the edge is back at 100.
        EXPECT_EQ(book->m_nDividerPos, c.dividerPos);
        EXPECT_EQ(book->m_rcPosition.right, c.right);
    }
}

TEST_F(TableObject, SizeHandlesResizeAndLayOutUnlessTheRectangleFollowsTheCells)
{
    MakeTable(3);
    book->m_nRows = 2;
    SetWidths({1, 1});
    // A new object fits its cells to the rectangle, so the 200 by 100 box gives two columns of 100
    // and two rows of 50.
    book->MoveHandleTo(5, CPoint(210, 110), &form.view());
    EXPECT_EQ(book->m_rcPosition, CRect(10, 10, 210, 110));
    EXPECT_EQ(Widths(), (std::vector<double>{100, 100}));
    EXPECT_EQ(book->m_dRowHeight, 50);

    book->m_bFitToRect = false;
    book->m_bFitRectToTable = true;
    // The size now comes from the cells, so dragging a size handle leaves the rectangle as it was.
    book->MoveHandleTo(5, CPoint(300, 300), &form.view());
    EXPECT_EQ(book->m_rcPosition, CRect(10, 10, 210, 110));
}

TEST_F(TableObject, WithoutTableDataNothingIsLaidOutOrFilled)
{
    // Built by hand because MakeTable would give the document a table.
    book = std::make_unique<CDrawBook>(CRect(0, 0, 100, 50), &form.doc);
    book->m_bUnconfigured = false;
    SetWidths({1, 3});
    book->RecalcLayout(false);
    book->RebuildCells(false);
    // Fitting is on and would have made 25 and 75 of these shares, so unchanged widths show that
    // the layout was left out.
    EXPECT_EQ(Widths(), (std::vector<double>{1, 3}));
    EXPECT_EQ(book->GetCellCount(), 0u);
}

} // namespace
