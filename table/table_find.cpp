#include "table/table.h"

#include "foundation/text_search.h"

void CTable::InitFindRange()
{
    m_find = {};
}

bool CTable::FindNext(const QString& search, const FindOptions& options)
{
    QString matched;
    while (m_find.next < FindRangeSize()) {
        const long long cell = m_find.next++;
        const int row = static_cast<int>(cell / m_nColumns);
        const int column = static_cast<int>(cell % m_nColumns);
        if (FindTextWithOptions(GetCellText(row, column), search, options, matched) >= 0) {
            m_find.current = cell;
            return true;
        }
    }
    return false;
}

void CTable::ReplaceInCell(int row, int column, const QString& search, const QString& replacement,
                           const FindOptions& options)
{
    QString text = GetCellText(row, column);
    QString matched;
    if (FindTextWithOptions(text, search, options, matched) < 0) return;
    ReplaceAllText(text, matched, replacement);
    SetCellText(row, column, text);
}

void CTable::ReplaceCurrent(const QString& search, const QString& replacement, const FindOptions& options)
{
    if (m_find.current < 0 || m_find.current >= FindRangeSize()) return;
    ReplaceInCell(static_cast<int>(m_find.current / m_nColumns), static_cast<int>(m_find.current % m_nColumns), search,
                  replacement, options);
}

void CTable::ReplaceAll(const QString& search, const QString& replacement, const FindOptions& options)
{
    for (int row = 0; row < GetRowCount(); ++row)
        for (int column = 0; column < m_nColumns; ++column) ReplaceInCell(row, column, search, replacement, options);
}
