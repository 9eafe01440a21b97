// Placeholders until text layout and text drawing exist: nothing is laid out or drawn yet.

#include "objects/draw_rect.h"

bool CDrawRect::LayoutText() { return true; }

void CDrawRect::DrawText(CDC& /*dc*/, bool /*printing*/, bool /*draw*/) {}
