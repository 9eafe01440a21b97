#include "table/table.h"

void CTable::NewTable(int rows, int columns)
{
    m_cells.assign(rows, std::vector<QString>(columns));
    m_rowMarks.assign(rows, true);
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
    return HasRow(row) && m_rowMarks[row];
}

void CTable::SetRowFlag(int row, bool marked)
{
    if (HasRow(row)) m_rowMarks[row] = marked;
}
