#pragma once

// Objects with handles of their own beyond the eight size handles (table-object and bulk-text
// dividers) mark only the size handles when selected.

class CDC;
class CDrawObj;

// For states 1 and 2: a 6 x 6 square centred on each of handles 1 to 8, in client pixels.
void DrawSizeHandleMarks(CDrawObj& object, CDC& dc, int state);
