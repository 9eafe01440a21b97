#include "objects/draw_book.h"

#include "app/corvane_doc.h"
#include "objects/object_undo_steps.h"
#include "view/corvane_view.h"

#include <algorithm>

namespace {

// What a divider drag changes: the column widths, and through the layout the rectangle, the
// row height and the spacings.
struct BookLayoutUndoPayload : CUndoPayload {
    CRect rect;
    std::vector<double> widths;
    double rowHeight = 0;
    double columnSpacing = 0;
    double rowSpacing = 0;
};

} // namespace

void CDrawBook::BeginUndoStep(int actionKind)
{
    CDrawObj::BeginUndoStep(actionKind);
    if (actionKind != ObjectUndoAction::DividerDrag) return;
    auto saved = std::make_unique<BookLayoutUndoPayload>();
    saved->rect = m_rcPosition;
    for (const BookColumn& column : m_columns) saved->widths.push_back(column.width);
    saved->rowHeight = m_dRowHeight;
    saved->columnSpacing = m_dColumnSpacing;
    saved->rowSpacing = m_dRowSpacing;
    SetPendingStep(MakeObjectUndoStep(actionKind, std::move(saved)));
}

void CDrawBook::ReplayOwnStep(CUndoStep& step)
{
    auto* saved = step.GetDataAs<BookLayoutUndoPayload>();
    if (!saved) return;
    std::swap(m_rcPosition, saved->rect);
    std::swap(m_dRowHeight, saved->rowHeight);
    std::swap(m_dColumnSpacing, saved->columnSpacing);
    std::swap(m_dRowSpacing, saved->rowSpacing);
    // The columns shown may have changed since, without undo; the widths go back to the columns
    // both lists have.
    const std::size_t common = std::min(saved->widths.size(), m_columns.size());
    for (std::size_t index = 0; index < common; ++index) std::swap(m_columns[index].width, saved->widths[index]);
    if (CCorvaneView* view = m_pDocument ? m_pDocument->GetFormView() : nullptr) view->UpdateObjects(nullptr, 0, nullptr, false);
}
