/*
 * Keeps a table of records in a spreadsheet model whose first column holds each row's print mark,
 * with the data beginning in the column after it. Callers use zero-based rows and columns, which
 * the accessors check and shift to sheet positions. In header row mode the first row holds field
 * names: its mark cell is blanked and its earlier flag is kept aside until the mode ends. New
 * contents are built in a separate model and moved in as a whole.
 */
#include "table/table.h"

#include "app/corvane_doc.h"
#include "foundation/current_printer.h"
#include "foundation/paper_codes.h"
#include "foundation/printer_utilities.h"
#include "table/table_view.h"

#include <QPrinterInfo>
#include <QStringList>

namespace {

constexpr int kMarkColumn = 1;
constexpr int kFirstDataColumn = 2;
const QString kMarked = QStringLiteral("1");
const QString kUnmarked = QStringLiteral("0");

// The paper the program's printer starts a job on: the queue's default paper, else the first
// one it lists; the given one when there is no printer or it lists no paper. The order of a
// queue's list says nothing about which paper it holds.
WORD DefaultPaperOfCurrentPrinter(WORD fallback)
{
    CurrentPrinter& printer = CurrentPrinter::Instance();
    if (!printer.HasPrinter()) return fallback;
    QStringList names;
    QList<short> codes;
    if (GetPaperList(printer.Name(), names, codes) == 0 || codes.isEmpty()) return fallback;
    // The default paper counts only if the queue also lists it; otherwise the first listed code is
    // used, which the check above guarantees to exist.
    const short queueDefault = PaperCodeFromPageSize(QPrinterInfo::printerInfo(printer.Name()).defaultPageSize());
    return static_cast<WORD>(codes.contains(queueDefault) ? queueDefault : codes.first());
}

} // namespace

const QString& TableFontName()
{
    static const QString name = QStringLiteral("ＭＳ Ｐゴシック");
    return name;
}

CTable::CTable() : m_sheet(std::make_shared<CSheetModel>())
{
    // No columns at all, not even the mark column, until a sheet is taken over.
    m_sheet->SetMaxCols(0);
    m_printLayout.paperSize = DefaultPaperOfCurrentPrinter(m_printLayout.paperSize);
}

CTable::~CTable() = default;

bool CTable::NewTable(int rows, int columns)
{
    // A refused size returns before anything is touched, so the present table stays as it was.
    if (rows < 0 || columns < 0 || rows > maxRows || columns > maxColumns) return false;
    CSheetModel sheet;
    sheet.SetMaxRows(rows);
    // One column more than asked for, to hold the print marks.
    sheet.SetMaxCols(columns + 1);
    // Every row marked: the mark column is the only text a new row holds.
    for (int row = 1; row <= rows; ++row) sheet.SetRowTexts(row, kMarked, {0, 1});
    TakeSheet(std::move(sheet));
    FormatWholeSheet();
    m_nCurrentRow = 0;
    return true;
}

// Moves the contents into the existing model rather than replacing the pointer, so whoever shares
// the pointer goes on seeing this table.
void CTable::TakeSheet(CSheetModel&& sheet)
{
    *m_sheet = std::move(sheet);
}

void CTable::FormatWholeSheet()
{
    FormatRecordRows(1, m_sheet->GetMaxRows());
    CellFormat size;
    size.fontSize = 10.0;
    // Ranges read first column, first row, last column, last row. The size has its own pass
    // because FormatRecordRows sets none.
    m_sheet->ApplyFormat({kFirstDataColumn, 1, m_sheet->GetMaxCols(), m_sheet->GetMaxRows()}, size);
    CellFormat header;
    header.fontName = TableFontName();
    header.fontSize = 10.0;
    m_sheet->ApplyFormat({0, 0, m_sheet->GetMaxCols(), 0}, header);
}

void CTable::FormatRecordRows(int firstSheetRow, int lastSheetRow)
{
    CellFormat data;
    data.fontName = TableFontName();
    data.maxEditLength = maxCellText;
    m_sheet->ApplyFormat({kFirstDataColumn, firstSheetRow, m_sheet->GetMaxCols(), lastSheetRow}, data);
    FormatMarkCells(firstSheetRow, lastSheetRow);
}

void CTable::FormatMarkCells(int firstSheetRow, int lastSheetRow)
{
    CellFormat marks;
    marks.cellType = kMarkCellType;
    m_sheet->ApplyFormat({kMarkColumn, firstSheetRow, kMarkColumn, lastSheetRow}, marks);
}

