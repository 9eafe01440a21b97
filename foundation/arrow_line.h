#pragma once

// Lines with arrow-like caps at their ends, as shape objects of the line kind draw them.

#include "platform/colorref.h"

#include <QPainterPath>
#include <QPointF>

#include <optional>

class CDC;

enum ArrowCapType {
    kCapNone = 0,
    kCapTriangle = 1,  // filled arrow head
    kCapChevron = 2,   // open arrow head
    kCapNotched = 3,   // filled arrow head with a notch at its back
    kCapDiamond = 4,
    kCapEllipse = 5,
};

// A cap placed at one end of a line, in the line's units.
struct ArrowCap {
    QPainterPath outline;
    bool filled = true;  // filled with the line's colour; otherwise stroked with the line's pen
                         // over a line end finished with a small triangle
    double inset = 0;    // how far the line stops short of its end under the cap
};

// The cap of `type` with its tip at `tip` on a line that comes from `from`. Cap shapes are laid
// out in cap units (pen width times the cap's scale) with the tip at the origin, x across the line
// and negative y back along it. None for kCapNone, for unknown types and for a line of no length.
std::optional<ArrowCap> MakeArrowCap(int type, QPointF tip, QPointF from, double unit);

// Draws the line from (x1, y1) to (x2, y2) in logical units with the start cap at its start and
// the end cap at its end, antialiased. The dash pattern is given in multiples of the pen width;
// a pattern with a length of 0 leaves the line solid. Nothing at all is drawn when either cap
// type is unknown.
void DrawArrowLine(CDC& dc, int startCap, int endCap, int x1, int y1, int x2, int y2, int penWidth, float dash, float gap,
                   COLORREF color, float startScale, float endScale);
