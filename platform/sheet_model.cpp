/*
 * Keeps the sheet's texts, sizes, formats and formulas under column and row numbers. A row is one
 * string holding its cells end to end plus the end offset of each cell, and a row without a record
 * is empty. Index 0 exists beside the counted rows and columns, and inserting or deleting leaves
 * it in place. Changes to the structure must move texts, sizes, formats and formulas together, or
 * they would no longer refer to the same cells. Formats form a list in order of application, in
 * which later entries win.
 */
#include "platform/sheet_model.h"

#include <algorithm>

namespace {

template <typename T> void Resize(std::vector<T>& items, int count, const T& fill)
{
    // One more than the count, because index 0 is an entry too. Existing values stay and only new
    // ones get the fill.
    items.resize(static_cast<std::size_t>(count) + 1, fill);
}

} // namespace

void CSheetModel::SetMaxRows(int rows)
{
    rows = std::clamp(rows, 0, kMaxRows);
    DropFormulasBeyond(GetMaxCols(), rows);
    // Added rows are null pointers, that is, empty rows; rows cut off are freed with their texts.
    m_rows.resize(static_cast<std::size_t>(rows) + 1);
    Resize(m_heights, rows, kDefaultRowHeight);
}

void CSheetModel::SetMaxCols(int cols)
{
    cols = std::clamp(cols, 0, kMaxCols);
    DropFormulasBeyond(cols, GetMaxRows());
    if (cols < GetMaxCols()) {
        for (int row = 0; row <= GetMaxRows(); ++row) {
            Row* cells = m_rows[row].get();
            // Rows store cells only as far as needed, so a short row has nothing to cut.
            if (!cells || static_cast<int>(cells->ends.size()) <= cols + 1) continue;
            cells->ends.resize(cols + 1);
            // With cols = 2, ends {0, 2, 5, 9} become {0, 2, 5} and the text is cut to 5
            // characters. Empty cells may be left at the end of the row, which LastUsedCol allows
            // for.
            cells->text.truncate(cells->ends.back());
        }
    }
    Resize(m_widths, cols, kDefaultColumnWidth);
}

void CSheetModel::Reset()
{
    // The numbers of rows and columns stay as they are; only the contents and sizes go back to
    // their defaults.
    for (auto& row : m_rows) row.reset();
    std::fill(m_heights.begin(), m_heights.end(), kDefaultRowHeight);
    std::fill(m_widths.begin(), m_widths.end(), kDefaultColumnWidth);
    m_formats.clear();
    m_formulas.clear();
}

bool CSheetModel::Contains(int col, int row) const
{
    return col >= 0 && col <= GetMaxCols() && row >= 0 && row <= GetMaxRows();
}

// The view points into the row's own string, so it must not be kept across a change to that row.
QStringView CSheetModel::TextView(int col, int row) const
{
    if (!Contains(col, row)) return {};
    const Row* cells = m_rows[row].get();
    if (!cells || col >= static_cast<int>(cells->ends.size())) return {};
    // A cell runs from the end of its left neighbour to its own end: with ends {2, 2, 3}, column 1
    // is empty and column 2 is the single character at offset 2.
    const quint32 begin = col == 0 ? 0 : cells->ends[col - 1];
    return QStringView(cells->text).mid(begin, cells->ends[col] - begin);
}

QString CSheetModel::GetText(int col, int row) const
{
    return TextView(col, row).toString();
}

void CSheetModel::SetText(int col, int row, const QString& text)
{
    // Text set directly replaces the cell's formula. PutText changes the text alone and leaves
    // m_formulas untouched.
    if (!m_formulas.empty()) m_formulas.erase({col, row});
    PutText(col, row, text);
}

void CSheetModel::PutText(int col, int row, const QString& text)
{
    if (!Contains(col, row)) return;
    std::unique_ptr<Row>& slot = m_rows[row];
    if (!slot) {
        if (text.isEmpty()) return;
        slot = std::make_unique<Row>();
    }
    Row& cells = *slot;
    if (col >= static_cast<int>(cells.ends.size())) {
        if (text.isEmpty()) return;
        const quint32 end = cells.ends.empty() ? 0 : cells.ends.back();
        // Skipped columns get the previous end and so are empty. Putting "X" in column 3 of a row
        // with ends {2} gives {2, 2, 2, 3}.
        cells.ends.resize(col, end);
        cells.text += text;
        cells.ends.push_back(static_cast<quint32>(cells.text.size()));
        return;
    }
    const quint32 begin = col == 0 ? 0 : cells.ends[col - 1];
    const qsizetype oldLength = cells.ends[col] - begin;
    cells.text.replace(begin, oldLength, text);
    // Ends from this column on move by the change in length: when column 1 of {2, 3, 6} grows from
    // 1 to 3 characters, they become {2, 5, 8}.
    const qsizetype delta = text.size() - oldLength;
    for (std::size_t c = col; c < cells.ends.size(); ++c) cells.ends[c] = static_cast<quint32>(cells.ends[c] + delta);
    // Trailing empty cells take no room, and a row without texts no buffer.
    while (!cells.ends.empty() && (cells.ends.size() == 1 ? cells.ends[0] == 0 : cells.ends.back() == cells.ends[cells.ends.size() - 2]))
        cells.ends.pop_back();
    if (cells.ends.empty()) slot.reset();
}

