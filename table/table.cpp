#include "table/table.h"

namespace {

// The width the spreadsheet pane gives a column it has not been told otherwise.
constexpr double kDefaultColumnWidth = 8.0;

} // namespace

void CTable::NewTable(int rows, int columns)
{
    m_cells.assign(rows, std::vector<QString>(columns));
    m_rowFlags.assign(rows, true);
    m_columnWidths.assign(columns, kDefaultColumnWidth);
    m_nColumns = columns;
    m_nCurrentRow = 0;
}

bool CTable::HasCell(int row, int column) const
{
    return HasRow(row) && column >= 0 && column < m_nColumns;
}

QString CTable::GetCellText(int row, int column) const
{
    return HasCell(row, column) ? m_cells[row][column] : QString();
}

void CTable::SetCellText(int row, int column, const QString& text)
{
    if (HasCell(row, column)) m_cells[row][column] = text;
}

bool CTable::GetRowFlag(int row) const
{
    if (!HasRow(row)) return false;
    if (row == 0 && m_bHeaderRowMode) return m_bSavedFirstRowFlag;
    return m_rowFlags[row];
}

void CTable::SetRowFlag(int row, bool flag)
{
    if (HasRow(row)) m_rowFlags[row] = flag;
}

void CTable::SetHeaderRowMode()
{
    m_bSavedFirstRowFlag = GetRowFlag(0);
    m_bHeaderRowMode = true;
}

void CTable::ClearHeaderRowMode()
{
    m_bHeaderRowMode = false;
    SetRowFlag(0, m_bSavedFirstRowFlag);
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
    const std::vector<int> rows = GetCheckedRows();
    if (n == 0) return static_cast<int>(rows.size());
    return n >= 1 && n <= static_cast<int>(rows.size()) ? rows[n - 1] : -1;
}

double CTable::GetColumnWidth(int column) const
{
    return column >= 0 && column < m_nColumns ? m_columnWidths[column] : 0.0;
}

void CTable::SetColumnWidth(int column, double width)
{
    if (column >= 0 && column < m_nColumns) m_columnWidths[column] = width;
}
