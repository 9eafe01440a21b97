/*
 * Changes the table's rows, columns and cell blocks, and takes those changes back or repeats them.
 * An edit first records an undo step with what it is about to lose, then changes the sheet.
 * Clearing and deleting work from the blocks in that recorded step, not from their arguments,
 * because a selection in the pane may replace the range given. Undo and Redo take a step from one
 * list, replay it and push the same step onto the other. Ranges are in table coordinates; a sheet
 * row is one more, a sheet column two more.
 */
#include "table/table.h"

#include "app/corvane_doc.h"
#include "res/string_table.h"
#include "table/table_undo_data.h"
#include "table/table_view.h"

#include <algorithm>

namespace {

// The sheet column of table column 0, as sheet column 1 holds the marks: table column 3 is sheet
// column 5.
constexpr int kFirstDataColumn = 2;

// String table numbers of a step's wording, for undoing it and for doing it again.
struct UndoTexts {
    unsigned undo;
    unsigned redo;
};

// Expects the type the caller asked for, before AddUndoStep folds cut and paste into clear. Types
// without a case here share the last pair.
UndoTexts TextsOf(int type)
{
    switch (type) {
    case kUndoClearCells: return {62001, 62002};
    case kUndoCutCells: return {62003, 62004};
    case kUndoPasteCells: return {62005, 62006};
    case kUndoDeleteRows: return {62007, 62008};
    case kUndoDeleteColumns: return {62009, 62010};
    case kUndoAddRow: return {62011, 62012};
    case kUndoAddColumn: return {62013, 62014};
    case kUndoInsertRow: return {62015, 62016};
    case kUndoInsertColumn: return {62017, 62018};
    default: return {62066, 62067};
    }
}

// Row or column spans sorted and merged, so a line chosen by two blocks is taken once.
std::vector<TableRange> MergeSpans(std::vector<TableRange> spans, bool rows)
{
    auto first = [rows](const TableRange& r) -> int { return rows ? r.firstRow : r.firstColumn; };
    auto last = [rows](TableRange& r) -> int& { return rows ? r.lastRow : r.lastColumn; };
    // Sorted by first line, each span needs comparing only with the last merged one.
    std::sort(spans.begin(), spans.end(), [&](const TableRange& a, const TableRange& b) { return first(a) < first(b); });
    std::vector<TableRange> merged;
    for (TableRange& span : spans) {
        // The + 1 also joins spans that merely touch: 2..4 and 5..6 become 2..6. The max keeps
        // 2..8 whole when 3..4 follows.
        if (!merged.empty() && first(span) <= last(merged.back()) + 1) last(merged.back()) = std::max(last(merged.back()), last(span));
        else merged.push_back(span);
    }
    return merged;
}

} // namespace

std::vector<SheetBlock> CTable::SelectedBlocks() const
{
    std::vector<SheetBlock> blocks;
    if (!m_pDocument || !m_pDocument->GetTableView()) return blocks;
    CSpreadSheet7& sheet = m_pDocument->GetTableView()->GetDataSheet();
    // The pane may show another model, whose selection says nothing about this table's cells.
    if (sheet.GetModel() != m_sheet.get()) return blocks;
    for (int i = 0; i < sheet.GetSelBlockCount(); ++i) blocks.push_back(sheet.GetSelection(i));
    return blocks;
}

// Sizes in the undo data belong to the zoom they were read at, so that zoom is stored with them;
// 100 stands in when there is no pane.
int CTable::ZoomPercent() const
{
    return m_pDocument && m_pDocument->GetTableView() ? m_pDocument->GetTableView()->GetZoomPercent() : 100;
}

void CTable::RepaintPane() const
{
    if (m_pDocument && m_pDocument->GetTableView()) m_pDocument->GetTableView()->GetDataSheet().Refresh();
}

