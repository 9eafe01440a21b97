#pragma once

// The guide tool (id 8): selects guide lines by clicking or with a rubber band and drags the
// selected guides. A single guide dropped over its own ruler (above the view for a horizontal
// guide, left of it for a vertical one) is deleted while the rulers are shown.

#include "objects/obj_tool.h"

class CGuideTool : public CObjTool {
public:
    CGuideTool();

    void OnLButtonDown(CCorvaneView* view, unsigned flags, CPoint point, bool capture) override;
    void OnLButtonUp(CCorvaneView* view, unsigned flags, CPoint point) override;
    void OnMouseMove(CCorvaneView* view, unsigned flags, CPoint point) override;
};
