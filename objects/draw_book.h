#pragma once

// The table object (kind 5; a document holds at most one): a window of the document's table data
// on the form, a grid of rows by shown columns whose cells are text objects that the table object
// owns, lays out and fills. The rows shown are the marked rows of the table, starting at the
// current record, or, in merge printing by groups, at the first record of the page's group.
//
// The members are grouped by file: records and flags in draw_book.cpp, the layout and the row
// window in draw_book_layout.cpp, the cells in draw_book_cells.cpp, drawing in
// draw_book_draw.cpp, handles and divider drags in draw_book_handles.cpp and the property sheet
// in draw_book_properties.cpp.

#include "objects/book_column.h"
#include "objects/draw_obj.h"

#include <memory>
#include <vector>

class CDrawRect;

class CDrawBook : public CDrawObj {
    DECLARE_SERIAL(CDrawBook)

public:
    // For loading: no columns, configured; the record sets the rest.
    CDrawBook();
    // A new, unconfigured table object showing every column of the document's table data.
    CDrawBook(const CRect& position, CCorvaneDoc* document);
    ~CDrawBook() override;

    void Serialize(CArchive& ar) override;

    void Draw(CDC& dc, bool printing) override;
    void DrawGridLines(CDC& dc, bool printing);

    // With fit to rectangle, the row height and the column widths follow the rectangle;
    // otherwise, with fit rectangle to table, the rectangle follows them. `clampSpacing` then
    // keeps the spacings within a row and the narrowest column.
    void RecalcLayout(bool clampSpacing);
    // Makes the cell count right and gives every cell its column's attributes and its text;
    // `printing` shows the rows of the page being printed.
    void RebuildCells(bool printing);
    // Sets the cell texts again after the table data changed: all of them, those from table row
    // `firstRow` on (`fromRow`), or those inside the block of cells given (-1 as a last row or
    // column means the first one).
    void UpdateCellsFromTable(bool all, bool fromRow, int firstRow, int firstColumn, int lastRow, int lastColumn,
                              bool printing);
    // The object's flag, and the cells' display transparency with it.
    void SetTransparent(bool transparent);

    // Handles 1 to 8 size the object; handle 8 + k is the divider at the right edge of the k-th
    // column counted from the right.
    int GetHandleCount() override;
    CRect GetHandleRect(int handle, CCorvaneView* view) override;
    Qt::CursorShape GetHandleCursor(int handle) override;
    void DrawTracker(CDC& dc, int state) override;
    void MoveHandleTo(int handle, CPoint point, CCorvaneView* view) override;
    void DrawDragOutline(CDC& dc) override;
    void OnEditProperties() override;

    // A divider drag saves the column widths and what the layout makes of them.
    void BeginUndoStep(int actionKind) override;

    // The rows the object shows: the marked rows of the table from the window's first record on.
    struct RowWindow {
        std::vector<int> checkedRows;  // table rows of all marked rows
        long long firstRecord = 1;     // ordinal (from 1) of the marked row in the window's first row
        std::vector<int> tableRows;    // per window row its table row, -1 past the last marked row
        int TableRowOf(long long record) const;
    };
    RowWindow GetRowWindow(bool printing) const;
    // The cell of a shown column (index into m_columns) and a window row, or null.
    CDrawRect* GetCell(std::size_t column, int row) const;
    std::size_t GetCellCount() const { return m_cells.size(); }

    // x of the divider being dragged, for the drag outline.
    int m_nDividerPos = 0;
    // True from creation until the first confirmed property sheet: drawn as an empty box.
    bool m_bUnconfigured = false;
    int m_nRows = 5;
    bool m_bGrid = false;
    int m_nGridWidth = 1;
    COLORREF m_crGrid = 0;
    // Space inside every cell, half on each side.
    double m_dColumnSpacing = 0.0;
    double m_dRowSpacing = 0.0;
    std::vector<BookColumn> m_columns;
    bool m_bFitToRect = true;
    double m_dRowHeight = 30.0;
    bool m_bFitRectToTable = false;

protected:
    void OnPositionRestored() override;
    void ReplayOwnStep(CUndoStep& step) override;

private:
    // The cell list, in column order: every row of the first shown column, then the next.
    std::vector<std::unique_ptr<CDrawRect>> m_cells;

    bool HasTable() const;
    void FitCellsToRect(const CRect& rect);
    std::size_t ExpectedCellCount() const;
    long long FirstWindowRecord(bool printing, const std::vector<int>& checkedRows) const;
    // The text the cell of a shown column shows for a table row (-1: past the last marked row).
    QString CellText(const BookColumn& column, int tableRow) const;
    void ApplyColumn(CDrawRect& cell, const BookColumn& column) const;
    // The left edge of the column at `index`, and the index of the column a divider handle drags.
    double ColumnLeft(std::size_t index) const;
    std::size_t DividerColumn(int handle) const;
    void DragDivider(std::size_t column, int x);
};
