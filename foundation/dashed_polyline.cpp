/*
 * Turns a path into separate filled polygons, one for each dash. WalkDashes cuts the path into
 * centre lines, BuildThickPolyline gives each its outline, and the device context fills it with
 * the pen and brush selected for the whole walk. A Bézier chain is first flattened through the
 * device context's path and then goes the same way.
 */
#include "foundation/dashed_polyline.h"

#include "foundation/dash_walk.h"
#include "platform/cdc.h"

#include <cstdint>
#include <vector>

namespace {

void DrawSolid(CDC& dc, std::span<const CPoint> path, int penWidth, COLORREF color)
{
    CPen pen(PS_SOLID, penWidth, color);
    CPen* previousPen = dc.SelectObject(&pen);
    CGdiObject* previousBrush = dc.SelectStockObject(NULL_BRUSH);
    if (path.size() == 1) {
        dc.MoveTo(path[0]);
        dc.LineTo(path[0]);
    } else {
        std::vector<CPoint> points(path.begin(), path.end());
        // Polyline does not close a figure by itself, so the first point is repeated; two points
        // stay an open line.
        if (points.size() > 2)
            points.push_back(points.front());
        dc.Polyline(points.data(), static_cast<int>(points.size()));
    }
    // The pen is a local object and has to leave the device context before it is destroyed.
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
}

}  // namespace

void DrawDashedPolyline(CDC& dc, std::span<const CPoint> path, int penWidth, int dashLength, int gapLength, COLORREF color,
                        const PathDirections& directions)
{
    if (path.empty())
        return;
    if (path.size() == 1 || dashLength < 1 || gapLength < 1) {
        DrawSolid(dc, path, penWidth, color);
        return;
    }
    CPen edge(PS_SOLID, 1, color);
    CBrush fill(color);
    CPen* previousPen = dc.SelectObject(&edge);
    CBrush* previousBrush = dc.SelectObject(&fill);
    const bool withDirections = directions.Covers(path.size());
    const int n = static_cast<int>(path.size());
    std::vector<double> runX;
    std::vector<double> runY;
    // Dashes off the device are never seen; only the ones within a pen's reach of it are built.
    CRect visible;
    const int region = dc.GetClipBox(&visible);
    // With an empty or failed clip box no rectangle is passed on, and WalkDashes visits every
    // dash.
    const bool clipped = region == SIMPLEREGION || region == COMPLEXREGION;
    // A mapping with a reversed axis can give swapped edges, and inflating such a box would shrink
    // it.
    visible.NormalizeRect();
    // WalkDashes tests centre lines only, so a dash running just outside the box could still show
    // half its pen width inside.
    visible.InflateRect(penWidth + 2, penWidth + 2);
    WalkDashes(path, dashLength, gapLength, [&](std::span<const CPoint> run, int endSegment) {
        PathDirections runDirections;
        if (withDirections) {
            // The run's points belong to the path points endSegment - run size + 1 .. endSegment;
            // the last segment of a closed path ends on its first point.
            runX.clear();
            runY.clear();
            const int first = endSegment - static_cast<int>(run.size()) + 1;
            for (int i = 0; i < static_cast<int>(run.size()); ++i) {
                // With four path points, a run of three ending on segment 4 starts at point 2 and
                // takes the directions of points 2, 3 and 0.
                const int point = ((first + i) % n + n) % n;
                runX.push_back(directions.x[static_cast<std::size_t>(point)]);
                runY.push_back(directions.y[static_cast<std::size_t>(point)]);
            }
            runDirections = {runX, runY};
        }
        const std::vector<CPoint> outline = BuildThickPolyline(run, penWidth, runDirections);
        dc.Polygon(outline.data(), static_cast<int>(outline.size()));
    }, clipped ? &visible : nullptr);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
}

void DrawDashedBezier(CDC& dc, std::span<const CPoint> bezier, int penWidth, int dashLength, int gapLength, COLORREF color)
{
    dc.BeginPath();
    dc.PolyBezier(bezier.data(), static_cast<int>(bezier.size()));
    dc.EndPath();
    dc.FlattenPath();
    // A size of 0 asks only for the number of points; a failure gives -1, and then nothing is
    // drawn.
    const int flattened = dc.GetPath(nullptr, nullptr, 0);
    if (flattened > 0) {
        std::vector<CPoint> points(static_cast<std::size_t>(flattened));
        std::vector<std::uint8_t> kinds(static_cast<std::size_t>(flattened));
        dc.GetPath(points.data(), kinds.data(), flattened);
        DrawDashedPolyline(dc, points, penWidth, dashLength, gapLength, color);
    }
    // GetPath leaves the path in the device context, so it is discarded here.
    dc.AbortPath();
}