bool CTable::AddUndoStep(int type, std::unique_ptr<CUndoPayload> data)
{
    CUndoHandler::AddUndoStep(type, nullptr);
    const UndoTexts texts = TextsOf(type);
    // Clear, cut and paste are all undone by exchanging cell texts, so they share the one type
    // that Undo and Redo handle; only the wording differs. Stored under its own type, a cut would
    // reach their default case and restore nothing.
    const int stored = type == kUndoCutCells || type == kUndoPasteCells ? kUndoClearCells : type;
    PushUndoStep(std::make_unique<CUndoStep>(stored, std::move(data), res::LoadString(texts.undo), res::LoadString(texts.redo)));
    return true;
}

// Saves what a block edit is about to overwrite or remove, so it must run before the edit. Clear
// and delete prefer the pane's selection to the range given; cut and paste keep the range, because
// their callers walk exactly those cells. Texts are saved block by block and row by row, an order
// the replay methods depend on.
bool CTable::RecordBlockStep(int type, int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    auto data = std::make_unique<CellBlockUndoData>();
    const int rows = GetRowCount();
    const int columns = GetColCount();
    if (type == kUndoClearCells || type == kUndoDeleteRows || type == kUndoDeleteColumns) {
        for (const SheetBlock& block : SelectedBlocks()) {
            // A row of -1 means whole columns are selected; taken as rows, that block would delete
            // the entire table. The next line does the same for whole rows when columns are
            // deleted.
            if (type == kUndoDeleteRows && block.row == -1) continue;
            if (type == kUndoDeleteColumns && block.col == -1) continue;
            // The mark column and the headers are never part of the table's blocks.
            TableRange range{block.row == -1 ? 0 : std::max(0, block.row - 1), block.col == -1 ? 0 : std::max(0, block.col - 2),
                             block.row2 == -1 ? rows - 1 : std::min(rows - 1, block.row2 - 1),
                             block.col2 == -1 ? columns - 1 : std::min(columns - 1, block.col2 - 2)};
            // A deletion loses whole lines, so the block is widened until every text in them is
            // saved.
            if (type == kUndoDeleteRows) range.firstColumn = 0, range.lastColumn = columns - 1;
            if (type == kUndoDeleteColumns) range.firstRow = 0, range.lastRow = rows - 1;
            // A block of marks alone ends here: sheet column 1 gives first column 0 and last
            // column -1.
            if (range.lastRow < range.firstRow || range.lastColumn < range.firstColumn) continue;
            data->blocks.push_back(range);
        }
        if (type == kUndoDeleteRows) data->blocks = MergeSpans(std::move(data->blocks), true);
        if (type == kUndoDeleteColumns) data->blocks = MergeSpans(std::move(data->blocks), false);
        // The range given counts only when nothing is selected. A selection without a usable block
        // does not fall back to it, so lines the user did not select stay.
        if (data->blocks.empty() && SelectedBlocks().empty()) {
            if (type == kUndoClearCells) lastRow = firstRow, lastColumn = firstColumn;
            data->blocks.push_back({firstRow, firstColumn, lastRow, lastColumn});
        }
    } else {
        data->blocks.push_back({firstRow, firstColumn, lastRow, lastColumn});
    }
    // A clear over nothing but marks or headers empties no cell: there is nothing to undo, and
    // the redo list stays.
    if (type == kUndoClearCells && std::none_of(data->blocks.begin(), data->blocks.end(), [rows, columns](const TableRange& r) {
            return r.firstRow >= 0 && r.firstColumn >= 0 && r.firstRow <= r.lastRow && r.firstColumn <= r.lastColumn &&
                   r.lastRow < rows && r.lastColumn < columns;
        }))
        return false;
    for (const TableRange& block : data->blocks) {
        for (int row = block.firstRow; row <= block.lastRow; ++row)
            for (int column = block.firstColumn; column <= block.lastColumn; ++column) data->texts.push_back(GetCellText(row, column));
        // One height and one mark for each row, in the order of the blocks, so that a single
        // running index finds both in the replay.
        if (type == kUndoDeleteRows) {
            for (int row = block.firstRow; row <= block.lastRow; ++row) {
                data->sizes.push_back(m_sheet->GetRowHeight(row + 1));
                data->marks.push_back(GetRowFlag(row));
            }
        }
        if (type == kUndoDeleteColumns) {
            for (int column = block.firstColumn; column <= block.lastColumn; ++column)
                data->sizes.push_back(m_sheet->GetColWidth(column + kFirstDataColumn));
        }
    }
    data->zoom = ZoomPercent();
    AddUndoStep(type, std::move(data));
    return true;
}

