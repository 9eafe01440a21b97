#pragma once

// The divider handles of table objects and bulk-text grids: thin strips along a divider line, and
// moves that change only the object's inside.

#include "platform/geometry.h"

#include <functional>

class CCorvaneView;
class CDC;
class CDrawObj;

// The handle area of a divider line given in document units: the line in client pixels of the
// view (or of the document's form view), one pixel wider on each side across the line.
CRect DividerHandleRect(const CDrawObj& object, CRect line, bool horizontal, CCorvaneView* view);

// Repaints the object's area before and after the change, through the view when one is given;
// the first move of a drag leaves the old area to the view, as CDrawObj::MoveTo does.
void MoveDivider(CDrawObj& object, CCorvaneView* view, const std::function<void()>& change);

// The feedback of a divider drag: a dotted black line drawn by exclusive or, so that drawing it
// twice restores the picture.
void DrawDividerOutline(CDC& dc, CPoint from, CPoint to);