bool CTable::HasCell(int row, int column) const
{
    return HasRow(row) && column >= 0 && column < GetColCount();
}

QString CTable::GetCellText(int row, int column) const
{
    // Table row 3, column 4 is sheet row 4, column 6: sheet row 0 is the header, and column 0 and
    // the mark column come before the data.
    return HasCell(row, column) ? m_sheet->GetText(column + kFirstDataColumn, row + 1) : QString();
}

void CTable::SetCellText(int row, int column, const QString& text)
{
    if (HasCell(row, column)) m_sheet->SetText(column + kFirstDataColumn, row + 1, text);
}

bool CTable::GetRowFlag(int row) const
{
    if (!HasRow(row)) return false;
    // In header row mode the mark cell is blank, so the answer comes from the saved flag.
    if (row == 0 && m_bHeaderRowMode) return m_bSavedFirstRowFlag;
    return m_sheet->TextView(kMarkColumn, row + 1) == kMarked;
}

void CTable::SetRowFlag(int row, bool flag)
{
    if (HasRow(row)) m_sheet->SetText(kMarkColumn, row + 1, flag ? kMarked : kUnmarked);
}

void CTable::SetHeaderRowMode()
{
    // Read before the look is applied, which blanks the mark cell. A second call finds the mode
    // already on and gets the saved flag back, so the flag survives.
    m_bSavedFirstRowFlag = GetRowFlag(0);
    m_bHeaderRowMode = true;
    ApplyHeaderRowLook();
}

void CTable::ClearHeaderRowMode()
{
    m_bHeaderRowMode = false;
    ApplyHeaderRowLook();
    // Comes last, since the mark cell has to have its normal type again before the saved flag is
    // written into it.
    SetRowFlag(0, m_bSavedFirstRowFlag);
}

void CTable::ApplyHeaderRowLook()
{
    if (GetRowCount() == 0) return;
    const int lastColumn = m_sheet->GetMaxCols();
    CellFormat mark;
    mark.cellType = m_bHeaderRowMode ? kFieldNameMarkCellType : kMarkCellType;
    m_sheet->ApplyFormat({kMarkColumn, 1, kMarkColumn, 1}, mark);
    if (m_bHeaderRowMode) m_sheet->SetText(kMarkColumn, 1, {});
    m_sheet->SetText(0, 1, m_bHeaderRowMode ? QStringLiteral("項目") : QString());
    CellFormat names;
    names.background = m_bHeaderRowMode ? QColor(0xC8, 0xC8, 0xC8) : QColor(Qt::white);
    names.locked = m_bHeaderRowMode;
    m_sheet->ApplyFormat({kFirstDataColumn, 1, lastColumn, 1}, names);
    CellFormat frame;
    frame.border = QColor(0x96, 0x96, 0x96);
    m_sheet->ApplyFormat({kMarkColumn, 1, lastColumn, 1}, frame);
}

std::vector<int> CTable::GetCheckedRows() const
{
    std::vector<int> rows;
    for (int row = FirstRecordRow(); row < GetRowCount(); ++row) {
        if (GetRowFlag(row)) rows.push_back(row);
    }
    return rows;
}

int CTable::GetCheckedRow(int n) const
{
    if (n < 0) return -1;
    int found = 0;
    for (int row = FirstRecordRow(); row < GetRowCount(); ++row) {
        // With rows 2, 5 and 7 checked, n = 2 returns 5 and n = 4 returns -1. For n = 0 no row is
        // returned here, so the loop counts them all and the result is 3.
        if (GetRowFlag(row) && ++found == n && n >= 1) return row;
    }
    return n == 0 ? found : -1;
}

double CTable::GetColumnWidth(int column) const
{
    return column >= 0 && column < GetColCount() ? m_sheet->GetColWidth(column + kFirstDataColumn) : 0.0;
}

void CTable::SetColumnWidth(int column, double width)
{
    if (column >= 0 && column < GetColCount()) m_sheet->SetColWidth(column + kFirstDataColumn, width);
}

void CTable::DropBreaksBeyondSize()
{
    // Positions count from 1, so with 10 rows a break at 10 stays and one at 11 goes.
    std::erase_if(m_printLayout.rowBreaks, [&](int position) { return position > GetRowCount(); });
    std::erase_if(m_printLayout.columnBreaks, [&](int position) { return position > GetColCount(); });
}

void CTable::ShowProgress(int percent) const
{
    if (!m_pDocument) return;
    if (CTableView* view = m_pDocument->GetTableView()) view->ShowProgress(percent);
}
