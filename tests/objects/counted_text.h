#pragma once

#include "objects/draw_rect.h"

// A text object that counts its layouts instead of laying out.
class CountedText : public CDrawRect {
public:
    using CDrawRect::CDrawRect;
    bool LayoutText() override
    {
        ++layouts;
        return true;
    }
    int layouts = 0;
};
