/*
 * Draws a small rectangle reaching three pixels each way from each size handle, and nothing for
 * other states.
 */
#include "objects/size_handle_marks.h"

#include "objects/draw_obj.h"
#include "platform/cdc.h"

void DrawSizeHandleMarks(CDrawObj& object, CDC& dc, int state)
{
    if (state != 1 && state != 2) return;
    for (int handle = 1; handle <= 8; ++handle) {
        const CPoint point = object.GetHandle(handle);
        dc.Rectangle(point.x - 3, point.y - 3, point.x + 3, point.y + 3);
    }
}
