#pragma once

// Cutting a path into dashes and gaps, the walk behind the dashed outlines.

#include "platform/geometry.h"

#include <functional>
#include <span>

// Called once for every finished dash with the dash's centre line (its start, the vertices it
// turns at and its end) and the number k of the segment it ends on (segment k runs from path
// point k - 1 to path point k mod n), so that point i of the run belongs to path point
// (k - run size + 1 + i) mod n.
using DashVisitor = std::function<void(std::span<const CPoint> run, int endSegment)>;

// Walks the path, closed unless it has exactly two points, from its first point: a dash of
// `dashLength`, a gap of `gapLength`, and so on, measured across vertices. Each boundary is
// rounded to whole pixels and the next piece is measured from there. A dash still unfinished
// where the path ends is dropped. Both lengths must be at least 1.
// With `visible`, dashes that lie wholly outside it may be left unvisited: the walk passes the
// parts of segments outside it by arithmetic, so a path far larger than the area costs no more
// than one within it, and the pattern inside stays where the full walk puts it.
void WalkDashes(std::span<const CPoint> path, int dashLength, int gapLength, const DashVisitor& visitDash,
                const CRect* visible = nullptr);