bool CTable::AddRow()
{
    const int rows = GetRowCount();
    if (rows >= maxRows) return false;
    AddUndoStep(kUndoAddRow);
    SetRowCount(rows + 1);
    // Sheet row `rows` was the last one before the table grew, so the new row takes the height of
    // the row above it.
    m_sheet->SetRowHeight(rows + 1, m_sheet->GetRowHeight(rows));
    return true;
}

bool CTable::AddColumn()
{
    const int columns = GetColCount();
    if (columns >= maxColumns) return false;
    AddUndoStep(kUndoAddColumn);
    SetColCount(columns + 1);
    // With 3 columns before, the last is sheet column 4 and the new one sheet column 5.
    m_sheet->SetColWidth(columns + kFirstDataColumn, m_sheet->GetColWidth(columns + 1));
    return true;
}

bool CTable::InsertRow(int row)
{
    const int rows = GetRowCount();
    // A row equal to the row count is allowed and inserts after the last row.
    if (rows >= maxRows || row < 0 || row > rows) return false;
    AddUndoStep(kUndoInsertRow, std::make_unique<LineUndoData>(row));
    // The sheet grows first, so that the rows below the new one have room to move down.
    SetRowCount(rows + 1);
    m_sheet->InsertRows(row + 1, 1);
    m_sheet->SetRowHeight(row + 1, m_sheet->GetRowHeight(row));
    // Keeps the same record current: with row 3 current, an insertion at row 3 makes it row 4.
    if (m_nCurrentRow >= row) ++m_nCurrentRow;
    return true;
}

bool CTable::InsertColumn(int column)
{
    const int columns = GetColCount();
    if (columns >= maxColumns || column < 0 || column > columns) return false;
    AddUndoStep(kUndoInsertColumn, std::make_unique<LineUndoData>(column));
    SetColCount(columns + 1);
    m_sheet->InsertCols(column + kFirstDataColumn, 1);
    // Sheet column `column` + 1 is the left neighbour, whose width the new column takes.
    m_sheet->SetColWidth(column + kFirstDataColumn, m_sheet->GetColWidth(column + 1));
    return true;
}

void CTable::DeleteRows(int firstRow, int lastRow)
{
    RecordBlockStep(kUndoDeleteRows, firstRow, 0, lastRow, GetColCount() - 1);
    const auto* data = PeekUndoStep()->GetDataAs<CellBlockUndoData>();
    // The current record follows its record; when it goes, the next row takes its place.
    int above = 0;
    // With rows 1..2 and 4..6 going and row 5 current, `above` is 2 + 1 = 3 and the current row
    // becomes 2, where old row 7 then stands.
    for (const TableRange& block : data->blocks) {
        if (block.lastRow < m_nCurrentRow) above += block.lastRow - block.firstRow + 1;
        else if (block.firstRow <= m_nCurrentRow) above += m_nCurrentRow - block.firstRow;
    }
    // The first deletion runs the same code as a redo, on the step just recorded.
    ReplayLineDeletion(*PeekUndoStep(), false);
    // When the rows at the end go, the new last row becomes current; an empty table gives 0.
    m_nCurrentRow = std::clamp(m_nCurrentRow - above, 0, std::max(0, GetRowCount() - 1));
    DropBreaksBeyondSize();
}

void CTable::DeleteColumns(int firstColumn, int lastColumn)
{
    RecordBlockStep(kUndoDeleteColumns, 0, firstColumn, GetRowCount() - 1, lastColumn);
    ReplayLineDeletion(*PeekUndoStep(), false);
    DropBreaksBeyondSize();
}

