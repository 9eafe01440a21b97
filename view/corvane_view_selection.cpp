/*
 * Maintains the view's two selections, one of drawing objects and one of guide lines. Both hold
 * plain pointers to items the document owns, so an item has to leave its list before it is
 * destroyed. Clicks and rectangles go through the same helpers, which keep entries unique and
 * repaint what they add. The first entry matters elsewhere: snapping measures from it.
 */
#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "objects/draw_obj.h"
#include "objects/guide_line.h"
#include "objects/obj_tool.h"

#include <algorithm>

namespace {

// Objects and guides are selected alike: null adds nothing, and an item already selected keeps its
// place.
template <class Item, class Repaint>
void AddToSelection(std::vector<Item*>& selection, Item* item, Repaint repaint)
{
    if (!item || std::find(selection.begin(), selection.end(), item) != selection.end()) return;
    selection.push_back(item);
    repaint(item);
}

// Adds every item of the document's list that meets the rectangle, in list order.
template <class Item, class Repaint>
void AddMeeting(std::vector<Item*>& selection, const std::vector<std::unique_ptr<Item>>& items, const CRect& docRect, Repaint repaint)
{
    for (const auto& item : items)
        if (item->Intersects(docRect)) AddToSelection(selection, item.get(), repaint);
}

} // namespace

// Without `add` the old selection is replaced, so a null object with `add` false simply clears it;
// null with `add` true changes nothing.
void CCorvaneView::Select(CDrawObj* object, bool add)
{
    if (!add) {
        // Runs while m_selection still lists the objects that are about to be dropped.
        UpdateObjects(nullptr, 2, nullptr, false);
        m_selection.clear();
    }
    AddToSelection(m_selection, object, [this](CDrawObj* item) { InvalObj(item); });
}

void CCorvaneView::Deselect(CDrawObj* object)
{
    if (!IsSelected(object, false)) return;
    InvalObj(object);
    RemoveFromSelection(object);
}

// Leaves repainting to the caller, unlike Deselect.
void CCorvaneView::RemoveFromSelection(CDrawObj* object)
{
    std::erase(m_selection, object);
}

void CCorvaneView::SelectWithinRect(const CRect& clientRect, bool add)
{
    // Clearing first means that a rectangle that meets nothing leaves an empty selection. With
    // `add`, objects already selected stay selected rather than being toggled.
    if (!add) Select(nullptr, false);
    CRect docRect = clientRect;
    ClientToDocRect(docRect);
    AddMeeting(m_selection, GetDocument()->GetObjects(), docRect, [this](CDrawObj* item) { InvalObj(item); });
}

void CCorvaneView::SelectGuide(CGuideLine* guide, bool add)
{
    if (!add) {
        UpdateObjects(nullptr, 2, nullptr, true);
        m_guideSelection.clear();
    }
    AddToSelection(m_guideSelection, guide, [this](CGuideLine* item) { InvalGuide(item); });
}

void CCorvaneView::SelectGuidesWithinRect(const CRect& clientRect, bool add)
{
    if (!add) SelectGuide(nullptr, false);
    CRect docRect = clientRect;
    ClientToDocRect(docRect);
    AddMeeting(m_guideSelection, GetDocument()->GetGuides(), docRect, [this](CGuideLine* item) { InvalGuide(item); });
}

// Returns false and deletes nothing unless exactly one guide is selected and the rulers are shown.
bool CCorvaneView::RemoveSelectedGuide()
{
    m_bGuideDragged = false;
    CCorvaneDoc* doc = GetDocument();
    if (m_guideSelection.size() != 1 || !doc->IsRulerShown()) return false;
    CGuideLine* guide = m_guideSelection.front();
    // The pointer leaves the selection before the document gives the guide up; `deleted` then
    // keeps the guide alive until this method returns.
    m_guideSelection.clear();
    const std::unique_ptr<CGuideLine> deleted = doc->RemoveGuide(guide);
    Invalidate();
    return true;
}

// More than a query: it makes the guide tool current whatever the answer is.
bool CCorvaneView::IsDraggingOneGuide()
{
    CObjTool::SetCurrentToolId(ToolId::Guide);
    return m_guideSelection.size() == 1 && m_bGuideDragged;
}

bool CCorvaneView::HasSelfInvalidatingSelection() const
{
    // An empty selection gives false.
    return std::any_of(m_selection.begin(), m_selection.end(), [](const CDrawObj* object) { return object->IsDragging(); });
}
