#pragma once

// The creation tools (ids 1..7): a press makes an object of kind id - 1 over an empty rectangle
// at the press point and drags its first handle; the selection tool carries out the rest of the
// drag. A click (under 9 pixels of travel each way) discards the object again.

#include "objects/obj_tool.h"

class CCreateTool : public CObjTool {
public:
    explicit CCreateTool(int toolId);

    void OnLButtonDown(CCorvaneView* view, unsigned flags, CPoint point, bool capture) override;
    void OnLButtonUp(CCorvaneView* view, unsigned flags, CPoint point) override;
    void OnMouseMove(CCorvaneView* view, unsigned flags, CPoint point) override;

    // The object kind the tool creates.
    int GetObjectKind() const { return GetToolId() - 1; }
};
