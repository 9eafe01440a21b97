/*
 * Carries out the table pane's commands: clipboard work, adding and deleting rows and columns,
 * undo and redo, cell sizes, zoom, and making text objects from cells. The edits take the recorded
 * block or the right-clicked cell in sheet coordinates, shift it to the table's zero-based ones
 * (row less 1, column less 2), let the table make the change and then refresh the sheet. Adding,
 * inserting or redoing a row or column also goes through the two formatting methods, which need
 * the table to have grown already.
 */
#include "table/table_view.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "res/string_table.h"
#include "table/table.h"
#include "table/table_dialogs.h"
#include "table/table_undo_data.h"
#include "table/table_zoom.h"
#include "table/table_zoom_toolbar.h"
#include "view/corvane_view.h"

#include <QApplication>

#include <array>

namespace {

constexpr int kMarkColumn = 1;
constexpr int kFirstDataColumn = 2;
constexpr int kNewLineEditLength = 960;
constexpr int kAutoFitCellLimit = 600000;
// Must stay in descending order: zooming out takes the first smaller entry, zooming in walks the
// array backwards for the first larger one.
constexpr std::array<int, 7> kZoomPresets{300, 200, 150, 100, 75, 50, 25};
const QString kTooLarge = QStringLiteral("表ﾃﾞｰﾀのｻｲｽﾞが大きすぎます。");
const QColor kFieldNameGrey(0xC8, 0xC8, 0xC8);

} // namespace

// Only the block's starting corner is tested. A start in row 0, left by a column-header click,
// passes even in field-name mode, and the callers deal with that row themselves.
bool CTableView::GuardPasses() const
{
    if (Table() && Table()->IsHeaderRowMode() && m_recorded.row == 1) return false;
    return m_recorded.col > kMarkColumn;
}

void CTableView::OnCopy()
{
    if (!GuardPasses() || !Table()) return;
    // Works on a copy, so a block recorded from a column header keeps its row 0 after copying.
    // Columns 3 to 4 with rows 0 to 5 reach the table as rows 0 to 4, columns 1 to 2.
    Block block = m_recorded;
    if (block.row == 0) block.row = 1;
    m_pDataSheet->SetSelection(block.col, block.row, block.col2, block.row2);
    Table()->CopyCellBlock(block.row - 1, block.col - 2, block.row2 - 1, block.col2 - 2);
    ClearRightClick();
}

void CTableView::OnCut()
{
    if (!GuardPasses() || !Table()) return;
    // Unlike copying, this moves the recorded block itself to row 1, so the refresh below works on
    // the rows that were cut.
    if (m_recorded.row == 0) m_recorded.row = 1;
    m_pDataSheet->SetSelection(m_recorded.col, m_recorded.row, m_recorded.col2, m_recorded.row2);
    Table()->CutCellBlock(m_recorded.row - 1, m_recorded.col - 2, m_recorded.row2 - 1, m_recorded.col2 - 2);
    ClearRightClick();
    RefreshBlock();
}

void CTableView::OnClear()
{
    if (!GuardPasses() || !Table()) return;
    Table()->ClearCells(m_recorded.row - 1, m_recorded.col - 2, m_recorded.row2 - 1, m_recorded.col2 - 2);
    RefreshBlock();
    ClearRightClick();
}

void CTableView::OnPaste()
{
    if (!GuardPasses() || !Table()) return;
    // A paste after a column-header click starts at the first row, as copying does.
    const int firstRow = std::max(1, m_recorded.row);
    // These stay 0 when the paste delivers nothing, which the last line of the method relies on.
    int rows = 0;
    int columns = 0;
    Table()->PasteCellBlock(firstRow - 1, m_recorded.col - 2, rows, columns);
    // The record becomes the pasted area, so the refresh covers all of it, not just the old block.
    // Pasting 3 rows by 2 columns at column 4, row 0 records columns 4 to 5 and rows 1 to 3. With
    // nothing pasted the block ends before it starts, so no selection is set from it.
    m_recorded = {m_recorded.col, m_recorded.col + columns - 1, firstRow, firstRow + rows - 1};
    RefreshBlock();
    if (rows > 0) m_pDataSheet->SetSelection(m_recorded.col, m_recorded.row, m_recorded.col2, m_recorded.row2);
}

void CTableView::OnUpdatePaste(CCmdUI* ui)
{
    ui->Enable(CTable::IsCellBlockOnClipboard());
}

