#include "objects/draw_book.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "table/table.h"

#include <algorithm>
#include <numeric>

namespace {

double SumOfWidths(std::vector<BookColumn>::const_iterator begin, std::vector<BookColumn>::const_iterator end)
{
    return std::accumulate(begin, end, 0.0, [](double sum, const BookColumn& column) { return sum + column.width; });
}

} // namespace

void CDrawBook::FitCellsToRect(const CRect& rect)
{
    if (m_nRows > 0) m_dRowHeight = static_cast<double>(rect.Height()) / m_nRows;
    // Widths in hundredths of a unit, in their present proportions; the last column takes what
    // the others leave, so that together they fill the rectangle. Columns that all have no width
    // share nothing out, and the last one takes the whole.
    const double total = SumOfWidths(m_columns.begin(), m_columns.end());
    double placed = 0.0;
    for (std::size_t index = 0; index + 1 < m_columns.size(); ++index) {
        double& width = m_columns[index].width;
        width = total > 0 ? Round(rect.Width() * 100.0 * width / total) / 100.0 : 0.0;
        placed += width;
    }
    if (!m_columns.empty()) m_columns.back().width = Round((rect.Width() - placed) * 100) / 100.0;
}

void CDrawBook::RecalcLayout(bool clampSpacing)
{
    CRect rect = GetNormalizedPosition();
    if (m_bFitToRect) {
        if (HasTable()) FitCellsToRect(rect);
    } else if (m_bFitRectToTable) {
        rect.right = Round(rect.left + SumOfWidths(m_columns.begin(), m_columns.end()));
        rect.bottom = Round(rect.top + m_nRows * m_dRowHeight);
        m_rcPosition = rect;
    }

    if (clampSpacing) {
        m_dRowSpacing = std::min(m_dRowSpacing, m_dRowHeight);
        double narrowest = 100000.0;
        for (const BookColumn& column : m_columns) narrowest = std::min(narrowest, column.width);
        m_dColumnSpacing = std::min(m_dColumnSpacing, narrowest);
    }
}

double CDrawBook::ColumnLeft(std::size_t index) const
{
    const auto end = m_columns.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_columns.size()));
    return GetNormalizedPosition().left + SumOfWidths(m_columns.begin(), end);
}

long long CDrawBook::FirstWindowRecord(bool printing, const std::vector<int>& checkedRows) const
{
    // Merge printing by groups: page p shows the p-th group of rows.
    if (printing && !m_pDocument->IsTableObjectPrintedAsShown())
        return (static_cast<long long>(m_pDocument->GetCurrentRecord()) - 1) * m_nRows + 1;

    // Otherwise the window starts at the first marked row at or after the current record.
    const auto first = std::lower_bound(checkedRows.begin(), checkedRows.end(), m_pDocument->GetTable()->GetCurrentRow());
    return first == checkedRows.end() ? 1 : first - checkedRows.begin() + 1;
}

CDrawBook::RowWindow CDrawBook::GetRowWindow(bool printing) const
{
    RowWindow window;
    if (!HasTable()) return window;
    window.checkedRows = m_pDocument->GetTable()->GetCheckedRows();
    window.firstRecord = FirstWindowRecord(printing, window.checkedRows);
    for (int row = 0; row < m_nRows; ++row) window.tableRows.push_back(window.TableRowOf(window.firstRecord + row));
    return window;
}

int CDrawBook::RowWindow::TableRowOf(long long record) const
{
    // A record before the first or past the last marked row shows nothing.
    if (record < 1 || record > static_cast<long long>(checkedRows.size())) return -1;
    return checkedRows[static_cast<std::size_t>(record - 1)];
}
