/*
 * Draws the marks used while editing: a small box on each handle for states 1 and 2, and a dotted
 * outline of the normalized position.
 */
#include "objects/draw_obj.h"

#include "platform/cdc.h"

void CDrawObj::DrawTracker(CDC& dc, int state)
{
    if (state != 1 && state != 2) return;
    const int count = GetHandleCount();
    for (int handle = 1; handle <= count; ++handle) {
        const CPoint point = GetHandle(handle);
        dc.Rectangle(point.x - 3, point.y - 3, point.x + 3, point.y + 3);
    }
}

void CDrawObj::DrawDragOutline(CDC& dc)
{
    const CRect rect = GetNormalizedPosition();
    const CPoint corners[] = {{rect.left, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}};
    CPen pen(PS_DOT, 0, RGB(0, 0, 0));
    const int oldRop = dc.SetROP2(R2_XORPEN);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.Polygon(corners, 4);
    // The local pen has to leave the dc before it is destroyed at the end of the function.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetROP2(oldRop);
}