// Call it once the table has the new column. The format covers that column from row 1 to the last
// row, leaving the header row alone.
void CTableView::FormatNewColumn(int col)
{
    CSheetModel& sheet = *m_pDataSheet->GetModel();
    CellFormat cells;
    cells.maxEditLength = kNewLineEditLength;
    cells.fontName = TableFontName();
    sheet.ApplyFormat({col, 1, col, SheetRows()}, cells);
    RefreshAll();
    ClearRightClick();
}

// Call it once the table has the new row. Data cells get the font and edit length here, while the
// mark cell is formatted separately because it lies outside that range.
void CTableView::FormatNewRow(int row)
{
    CSheetModel& sheet = *m_pDataSheet->GetModel();
    CellFormat cells;
    cells.maxEditLength = kNewLineEditLength;
    cells.fontName = TableFontName();
    sheet.ApplyFormat({kFirstDataColumn, row, SheetCols(), row}, cells);
    // The new record is marked, with a box that the user can clear.
    Table()->FormatMarkCells(row, row);
    sheet.SetText(kMarkColumn, row, QStringLiteral("1"));
    RefreshAll();
    ClearRightClick();
}

void CTableView::OnAddColumn()
{
    if (!Table()) return;
    if (!Table()->AddColumn()) {
        AfxMessageBox(kTooLarge);
        return;
    }
    // An added column is the last one, so the sheet's column count, read after the change, is its
    // position.
    FormatNewColumn(SheetCols());
}

void CTableView::OnInsertColumn()
{
    if (!Table()) return;
    // A cleared right click is 0, 0, so without a clicked cell the column goes in before the first
    // data column. A click in column 5 inserts at table column 3, and sheet column 5 is then
    // formatted as the new one.
    const int col = std::max(kFirstDataColumn, m_rightClick.x());
    if (!Table()->InsertColumn(col - 2)) {
        AfxMessageBox(kTooLarge);
        return;
    }
    FormatNewColumn(col);
}

void CTableView::OnDeleteColumns()
{
    if (!Table() || m_recorded.col2 < m_recorded.col) return;
    Table()->DeleteColumns(m_recorded.col - 2, m_recorded.col2 - 2);
    // The recorded columns are gone, so the block is reset before the refresh rather than left
    // pointing at whatever moved into their place.
    m_recorded = {};
    ClearRightClick();
    RefreshAll();
}

void CTableView::OnUpdateAddColumn(CCmdUI* ui)
{
    ui->Enable(Table() && Table()->GetColCount() < CTable::maxColumns);
}

void CTableView::OnUpdateDeleteColumns(CCmdUI* ui)
{
    // The mark column counts as one, so more than 2 means at least two data columns.
    ui->Enable(Table() && SheetCols() > 2);
}

void CTableView::OnAddRow()
{
    if (!Table()) return;
    if (!Table()->AddRow()) {
        AfxMessageBox(kTooLarge);
        return;
    }
    FormatNewRow(SheetRows());
}

void CTableView::OnInsertRow()
{
    if (!Table()) return;
    // Row 0 covers both a click on the column headers and a cleared right click; either inserts
    // before the first row.
    const int row = std::max(1, m_rightClick.y());
    if (!Table()->InsertRow(row - 1)) {
        AfxMessageBox(kTooLarge);
        return;
    }
    FormatNewRow(row);
}

void CTableView::OnDeleteRows()
{
    if (!Table() || m_recorded.row2 < m_recorded.row) return;
    Table()->DeleteRows(m_recorded.row - 1, m_recorded.row2 - 1);
    m_recorded = {};
    RefreshAll();
    ClearRightClick();
}

void CTableView::OnUpdateAddRow(CCmdUI* ui)
{
    ui->Enable(Table() && Table()->GetRowCount() < CTable::maxRows);
}

void CTableView::OnUpdateDeleteRows(CCmdUI* ui)
{
    const int rows = SheetRows();
    // In field-name mode the names take one row, so at least two records are needed as well,
    // making three rows; otherwise two rows are enough.
    ui->Enable(Table() && !(Table()->IsHeaderRowMode() && rows <= 2) && rows > 1);
}

void CTableView::OnUndo()
{
    if (!Table()) return;
    Table()->Undo();
    RefreshAll();
}

void CTableView::OnRedo()
{
    CTable* table = Table();
    if (!table) return;
    // A row or column made again is formatted as when it was first made.
    const CUndoStep* step = table->PeekRedoStep();
    // Type and position are copied out before the redo, since the step may no longer be the next
    // one, or valid, afterwards. The position is zero-based: 3 means sheet row 4 for an inserted
    // row and sheet column 5 for an inserted column.
    const int type = step ? step->GetType() : 0;
    const auto* line = step ? step->GetDataAs<LineUndoData>() : nullptr;
    const int position = line ? line->position : 0;
    table->Redo();
    if (type == kUndoAddRow) FormatNewRow(SheetRows());
    else if (type == kUndoInsertRow) FormatNewRow(position + 1);
    else if (type == kUndoAddColumn) FormatNewColumn(SheetCols());
    else if (type == kUndoInsertColumn) FormatNewColumn(position + kFirstDataColumn);
    else RefreshAll();
}

