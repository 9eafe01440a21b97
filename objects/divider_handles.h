#pragma once

// The divider handles of table objects and bulk-text grids: thin strips along a divider line, and
// moves that change only the object's inside.

#include "platform/geometry.h"

#include <functional>

class CCorvaneView;
class CDC;
class CDrawObj;

// How far from a bulk-text grid's divider, in screen pixels at every zoom, a press still catches it: a few
// pixels, as the platform lets a drag start only after the mouse has travelled some.
int DividerHitDistance();

// The handle area of a divider line given in document units: the line in client pixels of the
// view (or of the document's form view), inflated across the line by `reach` pixels.
CRect DividerHandleRect(const CDrawObj& object, CRect line, bool horizontal, CCorvaneView* view, int reach = 1);

// Repaints the object's area before and after the change, through the view when one is given;
// the first move of a drag leaves the old area to the view, as CDrawObj::MoveTo does.
void MoveDivider(CDrawObj& object, CCorvaneView* view, const std::function<void()>& change);

// The feedback of a divider drag: a dotted black line drawn by exclusive or, so that drawing it
// twice restores the picture.
void DrawDividerOutline(CDC& dc, CPoint from, CPoint to);
