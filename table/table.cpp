#include "table/table.h"

void CTable::NewTable(int rows, int columns)
{
    m_cells.assign(rows, std::vector<QString>(columns));
    m_nColumns = columns;
    m_nCurrentRow = 0;
}

bool CTable::HasCell(int row, int column) const
{
    return row >= 0 && row < GetRowCount() && column >= 0 && column < m_nColumns;
}

QString CTable::GetCellText(int row, int column) const
{
    return HasCell(row, column) ? m_cells[row][column] : QString();
}

void CTable::SetCellText(int row, int column, const QString& text)
{
    if (HasCell(row, column)) m_cells[row][column] = text;
}
