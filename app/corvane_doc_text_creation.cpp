/*
 * Builds grids of text objects from two sources. CreateTextGrid makes one text for each cell of a
 * table range, after fitting the layout to the image. CommitTempTexts asks what should become of
 * the temporary grid object, and on commit CommitGridCells turns the areas between its shown
 * dividers into texts. Both ways start from an empty selection, select each text they make, and
 * stop when AddObject returns null, keeping the texts made so far. Only the commit of the
 * temporary grid records an undo step here.
 */
#include "app/corvane_doc.h"

#include "app/document_undo_records.h"
#include "objects/draw_rect.h"
#include "objects/draw_temp_texts.h"
#include "objects/new_object.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "platform/standard_ids.h"
#include "platform/status_bar.h"
#include "res/command_ids.h"
#include "table/cell_range.h"
#include "table/table.h"
#include "view/create_text_obj_attr_dlg.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <algorithm>

namespace {

// Fits `count` cells of `size` with `gap` between them from `start` into an axis of `extent`
// pixels; false when anything had to change. The start moves back to 0 when it lies beyond the
// axis; cells that still do not fit then shrink, without gaps, but never below a pixel.
bool FitCellsOnAxis(int extent, int count, int& start, int& size, int& gap)
{
    bool fitted = true;
    if (start > extent) {
        start = 0;
        fitted = false;
    }
    // Gaps lie only between cells, hence count - 1 of them. The 64-bit arithmetic keeps large
    // sizes from overflowing before the comparison.
    const long long span = static_cast<long long>(size) * count + static_cast<long long>(gap) * (count - 1);
    // The last cell may end at extent - 1 at most. With extent 100, start 10 and three cells of 40
    // with gap 5, the span is 130 and 140 exceeds 99, so the size becomes 89 / 3 = 29 and the
    // cells end at 97.
    if (start + span > extent - 1) {
        size = std::max(1, (extent - start - 1) / count);
        gap = 0;
        fitted = false;
    }
    return fitted;
}

// The offsets of a grid's cell edges along one axis: 0, the shown dividers in ascending order,
// and the grid's extent.
template <typename Shown>
std::vector<int> CellEdges(const std::vector<DWORD>& dividers, int extent, Shown shown)
{
    // With dividers 60, 20 and 40, of which 40 is hidden, and extent 100, the edges are 0, 20, 60,
    // 100, which bound three cells.
    std::vector<int> edges{0};
    for (const DWORD divider : dividers)
        if (shown(divider)) edges.push_back(static_cast<int>(divider));
    // Sorting starts after the leading 0, and the extent is appended afterwards, so both ends keep
    // their places.
    std::stable_sort(edges.begin() + 1, edges.end());
    edges.push_back(extent);
    return edges;
}

} // namespace

// Returns the number of texts made, which is 0 without an image, a table or a range of at least
// one cell.
int CCorvaneDoc::CreateTextGrid(const TableCellRange& cells, int x, int y, int cellWidth, int cellHeight,
                                int horzGap, int vertGap)
{
    const CTable* table = GetTable();
    if (!HasImage() || !table || cells.RowCount() < 1 || cells.ColumnCount() < 1) return 0;
    const CSize image = GetImageSize();
    // Position, cell size and gap are adjusted in place. Both axes are fitted before either result
    // is tested, so the second is never skipped and one message covers both.
    const bool fitsAcross = FitCellsOnAxis(image.cx, cells.ColumnCount(), x, cellWidth, horzGap);
    const bool fitsDown = FitCellsOnAxis(image.cy, cells.RowCount(), y, cellHeight, vertGap);
    if (!fitsAcross || !fitsDown) AfxMessageBox(IDS_GRID_ADJUSTED);

    if (m_pFormView) m_pFormView->m_selection.clear();
    int made = 0;
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            // Places count from the first column of the range, not of the table. With firstColumn
            // 2, x 10, width 50 and gap 5, column 4 starts at 10 + 2 * 55 = 120.
            const int left = x + (column - cells.firstColumn) * (cellWidth + horzGap);
            const int top = y + (row - cells.firstRow) * (cellHeight + vertGap);
            CDrawObj* text = AddObject(
                std::make_unique<CDrawRect>(CRect(left, top, left + cellWidth, top + cellHeight), this));
            if (!text) return made;
            text->SetText(table->GetCellText(row, column), false);
            if (m_pFormView) m_pFormView->Select(text, true);
            ++made;
        }
    }
    return made;
}