void CTableView::OnUpdateUndo(CCmdUI* ui)
{
    // Without a step the command is disabled and takes its general text from the string table;
    // otherwise the step supplies the wording.
    const CUndoStep* step = Table() ? Table()->PeekUndoStep() : nullptr;
    ui->Enable(step != nullptr);
    ui->SetText(step ? step->GetUndoText() : res::LoadString(61677));
}

void CTableView::OnUpdateRedo(CCmdUI* ui)
{
    const CUndoStep* step = Table() ? Table()->PeekRedoStep() : nullptr;
    ui->Enable(step != nullptr);
    ui->SetText(step ? step->GetRedoText() : res::LoadString(61690));
}

void CTableView::OnAutoCellSize()
{
    if (!Table()) return;
    // Widened before multiplying so that a large table cannot overflow int. Exactly 600000 cells,
    // such as 6000 rows by 100 columns, are still accepted.
    if (static_cast<long long>(Table()->GetRowCount()) * Table()->GetColCount() > kAutoFitCellLimit) {
        AfxMessageBox(62040);
        return;
    }
    AutoFitCells();
    GetDocument()->SetModifiedFlag();
}

// Measures in three passes: columns wide, row heights, then final column widths. Also returns -1
// when there is no table.
int CTableView::AutoFitCells()
{
    CTable* table = Table();
    if (!table || static_cast<long long>(table->GetRowCount()) * table->GetColCount() > kAutoFitCellLimit) return -1;
    const int rows = SheetRows();
    const int cols = SheetCols();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CTableProgressDlg progress(QStringLiteral("ｾﾙのｻｲｽﾞを自動調整しています。"), this);
    // One share for the rows and two for the columns, matching the passes below: positions run to
    // cols, then to cols + rows, then to rows + 2 * cols.
    progress.SetRange(rows + 2 * cols);
    progress.show();
    CSheetModel& sheet = *m_pDataSheet->GetModel();
    // The header and mark columns are not measured but follow the zoom: 6 wide at 100 percent, 9
    // at 150.
    const double headerWidth = m_nZoomPercent * 6.0 / 100.0;
    sheet.SetColWidth(0, headerWidth);
    sheet.SetColWidth(kMarkColumn, headerWidth);
    // Rows are measured with the columns wide, so long texts do not count as wrapped.
    for (int col = kFirstDataColumn; col <= cols; ++col) {
        sheet.SetColWidth(col, 4 * m_pDataSheet->MaxTextColWidth(col));
        progress.SetPos(col);
    }
    for (int row = 0; row <= rows; ++row) {
        sheet.SetRowHeight(row, m_pDataSheet->MaxTextRowHeight(row));
        if (row % 256 == 0) progress.SetPos(cols + row);
    }
    for (int col = kFirstDataColumn; col <= cols; ++col) {
        // The extra 1 leaves room beside the longest text, and the minimum keeps an empty column
        // visible.
        sheet.SetColWidth(col, std::max(1.0, m_pDataSheet->MaxTextColWidth(col) + 1.0));
        progress.SetPos(cols + rows + col);
    }
    progress.close();
    m_pDataSheet->Refresh();
    QApplication::restoreOverrideCursor();
    return 0;
}

void CTableView::OnManualCellSize()
{
    if (!Table()) return;
    CSheetModel& sheet = *m_pDataSheet->GetModel();
    // The dialog works in whole numbers, with row height in units of 5: a height of 15 is offered
    // as 3, and entering 4 sets 20.
    CCellSizeDlg dialog(Round(sheet.GetColWidth(kMarkColumn)), Round(sheet.GetRowHeight(1) / 5.0), this);
    if (RunModalDialog(dialog) == IDOK) {
        sheet.SetColWidth(-1, dialog.m_nWidth);
        sheet.SetRowHeight(-1, 5.0 * dialog.m_nHeight);
        m_pDataSheet->Refresh();
    }
    GetDocument()->SetModifiedFlag();
}

