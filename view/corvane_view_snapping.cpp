/*
 * Pulls the mouse point to grid lines and guides while an object is drawn, moved or resized. Each
 * entry point treats x and y separately: it works out one correction to the grid and one to a
 * guide, picks between them, and adds the result to the point. An axis that does not snap stays at
 * the tool's last point, so a dragged edge waits and then jumps to the next line. If neither kind
 * of snapping is on, the point comes back unchanged. All the arithmetic is in document
 * coordinates.
 */
#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "objects/draw_obj.h"
#include "objects/guide_line.h"
#include "objects/obj_tool.h"

#include <cmath>
#include <cstdlib>

namespace {

// Below this many screen pixels between grid lines the grid is too dense to snap to.
constexpr double kLeastScreenStep = 4.0;
constexpr int kLastHandle = 8;
// Dragging this handle snaps like a move of the whole rectangle, not like a resize.
constexpr int kSpecialHandle = 9;

// The correction that takes v to the nearest grid line of step g; halves go up, and both steps
// truncate toward zero, so that -14 goes to 0 rather than -10.
int GridCorrection(int v, double g)
{
    // With a step of 10, 14 goes to 10 (correction -4) and 15 to 20 (correction +5). The outer
    // truncation returns a whole coordinate for fractional steps: with 2.5, 8 belongs to the line
    // at 7.5 and lands on 7.
    return static_cast<int>(std::trunc(std::trunc((v + g / 2) / g) * g)) - v;
}

// The default value means that the axis does not snap. `guideFound` tells a real guide from the
// zero correction that stands for having none near, which is valid too.
struct Correction {
    int offset = 0;
    bool valid = false;
    bool guideFound = false;
};

// One axis of a move or resize: the grid correction counts only when it goes the way of the
// movement (or the grid is too dense, when it is 0).
Correction GridCorrectionAlong(int movement, int v, double step, double zoom)
{
    if (movement == 0) return {};
    // A valid correction of 0 lets the axis follow the mouse freely; a step of 5 at a zoom of 0.5
    // is 2.5 pixels and ends up here.
    if (step * zoom < kLeastScreenStep) return {0, true};
    const int correction = GridCorrection(v, step);
    // Moving right with a step of 10, a corner at 14 would need -4, against the movement, and does
    // not count; at 15 the correction is +5 and it does. This keeps a drag from being pulled
    // backwards.
    return {correction, movement * correction > 0};
}

// One axis of a move or resize to the guide at `guide` (null: none near), measured as `offset`.
Correction GuideCorrectionAlong(int movement, const CGuideLine* guide, int offset)
{
    if (movement == 0) return {};
    // With only guides switched on, this lets an axis with no guide near move freely instead of
    // sticking.
    if (!guide) return {0, true, false};
    return {offset, movement * offset > 0, true};
}

// Whether the axis snaps, and by how much, when a selection is moved or resized.
bool CombineForDrag(const Correction& grid, const Correction& guide, bool snapToGrid, int& offset)
{
    if (grid.valid) {
        offset = grid.offset;
        // The guide wins only when it is strictly nearer: grid +5 and guide +3 give +3, while a
        // tie stays with the grid.
        if (guide.valid && guide.guideFound && std::abs(grid.offset) > std::abs(guide.offset)) offset = guide.offset;
        return true;
    }
    if (!guide.valid) return false;
    // While the grid is on, the placeholder for a missing guide must not release an axis that the
    // grid holds back. A real guide in the direction of movement may still pull it.
    if (snapToGrid && !guide.guideFound) return false;
    offset = guide.offset;
    return true;
}

// Each axis is decided on its own: if only x snaps, the result has the corrected x and the last
// point's y.
CPoint ResultOf(CPoint point, CPoint last, bool snapX, bool snapY, int offsetX, int offsetY)
{
    if (!snapX && !snapY) return last;
    return {snapX ? point.x + offsetX : last.x, snapY ? point.y + offsetY : last.y};
}

} // namespace

// Drawing a new object and dragging an existing one keep different reference points in the tool
// state. Both are converted from client to document coordinates.
CPoint CCorvaneView::LastToolPoint(bool creating) const
{
    const ToolDragState& drag = CObjTool::GetDragState();
    CPoint last = creating ? drag.lastPoint : drag.previousPoint;
    ClientToDoc(last);
    return last;
}

CPoint CCorvaneView::SnapPoint(CPoint point) const
{
    const CCorvaneDoc* doc = GetDocument();
    if (!doc->IsSnapToGrid() && !doc->IsSnapToGuides()) return point;
    double stepX = 0;
    double stepY = 0;
    doc->GetGridSteps(stepX, stepY);
    const double zoom = GetZoom();

    // Unlike in a drag, the direction of movement plays no part here: a correction either way
    // counts as long as it is not 0.
    auto axis = [&](int v, double step, const CGuideLine* guide, int& offset) {
        Correction grid;
        if (doc->IsSnapToGrid()) {
            if (step * zoom < kLeastScreenStep) {
                grid = {0, true};
            } else {
                const int correction = GridCorrection(v, step);
                grid = {correction, correction != 0};
            }
        }
        Correction toGuide;
        if (guide) {
            const int correction = Round(guide->GetPos() - v);
            toGuide = {correction, correction != 0, true};
        }
        if (grid.valid) {
            offset = grid.offset;
            // As in CombineForDrag, the guide replaces the grid line only when it is strictly
            // nearer.
            if (toGuide.valid && std::abs(grid.offset) > std::abs(toGuide.offset)) offset = toGuide.offset;
            return true;
        }
        offset = toGuide.offset;
        return toGuide.valid;
    };
    int offsetX = 0;
    int offsetY = 0;
    const bool snapX = axis(point.x, stepX, doc->NearestVertGuideToX(point), offsetX);
    const bool snapY = axis(point.y, stepY, doc->NearestHorzGuideToY(point), offsetY);
    return ResultOf(point, LastToolPoint(true), snapX, snapY, offsetX, offsetY);
}

