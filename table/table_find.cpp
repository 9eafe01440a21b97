/*
 * Finds and replaces text in a rectangle of cells and swaps replaced texts back for undo.
 * InitFindRange stores the rectangle in m_find, FindNext moves the position kept there down each
 * column in turn, and ReplaceCurrent works on the cell where it stopped. ReplaceAll covers the
 * same rectangle without using or moving that position. Rows and columns here count from 0,
 * whereas the sheet keeps table row 0 in row 1 and table column 0 in column 2.
 */
#include "table/table.h"

#include "app/corvane_doc.h"
#include "foundation/text_search.h"
#include "table/table_undo_data.h"
#include "table/table_view.h"

bool CTable::GetSelectedBlock(int& firstRow, int& firstColumn, int& lastRow, int& lastColumn) const
{
    const std::vector<SheetBlock> blocks = SelectedBlocks();
    if (blocks.empty()) return false;
    const SheetBlock& block = blocks.front();
    // A block that starts left of sheet column 2 or above row 1 has no table coordinates, so
    // InitFindRange falls back to the whole table.
    if (block.col - 2 < 0 || block.row - 1 < 0) return false;
    // A single cell does not count as a range; otherwise a search begun from one selected cell
    // would look at that cell alone.
    if (block.col == block.col2 && block.row == block.row2) return false;
    firstRow = block.row - 1;
    firstColumn = block.col - 2;
    // Sheet rows 3 to 5 become table rows 2 to 4, with the end cut to the table's last row.
    lastRow = std::min(block.row2 - 1, GetRowCount() - 1);
    lastColumn = std::min(block.col2 - 2, GetColCount() - 1);
    return true;
}

bool CTable::InitFindRange()
{
    TableFindState range;
    if (!GetSelectedBlock(range.firstRow, range.firstColumn, range.lastRow, range.lastColumn)) {
        range.lastRow = GetRowCount() - 1;
        range.lastColumn = GetColCount() - 1;
    }
    m_find = range;
    return true;
}

bool CTable::FindNext(const QString& text, const FindOptions& options)
{
    // Both at -1 means not started. The row is set one before the first because the loop advances
    // before it reads: with firstRow 0 it goes from -1 to 0.
    if (m_find.row == -1 && m_find.column == -1) {
        m_find.row = m_find.firstRow - 1;
        m_find.column = m_find.firstColumn;
    }
    while (m_find.column <= m_find.lastColumn) {
        // With rows 0 to 2, the step from 2 to 3 moves on to the next column and sets the row back
        // to -1. Past the last column the position stays there, which is what IsFindFinished
        // tests, and further calls return false at once.
        if (++m_find.row > m_find.lastRow) {
            ++m_find.column;
            m_find.row = m_find.firstRow - 1;
            continue;
        }
        QString matched;
        if (FindTextWithOptions(GetCellText(m_find.row, m_find.column), text, options, matched) >= 0) {
            SelectCell(m_find.row, m_find.column);
            return true;
        }
    }
    return false;
}

bool CTable::IsFindFinished() const
{
    return m_find.column > m_find.lastColumn;
}

bool CTable::RestartFind()
{
    if (!IsFindFinished()) return false;
    m_find.row = -1;
    m_find.column = -1;
    return true;
}

void CTable::SelectCell(int row, int column) const
{
    if (!m_pDocument || !m_pDocument->GetTableView()) return;
    CSpreadSheet7& sheet = m_pDocument->GetTableView()->GetDataSheet();
    sheet.SetSelection(column + 2, row + 1, column + 2, row + 1);
    sheet.SetActiveCell(column + 2, row + 1);
}

std::optional<QString> CTable::ReplaceInCell(int row, int column, const QString& text, const QString& replacement,
                                             const FindOptions& options)
{
    QString cell = GetCellText(row, column);
    QString matched;
    if (FindTextWithOptions(cell, text, options, matched) < 0) return std::nullopt;
    const QString before = cell;
    // Replaces by `matched`, which the search filled in, rather than by the text that was asked
    // for.
    ReplaceAllText(cell, matched, replacement);
    SetCellText(row, column, cell);
    return before;
}

void CTable::ReplaceCurrent(const QString& text, const QString& replacement, const FindOptions& options)
{
    if (!HasCell(m_find.row, m_find.column)) return;
    QString matched;
    // Tested before the undo step is made, so a cell without the text leaves no step behind. The
    // old text must be recorded before ReplaceInCell overwrites it.
    if (FindTextWithOptions(GetCellText(m_find.row, m_find.column), text, options, matched) < 0) return;
    auto data = std::make_unique<CellReplaceUndoData>();
    data->entries.push_back({m_find.column, m_find.row, GetCellText(m_find.row, m_find.column)});
    AddUndoStep(kUndoReplaceCell, std::move(data));
    ReplaceInCell(m_find.row, m_find.column, text, replacement, options);
    RepaintPane();
    if (m_pDocument) m_pDocument->SetModifiedFlag();
}

void CTable::ReplaceAll(const QString& text, const QString& replacement, const FindOptions& options)
{
    auto data = std::make_unique<CellReplaceUndoData>();
    for (int column = m_find.firstColumn; column <= m_find.lastColumn; ++column) {
        for (int row = m_find.firstRow; row <= m_find.lastRow; ++row) {
            if (std::optional<QString> before = ReplaceInCell(row, column, text, replacement, options))
                data->entries.push_back({column, row, std::move(*before)});
        }
    }
    // One step holds all the changed cells, so they are undone together; a run without a match
    // adds no step.
    if (!data->entries.empty()) AddUndoStep(kUndoReplaceAll, std::move(data));
    RepaintPane();
    if (m_pDocument) m_pDocument->SetModifiedFlag();
}

void CTable::ReplayReplacements(const CUndoStep& step)
{
    auto* data = step.GetDataAs<CellReplaceUndoData>();
    if (!data) return;
    // Swaps the texts, so the same step can be replayed both ways: with "b" in the cell and "a" in
    // the entry, the cell gets "a" and the entry keeps "b" for the next replay.
    for (CellReplaceUndoData::Entry& entry : data->entries) {
        QString current = GetCellText(entry.row, entry.column);
        SetCellText(entry.row, entry.column, entry.text);
        entry.text = std::move(current);
    }
}
