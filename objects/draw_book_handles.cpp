#include "objects/draw_book.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "objects/divider_handles.h"
#include "view/corvane_view.h"

#include <cmath>

namespace {

constexpr int kSizeHandles = 8;

// Cut towards zero, and kept within the int range whatever widths a file held.
int CutToInt(double value)
{
    return Round(value >= 0 ? std::floor(value) : std::ceil(value));
}

} // namespace

int CDrawBook::GetHandleCount()
{
    return kSizeHandles + static_cast<int>(m_columns.size());
}

std::size_t CDrawBook::DividerColumn(int handle) const
{
    // Handle 9 is the last column's right edge, the next one the edge before it, and so on.
    return m_columns.size() - static_cast<std::size_t>(handle - kSizeHandles);
}

CRect CDrawBook::GetHandleRect(int handle, CCorvaneView* view)
{
    if (handle <= kSizeHandles || handle > GetHandleCount()) return CDrawObj::GetHandleRect(handle, view);

    const CRect rect = GetNormalizedPosition();
    const int x = Round(ColumnLeft(DividerColumn(handle) + 1));
    if (x - rect.left > rect.Width()) return {};
    return DividerHandleRect(*this, CRect(x, rect.top, x, rect.bottom), false, view);
}

Qt::CursorShape CDrawBook::GetHandleCursor(int handle)
{
    return handle > kSizeHandles ? Qt::SplitHCursor : CDrawObj::GetHandleCursor(handle);
}

void CDrawBook::MoveHandleTo(int handle, CPoint point, CCorvaneView* view)
{
    if (handle <= kSizeHandles || handle > GetHandleCount()) {
        // A table whose rectangle follows its cells is sized by them alone.
        if (m_bFixed || m_bFitRectToTable) return;
        CDrawObj::MoveHandleTo(handle, point, view);
        if (!m_bUnconfigured) RecalcLayout(m_bFitToRect);
        return;
    }

    MoveDivider(*this, view, [&] { DragDivider(DividerColumn(handle), point.x); });
}

void CDrawBook::DragDivider(std::size_t column, int x)
{
    const double left = ColumnLeft(column);
    double& width = m_columns[column].width;
    if (m_bFitToRect) {
        // The divider only shares the two columns' width out anew.
        const bool hasNext = column + 1 < m_columns.size();
        const double right = ColumnLeft(hasNext ? column + 2 : column + 1);
        double nextWidth = 0.0;
        if (x <= Round(left)) {
            width = 0.0;
            nextWidth = right - left;
            m_nDividerPos = CutToInt(left);
        } else if (x >= Round(right)) {
            width = right - left;
            m_nDividerPos = CutToInt(right);
        } else {
            width = x - left;
            nextWidth = right - x;
            m_nDividerPos = x;
        }
        if (hasNext) m_columns[column + 1].width = nextWidth;
        RecalcLayout(true);
        return;
    }

    if (x > Round(left)) {
        width = x - left;
        m_nDividerPos = x;
    } else {
        width = 0.0;
        m_nDividerPos = CutToInt(left);
    }
    if (m_bFitRectToTable) RecalcLayout(false);
}
