#pragma once

// Finds the boxes of a scanned form: rectangles bounded by ruling lines. Each box is reported
// through the middles of its four lines, so a thick line does not move it; the text and specks
// inside a box, and gaps of a few pixels in its lines, do not split it, and its lines may be
// slanted, as on a page that went through the scanner a little turned.

#include "platform/geometry.h"
#include "platform/global_block.h"

#include <QImage>

#include <vector>

// The most boxes one search reports.
constexpr int kMostRecognizedRects = 2000;

// The boxes of the picture in its own pixels, at most kMostRecognizedRects.
std::vector<CRect> FindRuledBoxes(const QImage& picture);

// The boxes inside `area` of the packed bitmap (an empty area, as all zeros, is the whole
// picture), written to `rects` in whole-picture pixels; returns how many. `rects` holds at least
// kMostRecognizedRects entries. A bitmap that cannot be read, or an area off the picture, has none.
int BmptoMem(const GlobalBlock& dib, CRect* rects, CRect area);