CDrawObj* CCorvaneDoc::GetTempTextsObject() const
{
    for (const auto& object : m_state.objects)
        if (object->m_nKind == DrawObjKind::TempTexts) return object.get();
    return nullptr;
}

// Returns the choice that was carried out. After Commit or Discard the grid is gone, so a caller
// must not keep a pointer to it.
int CCorvaneDoc::CommitTempTexts()
{
    auto* grid = dynamic_cast<CDrawTempTexts*>(GetTempTextsObject());
    if (!grid) return CCreateTextObjAttrDlg::Discard;
    CStatusBar* statusBar = m_pFormView ? &static_cast<CMainFrame&>(m_pFormView->GetParentFrame()).GetStatusBar() : nullptr;
    CCreateTextObjAttrDlg dialog(m_pFormView, statusBar);
    // Closed without a button, the dialog leaves the grid as it is.
    const int choice = RunModalDialog(dialog) == IDOK ? dialog.m_nAnswer : CCreateTextObjAttrDlg::Keep;
    switch (choice) {
    case CCreateTextObjAttrDlg::Commit:
        CommitGridCells(*grid);
        return choice;
    case CCreateTextObjAttrDlg::Discard:
        // The undo records name the grid by pointer, so they are purged while it still exists.
        PurgeObjectFromUndo(grid);
        DiscardNewObject(*grid);
        return choice;
    case CCreateTextObjAttrDlg::Attributes:
        if (m_pFormView) m_pFormView->OnCmdMsg(ID_OBJECT_PROPERTIES, CmdAction::Execute, nullptr);
        return choice;
    default:
        if (m_pFormView) m_pFormView->Select(grid, false);
        return CCreateTextObjAttrDlg::Keep;
    }
}

void CCorvaneDoc::CommitGridCells(CDrawTempTexts& grid)
{
    const CRect area = grid.GetNormalizedPosition();
    const std::vector<int> rows = CellEdges(grid.m_rowDividers, area.Height(),
                                            [&grid](DWORD offset) { return grid.IsRowDividerShown(offset); });
    const std::vector<int> columns = CellEdges(grid.m_columnDividers, area.Width(),
                                               [&grid](DWORD offset) { return grid.IsColumnDividerShown(offset); });
    if (m_pFormView) m_pFormView->m_selection.clear();
    std::vector<CDrawObj*> created;
    // At the object limit the cells made so far stay and form the undo group.
    const auto makeCells = [&] {
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            for (std::size_t k = 0; k + 1 < columns.size(); ++k) {
                // Edges are offsets within the grid, so its corner is added. With area.left 30 and
                // column edges 0, 20, 60, the cells span 30 to 50 and 50 to 90, sharing the edge
                // between them.
                const CRect cell(area.left + columns[k], area.top + rows[i], area.left + columns[k + 1],
                                 area.top + rows[i + 1]);
                CDrawObj* text = AddObject(std::make_unique<CDrawRect>(cell, this));
                if (!text) return;
                if (m_pFormView) m_pFormView->Select(text, true);
                created.push_back(text);
            }
        }
    };
    // A return inside the lambda leaves both loops at once, and the purge, the undo step and the
    // discarding of the grid still follow.
    makeCells();
    PurgeObjectFromUndo(&grid);
    // This action only lists the new texts, which stay on the form. If none was made, no step is
    // recorded.
    if (!created.empty() && AddUndoStep(DocUndoAction::ObjectsCreated, std::make_unique<ObjectListUndoPayload>(created)))
        PushUndoGroup({this});
    DiscardNewObject(grid);
}