void CTable::ClearCells(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    // After a false return no step was pushed, so the newest step would not be this clear's.
    if (!RecordBlockStep(kUndoClearCells, firstRow, firstColumn, lastRow, lastColumn)) return;
    for (const TableRange& block : PeekUndoStep()->GetDataAs<CellBlockUndoData>()->blocks) {
        for (int row = block.firstRow; row <= block.lastRow; ++row)
            for (int column = block.firstColumn; column <= block.lastColumn; ++column) SetCellText(row, column, {});
    }
}

// Swaps the cells' texts with the saved ones, so the same call serves undo and redo. Undoing a
// clear leaves the empty texts in the step, and the next call puts them back.
void CTable::ReplayCellExchange(const CUndoStep& step)
{
    auto* data = step.GetDataAs<CellBlockUndoData>();
    if (!data) return;
    std::size_t next = 0;
    for (const TableRange& block : data->blocks) {
        for (int row = block.firstRow; row <= block.lastRow; ++row) {
            for (int column = block.firstColumn; column <= block.lastColumn && next < data->texts.size(); ++column, ++next) {
                QString current = GetCellText(row, column);
                SetCellText(row, column, data->texts[next]);
                data->texts[next] = std::move(current);
            }
        }
    }
}

// Removes the recorded rows or columns, or with `undo` puts them back with their texts and sizes,
// and for rows their marks.
void CTable::ReplayLineDeletion(const CUndoStep& step, bool undo)
{
    auto* data = step.GetDataAs<CellBlockUndoData>();
    if (!data) return;
    const bool rows = step.GetType() == kUndoDeleteRows;
    auto first = [rows](const TableRange& r) { return rows ? r.firstRow : r.firstColumn; };
    auto count = [rows](const TableRange& r) { return rows ? r.lastRow - r.firstRow + 1 : r.lastColumn - r.firstColumn + 1; };
    // Only a copy is sorted, because the saved texts, sizes and marks follow the order of
    // data->blocks.
    std::vector<TableRange> order = data->blocks;
    // Going from the last block to the first, a deletion does not shift the blocks still to come.
    // With rows 1..2 and 5 to delete, row 5 goes first; after 1..2 it would be row 3.
    std::sort(order.begin(), order.end(), [&](const TableRange& a, const TableRange& b) { return first(a) > first(b); });
    int total = 0;
    for (const TableRange& block : order) total += count(block);
    if (!undo) {
        // Read before the deletions, so the final size does not depend on what they do to the
        // sheet's own count.
        const int before = rows ? GetRowCount() : GetColCount();
        for (const TableRange& block : order) {
            if (rows) m_sheet->DeleteRows(first(block) + 1, count(block));
            else m_sheet->DeleteCols(first(block) + kFirstDataColumn, count(block));
        }
        if (rows) SetRowCount(before - total);
        else SetColCount(before - total);
        return;
    }
    // The positions are those of the full table, so blocks go back from the first to the last,
    // each landing where it finally belongs.
    std::reverse(order.begin(), order.end());
    if (rows) SetRowCount(GetRowCount() + total);
    else SetColCount(GetColCount() + total);
    for (const TableRange& block : order) {
        if (rows) {
            m_sheet->InsertRows(first(block) + 1, count(block));
            FormatRecordRows(first(block) + 1, first(block) + count(block));
        } else {
            m_sheet->InsertCols(first(block) + kFirstDataColumn, count(block));
        }
    }
    const int zoom = ZoomPercent();
    std::size_t text = 0;
    std::size_t line = 0;
    for (const TableRange& block : data->blocks) {
        for (int row = block.firstRow; row <= block.lastRow; ++row)
            for (int column = block.firstColumn; column <= block.lastColumn && text < data->texts.size(); ++column)
                SetCellText(row, column, data->texts[text++]);
        for (int i = 0; i < count(block) && line < data->sizes.size(); ++i, ++line) {
            // A height of 30 saved at zoom 100 comes back as 60 at zoom 200. The max keeps a
            // stored zoom of 0 from being the divisor.
            const double size = data->sizes[line] * zoom / std::max(1, data->zoom);
            data->sizes[line] = size;
            if (rows) {
                m_sheet->SetRowHeight(block.firstRow + i + 1, size);
                if (line < data->marks.size()) SetRowFlag(block.firstRow + i, data->marks[line]);
            } else {
                m_sheet->SetColWidth(block.firstColumn + i + kFirstDataColumn, size);
            }
        }
    }
    // The saved sizes were rescaled above, so the zoom must change with them, or the next undo of
    // this step would scale them twice.
    data->zoom = zoom;
    RepaintPane();
}

