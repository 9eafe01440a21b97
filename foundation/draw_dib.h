#pragma once

// Drawing a packed DIB into a device context, plainly or with one colour left out.

#include "platform/colorref.h"
#include "platform/geometry.h"
#include "platform/global_block.h"

class CDC;
class CPalette;

// Draws the part `source` of the picture (in picture pixels, top row 0) into `destination`
// (logical units), stretched when the sizes differ and mirrored along an axis on which
// `destination` runs the other way. The palette, when given, is selected as a background
// palette for the transfer. Returns the number of scan lines drawn, 0 when nothing was drawn.
int DrawDib(CDC& dc, const CRect& destination, const GlobalBlock* dib, const CRect& source, CPalette* palette);

// As DrawDib into `destination` taken left to right and top to bottom, leaving out the pixels
// of the transparent colour. False when nothing could be drawn.
bool DrawDibTransparent(CDC& dc, const CRect& destination, const GlobalBlock* dib, const CRect& source, CPalette* palette,
                        COLORREF transparent);