// Takes a whole row ready-made. The ends must not decrease, and the last must equal the length of
// the text, as the other methods rely on both. Formulas of the row are dropped.
void CSheetModel::SetRowTexts(int row, QString text, std::vector<quint32> ends)
{
    if (row < 0 || row > GetMaxRows()) return;
    if (!m_formulas.empty())
        std::erase_if(m_formulas, [row](const auto& entry) { return entry.first.row == row; });
    if (static_cast<int>(ends.size()) > GetMaxCols() + 1) {
        ends.resize(GetMaxCols() + 1);
        text.truncate(ends.back());
    }
    // As the ends never decrease, a last end of 0 means that no cell has text.
    if (ends.empty() || ends.back() == 0) {
        m_rows[row].reset();
        return;
    }
    auto cells = std::make_unique<Row>();
    // The row keeps these buffers, so their spare capacity is given back first.
    text.squeeze();
    cells->text = std::move(text);
    cells->ends = std::move(ends);
    cells->ends.shrink_to_fit();
    m_rows[row] = std::move(cells);
}

int CSheetModel::LastUsedCol(int row) const
{
    if (row < 0 || row > GetMaxRows() || !m_rows[row]) return 0;
    const std::vector<quint32>& ends = m_rows[row]->ends;
    // Equal neighbouring ends mark an empty cell. Column 0 is not looked at, so 0 is the answer
    // both for an empty row and for one with text in column 0 only.
    for (int col = static_cast<int>(ends.size()) - 1; col > 0; --col) {
        if (ends[col] != ends[col - 1]) return col;
    }
    return 0;
}

void CSheetModel::InsertRows(int first, int count)
{
    const int rows = GetMaxRows();
    if (first < 1 || first > rows || count <= 0) return;
    // The sheet keeps its size and the bottom rows fall off: of 10 rows, inserting 5 at row 9 is
    // cut to 2 and pushes out the old rows 9 and 10.
    count = std::min(count, rows - first + 1);
    // Row pointers cannot be copied, so a vector of null ones is made and moved in.
    std::vector<std::unique_ptr<Row>> blanks(count);
    m_rows.insert(m_rows.begin() + first, std::make_move_iterator(blanks.begin()), std::make_move_iterator(blanks.end()));
    m_rows.resize(rows + 1);
    m_heights.insert(m_heights.begin() + first, count, kDefaultRowHeight);
    m_heights.resize(rows + 1);
    ShiftFormats(true, first, count);
    ShiftFormulas(true, first, count);
}

void CSheetModel::DeleteRows(int first, int count)
{
    const int rows = GetMaxRows();
    if (first < 1 || first > rows || count <= 0) return;
    count = std::min(count, rows - first + 1);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    // Refills the bottom with empty rows, so that the row count is unchanged.
    m_rows.resize(rows + 1);
    m_heights.erase(m_heights.begin() + first, m_heights.begin() + first + count);
    m_heights.resize(rows + 1, kDefaultRowHeight);
    ShiftFormats(true, first, -count);
    ShiftFormulas(true, first, -count);
}

void CSheetModel::InsertCols(int first, int count)
{
    const int cols = GetMaxCols();
    if (first < 1 || first > cols || count <= 0) return;
    count = std::min(count, cols - first + 1);
    for (int row = 0; row <= GetMaxRows(); ++row) {
        Row* cells = m_rows[row].get();
        // A row whose stored cells end before the insertion point is already right.
        if (!cells || static_cast<int>(cells->ends.size()) <= first) continue;
        // The new cells repeat the end before them and are therefore empty: two columns inserted
        // at 1 turn {1, 2, 3} into {1, 1, 1, 2, 3}.
        cells->ends.insert(cells->ends.begin() + first, count, cells->ends[first - 1]);
        if (static_cast<int>(cells->ends.size()) > cols + 1) {
            cells->ends.resize(cols + 1);
            cells->text.truncate(cells->ends.back());
        }
    }
    m_widths.insert(m_widths.begin() + first, count, kDefaultColumnWidth);
    m_widths.resize(cols + 1);
    ShiftFormats(false, first, count);
    ShiftFormulas(false, first, count);
}