// Refuses values outside 10 to 300 and leaves the zoom unchanged. Asking for the current zoom
// succeeds without touching the sheet.
bool CTableView::SetZoom(int percent)
{
    if (percent < 10 || percent > 300) return false;
    const int old = m_nZoomPercent;
    m_nZoomPercent = percent;
    if (old == percent) return true;
    CSheetModel& sheet = *m_pDataSheet->GetModel();
    CellFormat size;
    size.fontSize = static_cast<float>(percent * 10.0 / 100.0);
    sheet.ApplyFormat({-1, -1, -1, -1}, size);
    // Sizes are scaled from their present values by new over old zoom, so widths the user set keep
    // their proportions: a width of 8 at 100 percent becomes 12 at 150.
    for (int col = 0; col <= sheet.GetMaxCols(); ++col) sheet.SetColWidth(col, sheet.GetColWidth(col) * percent / old);
    for (int row = 0; row <= sheet.GetMaxRows(); ++row) sheet.SetRowHeight(row, sheet.GetRowHeight(row) * percent / old);
    m_pDataSheet->Refresh();
    if (m_pZoomToolBar) m_pZoomToolBar->SyncZoomText();
    return true;
}

// Reads the number before a percent sign, ignoring anything after its digits: "150 %" gives 150
// and "75abc" gives 75. The accepted range, 25 to 300, is narrower than the one SetZoom takes.
std::optional<int> ParseZoomText(const QString& text)
{
    const qsizetype percent = text.indexOf(u'%');
    const QString number = (percent >= 0 ? text.left(percent) : text).trimmed();
    qsizetype digits = number.startsWith(u'+') || number.startsWith(u'-') ? 1 : 0;
    while (digits < number.size() && number[digits].isDigit() && number[digits].unicode() < 128) ++digits;
    // Text without digits, or a number too large for int, converts to 0 and so fails the range
    // test.
    const int value = number.left(digits).toInt();
    if (value < 25 || value > 300) return std::nullopt;
    return value;
}

// Gives the nearest larger preset, so 110 goes to 150. From 300 upwards the zoom comes back
// unchanged.
int NextZoomIn(int zoom)
{
    for (auto preset = kZoomPresets.rbegin(); preset != kZoomPresets.rend(); ++preset)
        if (*preset > zoom) return *preset;
    return zoom;
}

// Gives the nearest smaller preset, so 110 goes to 100. At 25 or below the zoom comes back
// unchanged.
int NextZoomOut(int zoom)
{
    for (int preset : kZoomPresets)
        if (preset < zoom) return preset;
    return zoom;
}

void CTableView::OnZoomIn()
{
    if (!Table() || m_nZoomPercent >= 300) return;
    SetZoom(NextZoomIn(m_nZoomPercent));
}

void CTableView::OnZoomOut()
{
    if (!Table() || m_nZoomPercent < 26) return;
    SetZoom(NextZoomOut(m_nZoomPercent));
}

void CTableView::OnUpdateZoomIn(CCmdUI* ui)
{
    ui->Enable(Table() && m_nZoomPercent < 300);
}

void CTableView::OnUpdateZoomOut(CCmdUI* ui)
{
    ui->Enable(Table() && m_nZoomPercent > 25);
}

std::optional<TableCellRange> CTableView::RecordedDataCells() const
{
    // A block recorded from a header click starts in the header row or column.
    const int firstRow = std::max(m_recorded.row, FirstRecordRow());
    const int firstCol = std::max(m_recorded.col, kFirstDataColumn);
    const int lastRow = std::min(m_recorded.row2, SheetRows());
    const int lastCol = std::min(m_recorded.col2, SheetCols());
    // Nothing is left when the block lies wholly in the headers, marks or field names, or was
    // reset. Otherwise a click on row header 3 recorded as columns 0 to 5 gives table row 2,
    // columns 0 to 3.
    if (lastRow < firstRow || lastCol < firstCol) return std::nullopt;
    return TableCellRange{firstRow - 1, firstCol - kFirstDataColumn, lastRow - 1, lastCol - kFirstDataColumn};
}

void CTableView::OnCreateTextGrid()
{
    CCorvaneDoc* document = GetDocument();
    // Taken before the dialog opens, so the grid is made from the block as it stood when the
    // command was chosen.
    const std::optional<TableCellRange> cells = RecordedDataCells();
    if (!document || !Table() || !cells) return;
    CTextGridDlg dialog(this);
    if (RunModalDialog(dialog) != IDOK) return;
    document->CreateTextGrid(*cells, dialog.m_nX, dialog.m_nY, dialog.m_nCellWidth, dialog.m_nCellHeight,
                             dialog.m_nHorzGap, dialog.m_nVertGap);
    if (CCorvaneView* form = document->GetFormView()) form->Invalidate();
}

void CTableView::OnUpdateCreateTextGrid(CCmdUI* ui)
{
    // Besides usable cells, the document must have an image.
    ui->Enable(GetDocument() && GetDocument()->HasImage() && Table() && RecordedDataCells());
}
