/*
 * Keeps the table object's text cells in step with its shown columns, its row count and the table
 * data. RebuildCells corrects the number of cells and renews formats and texts;
 * UpdateCellsFromTable renews texts only and turns to RebuildCells when the number is off. Both
 * return at once without a table, ask GetRowWindow which table row each window row shows, and
 * reach the cells through GetCell.
 */
#include "objects/draw_book.h"

#include "app/corvane_doc.h"
#include "objects/draw_rect.h"
#include "table/table.h"

#include <algorithm>

std::size_t CDrawBook::ExpectedCellCount() const
{
    // A negative row count counts as none; cast to an unsigned size it would ask for an enormous
    // number of cells.
    return static_cast<std::size_t>(std::max(m_nRows, 0)) * m_columns.size();
}

CDrawRect* CDrawBook::GetCell(std::size_t column, int row) const
{
    if (column >= m_columns.size() || row < 0 || row >= m_nRows) return nullptr;
    // Cells lie column by column: with 5 rows, column 2 and row 3 give index 13. A new row count
    // therefore shifts the cells of every column but the first.
    const std::size_t index = column * static_cast<std::size_t>(m_nRows) + static_cast<std::size_t>(row);
    // The list can lag behind the columns and rows until the next rebuild, hence null instead of a
    // read past its end.
    return index < m_cells.size() ? m_cells[index].get() : nullptr;
}

// Needs a table, so callers check HasTable first. Shown columns number table columns from 1 and
// the table from 0: column 3 reads index 2.
QString CDrawBook::CellText(const BookColumn& column, int tableRow) const
{
    // The table may have lost the column since the object was set up: its cells stay empty.
    return m_pDocument->GetTable()->GetCellText(tableRow, column.column - 1);
}

// A rebuild can leave a cell serving another column than before, so the attributes are all written
// anew, switches that are off included.
void CDrawBook::ApplyColumn(CDrawRect& cell, const BookColumn& column) const
{
    cell.m_bTransparent = m_bTransparent;
    cell.m_nDisplayTransparency = m_bTransparent ? 100 : 0;
    cell.m_bEraseBack = m_bEraseBack;
    cell.m_bFixed = false;
    cell.m_bAutoDate = false;
    cell.m_nHorzAlign = column.Hor;
    cell.m_nVertAlign = column.Ver;
    cell.m_nMaxLines = column.Line;
    cell.m_nLineSpacing = column.LineDis;
    cell.m_nCharSpacing = column.CharDis;
    cell.m_logFont = column.font;
    cell.m_crText = column.Color;
    cell.m_bAutoSize = column.AutoSize;
    // Horiz goes into the vertical flag as it stands, without negation.
    cell.m_bVertical = column.Horiz;
    cell.m_bEvenSpacing = column.Same;
    cell.m_nDecimals = column.decimals;
    cell.m_nRounding = column.rounding;
    cell.m_bThousands = column.thousands;
    cell.m_bCurrency = column.currency;
    cell.m_nCurrencyKind = column.currencySymbol;
}

void CDrawBook::RebuildCells(bool printing)
{
    if (!HasTable()) return;

    const std::size_t expected = ExpectedCellCount();
    // It does not matter which cells go: the loop below gives the remaining ones format and text
    // by their new index.
    if (m_cells.size() > expected) m_cells.erase(m_cells.begin(), m_cells.begin() + static_cast<std::ptrdiff_t>(m_cells.size() - expected));
    while (m_cells.size() < expected) {
        auto cell = std::make_unique<CDrawRect>(CRect(0, 0, 0, 0), m_pDocument);
        cell->m_bBookCell = true;
        m_cells.push_back(std::move(cell));
    }

    const RowWindow window = GetRowWindow(printing);
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        for (int row = 0; row < m_nRows; ++row) {
            CDrawRect& cell = *GetCell(column, row);
            ApplyColumn(cell, m_columns[column]);
            cell.SetText(CellText(m_columns[column], window.tableRows[static_cast<std::size_t>(row)]), false);
        }
    }
}

void CDrawBook::UpdateCellsFromTable(bool all, bool fromRow, int firstRow, int firstColumn, int lastRow, int lastColumn,
                                     bool printing)
{
    if (!HasTable()) return;
    // With the right number of cells GetCell finds one for every column and row, so the loop below
    // can use its result unchecked.
    if (m_cells.size() != ExpectedCellCount()) {
        RebuildCells(printing);
        return;
    }

    const RowWindow window = GetRowWindow(printing);
    if (!all && fromRow) {
        // Rows changed wholly before the window and the record before it leave the window alone.
        const long long first = window.firstRecord;
        if (firstRow < window.TableRowOf(first) && first > 1 && firstRow < window.TableRowOf(first - 1)) return;
    } else if (!all) {
        // A block given as row 4, column 2, -1, -1 is that single cell; rows 9 to 4 are turned
        // into 4 to 9.
        if (lastRow == -1) lastRow = firstRow;
        if (lastColumn == -1) lastColumn = firstColumn;
        if (lastRow < firstRow) std::swap(firstRow, lastRow);
        if (lastColumn < firstColumn) std::swap(firstColumn, lastColumn);
    }

    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        const int tableColumn = m_columns[column].column - 1;
        for (int row = 0; row < m_nRows; ++row) {
            const int tableRow = window.tableRows[static_cast<std::size_t>(row)];
            bool update = all;
            // Window rows without a table row (-1) are set as well: one that has just lost its
            // record would otherwise keep the old text.
            if (!all && fromRow) update = tableRow < 0 || tableRow >= firstRow;
            else if (!all) update = tableRow >= firstRow && tableRow <= lastRow && tableColumn >= firstColumn && tableColumn <= lastColumn;
            if (update) GetCell(column, row)->SetText(CellText(m_columns[column], tableRow), false);
        }
    }
}
