/*
 * Paints the table object and the feedback while it is selected or dragged. Draw leaves early
 * without a table or outside the clip area, shows an unconfigured object as a bare white box, and
 * otherwise paints outline, cells and grid in that order. The cells get their positions here, just
 * before each is drawn, from the object's rectangle, the column widths, the row height and the
 * spacings. Device context state changed on the way is put back before each method returns.
 */
#include "objects/draw_book.h"

#include "foundation/round.h"
#include "objects/divider_handles.h"
#include "objects/draw_rect.h"
#include "objects/obj_tool.h"
#include "objects/size_handle_marks.h"
#include "platform/cdc.h"

#include <algorithm>

namespace {

bool IsVisible(const CDC& dc, const CRect& rect)
{
    CRect clip;
    dc.GetClipBox(&clip);
    CRect common;
    return common.IntersectRect(clip, rect);
}

// Draws a rectangle with a pen and a brush, putting back what was selected.
void DrawFrame(CDC& dc, const CRect& rect, CPen& pen, CGdiObject* brush)
{
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectObject(brush);
    dc.Rectangle(rect);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

} // namespace

void CDrawBook::Draw(CDC& dc, bool printing)
{
    const CRect rect = GetNormalizedPosition();
    if (!HasTable() || !IsVisible(dc, rect)) return;

    CPen thinBlack(PS_SOLID, 0, RGB(0, 0, 0));
    if (m_bUnconfigured) {
        CBrush white(RGB(255, 255, 255));
        DrawFrame(dc, rect, thinBlack, &white);
        return;
    }
    if (!printing) {
        CRect outline = rect;
        // One unit outside the rectangle, where the cells, clipped to the rectangle, cannot paint
        // over it.
        outline.InflateRect(1, 1);
        DrawFrame(dc, outline, thinBlack, GetStockObject(NULL_BRUSH));
    }

    // Only a wrong number of cells is noticed here. After a change of formats alone the cells have
    // to be rebuilt or, as Serialize does, cleared.
    if (m_cells.size() != ExpectedCellCount()) RebuildCells(false);

    if (m_nRows >= 1 && !m_columns.empty()) {
        const int saved = dc.SaveDC();
        // Rows and columns may add up to more than the rectangle when the layout does not fit them
        // to it; the surplus is cut off.
        dc.IntersectClipRect(rect);
        const double halfColumnSpacing = m_dColumnSpacing / 2;
        const double halfRowSpacing = m_dRowSpacing / 2;
        double x = rect.left;
        for (std::size_t column = 0; column < m_columns.size(); ++column) {
            const double width = m_columns[column].width;
            for (int row = 0; row < m_nRows; ++row) {
                // Each edge is rounded from the exact sum, not added up from rounded heights. Rows
                // of 30.4 from top 0 without spacing run 0 to 30, 30 to 61 and 61 to 91:
                // neighbours share an edge and no error builds up. A spacing of 4 takes 2 from
                // each side.
                const CRect cellRect(Round(x + halfColumnSpacing), Round(rect.top + row * m_dRowHeight + halfRowSpacing),
                                     Round(x + width - halfColumnSpacing),
                                     Round(rect.top + (row + 1) * m_dRowHeight - halfRowSpacing));
                CDrawRect& cell = *GetCell(column, row);
                // Compared before SetPositionRect overwrites the old size. A cell that merely
                // moved keeps its text layout, which spares a new one at each drawing.
                const bool resized = cell.m_rcPosition.Width() != cellRect.Width() || cell.m_rcPosition.Height() != cellRect.Height();
                cell.SetPositionRect(cellRect.left, cellRect.top, cellRect.right, cellRect.bottom);
                if (resized) cell.LayoutText();
                cell.Draw(dc, printing);
            }
            x += width;
        }
        dc.RestoreDC(saved);
    }

    // Comes after the cells, so that their backgrounds cannot cover the lines, and after
    // RestoreDC, so the cells' clipping no longer applies.
    if (m_bGrid) DrawGridLines(dc, printing);
}

void CDrawBook::DrawGridLines(CDC& dc, bool printing)
{
    const CRect rect = GetNormalizedPosition();
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    CPen pen(PS_SOLID, m_nGridWidth, m_crGrid);
    CPen* oldPen = dc.SelectObject(&pen);

    if (!printing) dc.Rectangle(rect);
    // The lines end where the columns and rows end, when they end inside the rectangle.
    CRect box = rect;
    box.right = std::min(box.right, Round(ColumnLeft(m_columns.size())));
    // Five rows of 30 in a rectangle from 100 to 300 end the box at 250; taller rows would end it
    // at 300.
    box.bottom = std::min(box.bottom, Round(rect.top + m_nRows * m_dRowHeight));
    dc.Rectangle(box);

    for (int row = 1; row < m_nRows; ++row) {
        const int y = Round(rect.top + row * m_dRowHeight);
        if (y >= box.bottom) break;
        dc.MoveTo(box.left, y);
        // Rectangle draws its right edge at box.right - 1 and LineTo leaves out its end point, so
        // a thin line stops right at the frame.
        dc.LineTo(box.right - 1, y);
    }
    for (std::size_t column = 1; column < m_columns.size(); ++column) {
        const int x = Round(ColumnLeft(column));
        if (x >= box.right) break;
        dc.MoveTo(x, box.top);
        dc.LineTo(x, box.bottom - 1);
    }

    // The local pen has to leave the device context before it is destroyed at the end of the
    // method.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetBkMode(oldMode);
}

void CDrawBook::DrawTracker(CDC& dc, int state)
{
    DrawSizeHandleMarks(*this, dc, state);
}

void CDrawBook::DrawDragOutline(CDC& dc)
{
    // The pressed handle comes from the drag state shared by the tools; numbers above 8 are
    // dividers, the rest take the base class's outline.
    if (CObjTool::GetDragState().pressHandle <= 8) {
        CDrawObj::DrawDragOutline(dc);
        return;
    }
    const CRect rect = GetNormalizedPosition();
    // Drawing the line again at the same place erases it, so m_nDividerPos may change only between
    // an erasing call and the next drawing one.
    DrawDividerOutline(dc, CPoint(m_nDividerPos, rect.top), CPoint(m_nDividerPos, rect.bottom));
}