void CSheetModel::DeleteCols(int first, int count)
{
    const int cols = GetMaxCols();
    if (first < 1 || first > cols || count <= 0) return;
    count = std::min(count, cols - first + 1);
    for (int row = 0; row <= GetMaxRows(); ++row) {
        std::unique_ptr<Row>& slot = m_rows[row];
        if (!slot || static_cast<int>(slot->ends.size()) <= first) continue;
        Row& cells = *slot;
        // The row may end inside the deleted span, so the last column is limited to what is
        // stored.
        const int last = std::min<int>(first + count, static_cast<int>(cells.ends.size())) - 1;
        const quint32 begin = cells.ends[first - 1];
        // Both offsets must be read before the ends are erased. Deleting columns 1 and 2 from {1,
        // 3, 6, 8} removes 5 characters at offset 1 and leaves {1, 3}.
        const quint32 removed = cells.ends[last] - begin;
        cells.text.remove(begin, removed);
        cells.ends.erase(cells.ends.begin() + first, cells.ends.begin() + last + 1);
        for (std::size_t c = first; c < cells.ends.size(); ++c) cells.ends[c] -= removed;
        if (cells.text.isEmpty()) slot.reset();
    }
    m_widths.erase(m_widths.begin() + first, m_widths.begin() + first + count);
    m_widths.resize(cols + 1, kDefaultColumnWidth);
    ShiftFormats(false, first, -count);
    ShiftFormulas(false, first, -count);
}

double CSheetModel::GetColWidth(int col) const
{
    return col >= 0 && col <= GetMaxCols() ? m_widths[col] : 0.0;
}

void CSheetModel::SetColWidth(int col, double width)
{
    // Column -1 sets the width of all columns, column 0 included; other numbers outside the sheet
    // are ignored.
    if (col == -1) std::fill(m_widths.begin(), m_widths.end(), width);
    else if (col >= 0 && col <= GetMaxCols()) m_widths[col] = width;
}

double CSheetModel::GetRowHeight(int row) const
{
    return row >= 0 && row <= GetMaxRows() ? m_heights[row] : 0.0;
}

void CSheetModel::SetRowHeight(int row, double height)
{
    if (row == -1) std::fill(m_heights.begin(), m_heights.end(), height);
    else if (row >= 0 && row <= GetMaxRows()) m_heights[row] = height;
}

bool CSheetModel::Covers(const SheetBlock& block, int col, int row)
{
    // A start of -1 takes in the whole direction, whatever the end says; otherwise both ends are
    // inclusive.
    const bool colIn = block.col == -1 || (col >= block.col && col <= block.col2);
    const bool rowIn = block.row == -1 || (row >= block.row && row <= block.row2);
    return colIn && rowIn;
}

void CSheetModel::ApplyFormat(const SheetBlock& block, const CellFormat& format)
{
    // A whole-sheet range replaces everything it sets, so that zooming or reformatting again and
    // again never grows the list.
    if (block.col == -1 && block.row == -1) {
        // An older entry goes only if the new format sets everything it sets. One that also sets,
        // say, a background the new format lacks stays in the list.
        std::erase_if(m_formats, [&](const FormatRange& range) {
            const CellFormat& f = range.format;
            return (!f.fontName || format.fontName) && (!f.fontSize || format.fontSize) &&
                   (!f.background || format.background) && (!f.locked || format.locked) &&
                   (!f.maxEditLength || format.maxEditLength) && (!f.cellType || format.cellType) &&
                   (!f.border || format.border);
        });
    }
    m_formats.push_back({block, format});
}

CellLook CSheetModel::LookAt(int col, int row) const
{
    CellLook look;
    bool font = false, size = false, background = false, locked = false, length = false, type = false, border = false;
    // Runs from the newest entry to the oldest. The flags let the first entry that sets an
    // attribute decide it, and attributes no entry sets keep the defaults of CellLook.
    for (auto range = m_formats.rbegin(); range != m_formats.rend(); ++range) {
        if (!Covers(range->block, col, row)) continue;
        const CellFormat& f = range->format;
        if (!font && f.fontName) look.fontName = *f.fontName, font = true;
        if (!size && f.fontSize) look.fontSize = *f.fontSize, size = true;
        if (!background && f.background) look.background = *f.background, background = true;
        if (!locked && f.locked) look.locked = *f.locked, locked = true;
        if (!length && f.maxEditLength) look.maxEditLength = *f.maxEditLength, length = true;
        if (!type && f.cellType) look.cellType = *f.cellType, type = true;
        if (!border && f.border) look.border = *f.border, border = true;
    }
    return look;
}

// Moves format ranges along one axis: a positive count inserts before first, a negative one
// deletes from first on. Deleting 2 at 3 gives last = 3 + 2 - 1 = 4.
void CSheetModel::ShiftFormats(bool rows, int first, int count)
{
    const int last = first - count - 1; // of the deleted span, when count < 0
    std::erase_if(m_formats, [&](FormatRange& range) {
        int& from = rows ? range.block.row : range.block.col;
        int& to = rows ? range.block.row2 : range.block.col2;
        // A range over the whole direction covers it before and after, so it is not moved.
        if (from == -1) return false;
        if (count > 0) {
            // Inserting inside a range widens it: rows 2 to 5 with 2 rows inserted at 3 become 2
            // to 7.
            if (from >= first) from += count;
            if (to >= first) to += count;
            return false;
        }
        // Ends inside the deleted span are pulled to its edges. Deleting rows 3 to 4 turns 2 to 6
        // into 2 to 4 and 4 to 6 into 3 to 4, while 3 to 4 becomes 3 to 2 and is dropped as empty.
        from = from > last ? from + count : std::min(from, first);
        to = to > last ? to + count : (to >= first ? first - 1 : to);
        return to < from;
    });
}