void CTable::Undo()
{
    std::unique_ptr<CUndoStep> step = TakeNewestUndoStep();
    if (!step) return;
    switch (step->GetType()) {
    case kUndoClearCells: ReplayCellExchange(*step); break;
    // Steps are undone newest first, so the added row is the last one again by now.
    case kUndoAddRow: SetRowCount(GetRowCount() - 1); break;
    case kUndoAddColumn: SetColCount(GetColCount() - 1); break;
    case kUndoInsertRow: {
        // Read without a check: a step of this type must carry LineUndoData, as InsertRow gives
        // it.
        const int row = step->GetDataAs<LineUndoData>()->position;
        m_sheet->DeleteRows(row + 1, 1);
        SetRowCount(GetRowCount() - 1);
        // Records below the inserted row move up by one. If the inserted row itself is current,
        // the number stays and the row after it becomes current.
        if (m_nCurrentRow > row) --m_nCurrentRow;
        break;
    }
    case kUndoInsertColumn:
        m_sheet->DeleteCols(step->GetDataAs<LineUndoData>()->position + kFirstDataColumn, 1);
        SetColCount(GetColCount() - 1);
        break;
    case kUndoDeleteRows:
    case kUndoDeleteColumns: ReplayLineDeletion(*step, true); break;
    case kUndoReplaceCell:
    case kUndoReplaceAll: ReplayReplacements(*step); break;
    default: break;
    }
    // The step moves over with its payload as the replay left it, ready for the opposite
    // direction.
    PushRedoStep(std::move(step));
    RepaintPane();
}

// Repeats the edits on the sheet directly; calling AddRow or InsertRow here would record a new
// step instead of moving this one back.
void CTable::Redo()
{
    std::unique_ptr<CUndoStep> step = TakeNewestRedoStep();
    if (!step) return;
    switch (step->GetType()) {
    case kUndoClearCells: ReplayCellExchange(*step); break;
    case kUndoAddRow: {
        const int rows = GetRowCount();
        SetRowCount(rows + 1);
        SetRowFlag(rows, true);
        m_sheet->SetRowHeight(rows + 1, m_sheet->GetRowHeight(rows));
        break;
    }
    case kUndoAddColumn: {
        const int columns = GetColCount();
        SetColCount(columns + 1);
        m_sheet->SetColWidth(columns + kFirstDataColumn, m_sheet->GetColWidth(columns + 1));
        break;
    }
    case kUndoInsertRow: {
        const int row = step->GetDataAs<LineUndoData>()->position;
        SetRowCount(GetRowCount() + 1);
        m_sheet->InsertRows(row + 1, 1);
        m_sheet->SetRowHeight(row + 1, m_sheet->GetRowHeight(row));
        SetRowFlag(row, true);
        if (m_nCurrentRow >= row) ++m_nCurrentRow;
        break;
    }
    case kUndoInsertColumn: {
        const int column = step->GetDataAs<LineUndoData>()->position;
        SetColCount(GetColCount() + 1);
        m_sheet->InsertCols(column + kFirstDataColumn, 1);
        m_sheet->SetColWidth(column + kFirstDataColumn, m_sheet->GetColWidth(column + 1));
        break;
    }
    case kUndoDeleteRows:
    // The blocks come from the step, so what is selected in the pane now has no influence.
    case kUndoDeleteColumns: ReplayLineDeletion(*step, false); break;
    case kUndoReplaceCell:
    case kUndoReplaceAll: ReplayReplacements(*step); break;
    default: break;
    }
    PushUndoStep(std::move(step));
    RepaintPane();
}
