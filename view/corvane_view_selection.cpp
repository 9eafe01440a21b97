#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "objects/draw_obj.h"
#include "objects/guide_line.h"
#include "objects/obj_tool.h"

#include <algorithm>

void CCorvaneView::Select(CDrawObj* object, bool add)
{
    if (!add) {
        UpdateObjects(nullptr, 2, nullptr, false);
        m_selection.clear();
    }
    if (!object || IsSelected(object, false)) return;
    m_selection.push_back(object);
    InvalObj(object);
}

void CCorvaneView::Deselect(CDrawObj* object)
{
    if (!IsSelected(object, false)) return;
    InvalObj(object);
    RemoveFromSelection(object);
}

void CCorvaneView::RemoveFromSelection(CDrawObj* object)
{
    std::erase(m_selection, object);
}

void CCorvaneView::SelectWithinRect(const CRect& clientRect, bool add)
{
    if (!add) Select(nullptr, false);
    CRect docRect = clientRect;
    ClientToDocRect(docRect);
    for (const auto& object : GetDocument()->GetObjects())
        if (object->Intersects(docRect)) Select(object.get(), true);
}

void CCorvaneView::SelectGuide(CGuideLine* guide, bool add)
{
    if (!add) {
        UpdateObjects(nullptr, 2, nullptr, true);
        m_guideSelection.clear();
    }
    if (!guide || IsSelected(guide, true)) return;
    m_guideSelection.push_back(guide);
    InvalGuide(guide);
}

void CCorvaneView::SelectGuidesWithinRect(const CRect& clientRect, bool add)
{
    if (!add) SelectGuide(nullptr, false);
    CRect docRect = clientRect;
    ClientToDocRect(docRect);
    for (const auto& guide : GetDocument()->GetGuides())
        if (guide->Intersects(docRect)) SelectGuide(guide.get(), true);
}

bool CCorvaneView::RemoveSelectedGuide()
{
    m_bGuideDragged = false;
    CCorvaneDoc* doc = GetDocument();
    if (m_guideSelection.size() != 1 || !doc->IsRulerShown()) return false;
    CGuideLine* guide = m_guideSelection.front();
    m_guideSelection.clear();
    const std::unique_ptr<CGuideLine> deleted = doc->RemoveGuide(guide);
    Invalidate();
    return true;
}

bool CCorvaneView::IsDraggingOneGuide()
{
    CObjTool::SetCurrentToolId(ToolId::Guide);
    return m_guideSelection.size() == 1 && m_bGuideDragged;
}

bool CCorvaneView::HasSelfInvalidatingSelection() const
{
    return std::any_of(m_selection.begin(), m_selection.end(), [](const CDrawObj* object) { return object->IsDragging(); });
}
