#include "app/corvane_doc.h"

#include "app/owned_list.h"
#include "objects/guide_line.h"

#include <algorithm>

CGuideLine* CCorvaneDoc::AddGuide(double position, int orientation)
{
    m_state.guides.push_back(std::make_unique<CGuideLine>(orientation, position, this));
    return m_state.guides.back().get();
}

std::unique_ptr<CGuideLine> CCorvaneDoc::RemoveGuide(CGuideLine* guide)
{
    std::unique_ptr<CGuideLine> removed = TakeOwned(m_state.guides, guide);
    SetModifiedFlag(true);
    return removed;
}

CGuideLine* CCorvaneDoc::GuideAt(CPoint point) const
{
    const CRect around(point.x - 1, point.y - 1, point.x + 1, point.y + 1);
    const auto found = std::find_if(m_state.guides.begin(), m_state.guides.end(), [&around](const auto& guide) { return guide->Intersects(around); });
    return found == m_state.guides.end() ? nullptr : found->get();
}
