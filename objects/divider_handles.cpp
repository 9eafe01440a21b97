/*
 * Supports dragging of dividers: a catch distance, the strip round a divider in client pixels, a
 * repaint wrapped round a change, and the line that follows the drag.
 */
#include "objects/divider_handles.h"

#include "app/corvane_doc.h"
#include "objects/draw_obj.h"
#include "platform/cdc.h"
#include "view/corvane_view.h"

#include <QApplication>

#include <algorithm>

int DividerHitDistance()
{
    // Integer halves: a start distance of 10 gives 5, while one of 3 gives 1, which the floor
    // lifts to 2.
    return std::max(2, QApplication::startDragDistance() / 2);
}

CRect DividerHandleRect(const CDrawObj& object, CRect line, bool horizontal, CCorvaneView* view, int reach)
{
    if (!view && object.m_pDocument) view = object.m_pDocument->GetFormView();
    if (view) view->DocToClientRect(line);
    if (horizontal) line.InflateRect(0, reach);
    else line.InflateRect(reach, 0);
    return line;
}

void MoveDivider(CDrawObj& object, CCorvaneView* view, const std::function<void()>& change)
{
    const auto invalidate = [&object, view] {
        if (view) view->InvalObj(&object);
        else object.Invalidate();
    };
    // The flag holds back one old-area repaint only: it is set again here, so the next move
    // repaints both areas.
    if (object.m_bInvalidateOldArea) invalidate();
    else object.m_bInvalidateOldArea = true;
    change();
    invalidate();
}

void DrawDividerOutline(CDC& dc, CPoint from, CPoint to)
{
    CPen pen(PS_DOT, 0, RGB(0, 0, 0));
    const int oldRop = dc.SetROP2(R2_XORPEN);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(from);
    dc.LineTo(to);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetROP2(oldRop);
}
