/*
 * Keeps the document's guide lines and finds the one at a point, or the one nearest to a
 * rectangle's edges or a coordinate. The list in m_state.guides owns the guides, and lookups hand
 * out raw pointers into it or null. The nearest-guide queries share NearestGuide and find nothing
 * while snapping to guides is off.
 */
#include "app/corvane_doc.h"

#include "app/owned_list.h"
#include "objects/guide_line.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// The constructor takes the orientation first, the reverse of the parameters here.
CGuideLine* CCorvaneDoc::AddGuide(double position, int orientation)
{
    m_state.guides.push_back(std::make_unique<CGuideLine>(orientation, position, this));
    return m_state.guides.back().get();
}

// The guide leaves the list alive: the caller owns it from here on, and it is destroyed if the
// result is dropped.
std::unique_ptr<CGuideLine> CCorvaneDoc::RemoveGuide(CGuideLine* guide)
{
    std::unique_ptr<CGuideLine> removed = TakeOwned(m_state.guides, guide);
    SetModifiedFlag(true);
    return removed;
}

// Tests a rectangle reaching one unit to each side of the point, so a near miss still hits; where
// guides cross, the earlier one in the list wins.
CGuideLine* CCorvaneDoc::GuideAt(CPoint point) const
{
    const CRect around(point.x - 1, point.y - 1, point.x + 1, point.y + 1);
    const auto found = std::find_if(m_state.guides.begin(), m_state.guides.end(), [&around](const auto& guide) { return guide->Intersects(around); });
    return found == m_state.guides.end() ? nullptr : found->get();
}

namespace {

// Of the guides of the orientation, the one nearest to any of the coordinates within `step`,
// tried guide by guide and each coordinate in turn: the first one found keeps a tie.
CGuideLine* NearestGuide(const std::vector<std::unique_ptr<CGuideLine>>& guides, int orientation, std::initializer_list<int> coordinates,
                         double step)
{
    // Whole units, cut towards zero; kept in a double so that no distance overflows.
    double best = 100000;
    CGuideLine* nearest = nullptr;
    for (const auto& guide : guides) {
        if (guide->GetOrientation() != orientation) continue;
        for (const int coordinate : coordinates) {
            // With step 5, a guide at 102.7 and a coordinate of 97, the difference -5.7 is cut to
            // 5 and still counts as within the step.
            const double distance = std::fabs(std::trunc(coordinate - guide->GetPos()));
            if (distance <= step && distance < best) {
                best = distance;
                nearest = guide.get();
            }
        }
    }
    return nearest;
}

} // namespace

// Each step is at least 4: a setting of 2.5 gives 4, a setting of 10 stays 10. The nearest-guide
// queries use the plain settings instead.
void CCorvaneDoc::GetGridSteps(double& x, double& y) const
{
    constexpr double kFinest = 4.0;
    x = Settings().guides.gridStepX > kFinest ? Settings().guides.gridStepX : kFinest;
    y = Settings().guides.gridStepY > kFinest ? Settings().guides.gridStepY : kFinest;
}

CGuideLine* CCorvaneDoc::NearestHorzGuideToRect(const CRect& rect) const
{
    if (!IsSnapToGuides()) return nullptr;
    return NearestGuide(m_state.guides, GuideOrientation::Horizontal, {rect.top, rect.bottom}, Settings().guides.gridStepY);
}

CGuideLine* CCorvaneDoc::NearestVertGuideToRect(const CRect& rect) const
{
    if (!IsSnapToGuides()) return nullptr;
    return NearestGuide(m_state.guides, GuideOrientation::Vertical, {rect.left, rect.right}, Settings().guides.gridStepX);
}

CGuideLine* CCorvaneDoc::NearestVertGuideToX(CPoint point) const
{
    if (!IsSnapToGuides()) return nullptr;
    return NearestGuide(m_state.guides, GuideOrientation::Vertical, {point.x}, Settings().guides.gridStepX);
}

CGuideLine* CCorvaneDoc::NearestHorzGuideToY(CPoint point) const
{
    if (!IsSnapToGuides()) return nullptr;
    return NearestGuide(m_state.guides, GuideOrientation::Horizontal, {point.y}, Settings().guides.gridStepY);
}