CPoint CCorvaneView::SnapRect(CPoint point, CSize offset) const
{
    const CCorvaneDoc* doc = GetDocument();
    if ((!doc->IsSnapToGrid() && !doc->IsSnapToGuides()) || m_selection.empty()) return point;
    // The first selected object stands for the whole selection; the others follow by the same
    // amount.
    const CRect rect = m_selection.front()->GetNormalizedPosition();

    Correction gridX, gridY;
    if (doc->IsSnapToGrid()) {
        double stepX = 0;
        double stepY = 0;
        doc->GetGridSteps(stepX, stepY);
        const int direction = doc->GetSnapDirection();
        // Direction 0 snaps the top left corner, 1 the top right, 2 the bottom left and 3 the
        // bottom right.
        const CPoint corner(direction % 2 == 0 ? rect.left : rect.right, direction < 2 ? rect.top : rect.bottom);
        // Tests where the corner would land: a corner at 37 moved by 9 reaches 46, and with a step
        // of 10 the correction is +4. Adding that to the mouse point puts the corner on 50.
        gridX = GridCorrectionAlong(offset.cx, corner.x + offset.cx, stepX, GetZoom());
        gridY = GridCorrectionAlong(offset.cy, corner.y + offset.cy, stepY, GetZoom());
    }
    Correction guideX, guideY;
    if (doc->IsSnapToGuides()) {
        const CRect moved = rect + CPoint(offset.cx, offset.cy);
        // To the guide from whichever edge lies nearer to it.
        auto nearerEdge = [](const CGuideLine* guide, int first, int second) {
            if (!guide) return 0;
            const double pos = guide->GetPos();
            // With a guide at 100 and edges at 70 and 104, the second edge is nearer and the
            // result is -4. On a tie the first edge, top or left, is used.
            return Round(std::abs(pos - first) <= std::abs(pos - second) ? pos - first : pos - second);
        };
        // Guides are looked up only for an axis that moves; a null guide on an unmoved axis does
        // no harm, as GuideCorrectionAlong rejects zero movement first.
        const CGuideLine* horz = offset.cy ? doc->NearestHorzGuideToRect(moved) : nullptr;
        const CGuideLine* vert = offset.cx ? doc->NearestVertGuideToRect(moved) : nullptr;
        guideY = GuideCorrectionAlong(offset.cy, horz, nearerEdge(horz, moved.top, moved.bottom));
        guideX = GuideCorrectionAlong(offset.cx, vert, nearerEdge(vert, moved.left, moved.right));
    }
    int offsetX = 0;
    int offsetY = 0;
    const bool snapX = CombineForDrag(gridX, guideX, doc->IsSnapToGrid(), offsetX);
    const bool snapY = CombineForDrag(gridY, guideY, doc->IsSnapToGrid(), offsetY);
    return ResultOf(point, LastToolPoint(false), snapX, snapY, offsetX, offsetY);
}

CPoint CCorvaneView::SnapResizeRect(CPoint point, CSize offset, int handle) const
{
    const CCorvaneDoc* doc = GetDocument();
    if ((!doc->IsSnapToGrid() && !doc->IsSnapToGuides()) || m_selection.empty() || handle < 1 || handle > kSpecialHandle)
        return point;
    if (handle == kSpecialHandle) return SnapRect(point, offset);

    Correction gridX, gridY;
    if (doc->IsSnapToGrid()) {
        double stepX = 0;
        double stepY = 0;
        doc->GetGridSteps(stepX, stepY);
        CPoint corner = m_selection.front()->GetHandle(handle);
        // The handle comes in client coordinates, while the offset and grid steps are in document
        // units.
        ClientToDoc(corner);
        gridX = GridCorrectionAlong(offset.cx, corner.x + offset.cx, stepX, GetZoom());
        gridY = GridCorrectionAlong(offset.cy, corner.y + offset.cy, stepY, GetZoom());
    }
    Correction guideX, guideY;
    if (doc->IsSnapToGuides()) {
        const CGuideLine* horz = offset.cy ? doc->NearestHorzGuideToY(point) : nullptr;
        const CGuideLine* vert = offset.cx ? doc->NearestVertGuideToX(point) : nullptr;
        // Guides are measured from the mouse point itself, whereas the grid is measured from where
        // the dragged handle would land.
        guideY = GuideCorrectionAlong(offset.cy, horz, horz ? Round(horz->GetPos() - point.y) : 0);
        guideX = GuideCorrectionAlong(offset.cx, vert, vert ? Round(vert->GetPos() - point.x) : 0);
    }
    int offsetX = 0;
    int offsetY = 0;
    const bool snapX = CombineForDrag(gridX, guideX, doc->IsSnapToGrid(), offsetX);
    const bool snapY = CombineForDrag(gridY, guideY, doc->IsSnapToGrid(), offsetY);
    return ResultOf(point, LastToolPoint(false), snapX, snapY, offsetX, offsetY);
}
