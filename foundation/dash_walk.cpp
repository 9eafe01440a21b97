#include "foundation/dash_walk.h"

#include "foundation/round.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

void AppendPoint(std::vector<CPoint>& run, CPoint point)
{
    // A boundary that lands on a vertex would otherwise enter the run twice.
    if (run.empty() || run.back() != point)
        run.push_back(point);
}

// Where a segment from `start` along the unit direction meets the rectangle, as distances from
// the start within [0, length]; none when it passes by.
std::optional<std::pair<double, double>> VisibleStretch(CPoint start, double ux, double uy, double length, const CRect& area)
{
    double enter = 0;
    double leave = length;
    const auto clip = [&](double from, double direction, double low, double high) {
        if (direction == 0)
            return from >= low && from <= high;
        double t0 = (low - from) / direction;
        double t1 = (high - from) / direction;
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        return enter <= leave;
    };
    if (!clip(start.x, ux, area.left, area.right) || !clip(start.y, uy, area.top, area.bottom))
        return std::nullopt;
    return std::pair(enter, leave);
}

// Moves the pattern on by `distance` without visiting anything.
void AdvancePattern(double distance, bool& inDash, double& remaining, int dashLength, int gapLength)
{
    if (distance < remaining) {
        remaining -= distance;
        return;
    }
    distance = std::fmod(distance - remaining, double(dashLength) + gapLength);
    inDash = !inDash;
    remaining = inDash ? dashLength : gapLength;
    while (distance >= remaining) {
        distance -= remaining;
        inDash = !inDash;
        remaining = inDash ? dashLength : gapLength;
    }
    remaining -= distance;
}

}  // namespace

void WalkDashes(std::span<const CPoint> path, int dashLength, int gapLength, const DashVisitor& visitDash, const CRect* visible)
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
        // Outside the visible stretch, with a whole pattern's margin, the walk only counts.
        const double period = double(dashLength) + gapLength;
        double skipUntil = 0;
        double stopAfter = length;
        if (visible) {
            const std::optional<std::pair<double, double>> stretch = VisibleStretch(start, ux, uy, length, *visible);
            skipUntil = stretch ? stretch->first - period : length;
            stopAfter = stretch ? stretch->second + period : length;
        }
        if (skipUntil > 0) {
            AdvancePattern(skipUntil, inDash, remaining, dashLength, gapLength);
            position = skipUntil >= length ? end : CPoint{Round(start.x + skipUntil * ux), Round(start.y + skipUntil * uy)};
            run.assign(1, position);
        }
        for (;;) {
            const double walked = (position.x - start.x) * ux + (position.y - start.y) * uy;
            if (walked > stopAfter) {
                AdvancePattern(std::max(0.0, length - walked), inDash, remaining, dashLength, gapLength);
                run.assign(1, end);
                break;
            }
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
