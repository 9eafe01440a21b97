#include "foundation/dash_walk.h"

#include "foundation/round.h"

#include <cmath>
#include <vector>

namespace {

void AppendPoint(std::vector<CPoint>& run, CPoint point)
{
    // A boundary that lands on a vertex would otherwise enter the run twice.
    if (run.empty() || run.back() != point)
        run.push_back(point);
}

}  // namespace

void WalkDashes(std::span<const CPoint> path, int dashLength, int gapLength, const DashVisitor& visitDash)
{
    const int n = static_cast<int>(path.size());
    if (n < 2 || dashLength < 1 || gapLength < 1)
        return;
    const int segments = n == 2 ? 1 : n;

    // Room for a dash longer than the whole closed path: its start, every vertex and the first
    // point again.
    std::vector<CPoint> run;
    run.reserve(path.size() + 1);
    run.push_back(path[0]);
    bool inDash = true;
    double remaining = dashLength;

    for (int k = 1; k <= segments; ++k) {
        const CPoint start = path[k - 1];
        const CPoint end = path[k % n];
        const double dx = end.x - start.x;
        const double dy = end.y - start.y;
        const double length = std::hypot(dx, dy);
        const double ux = length > 0 ? dx / length : 0;
        const double uy = length > 0 ? dy / length : 0;
        CPoint position = start;
        for (;;) {
            // Measured along the segment, so that a boundary rounded past the vertex leaves
            // nothing of the segment rather than a stretch back to it.
            const double toVertex = std::max(0.0, (end.x - position.x) * ux + (end.y - position.y) * uy);
            if (remaining > toVertex) {
                remaining -= toVertex;
                break;
            }
            const CPoint boundary{Round(position.x + remaining * ux), Round(position.y + remaining * uy)};
            if (inDash) {
                AppendPoint(run, boundary);
                if (run.size() >= 2)
                    visitDash(run, k);
                run.clear();
                remaining = gapLength;
            } else {
                run.assign(1, boundary);
                remaining = dashLength;
            }
            inDash = !inDash;
            position = boundary;
        }
        if (inDash)
            AppendPoint(run, end);
        else
            run.assign(1, end);
    }
}
