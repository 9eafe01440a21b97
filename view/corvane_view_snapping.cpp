#include "view/corvane_view.h"

// The grid and guide snapping is not built yet: every point stays where the mouse put it.

CPoint CCorvaneView::SnapPoint(CPoint point) const
{
    return point;
}

CPoint CCorvaneView::SnapRect(CPoint point, CSize /*offset*/) const
{
    return point;
}

CPoint CCorvaneView::SnapResizeRect(CPoint point, CSize /*offset*/, int /*handle*/) const
{
    return point;
}
