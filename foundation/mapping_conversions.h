#pragma once

// Conversions between logical and device coordinates in place, each coordinate rounded half away
// from zero with the product formed before the division, so that points and rectangles land on
// the same pixels as the drawing does at any zoom.

#include "platform/geometry.h"

class CDC;

void LPtoDPRect(const CDC& dc, CRect& rect);
void LPtoDPPoints(const CDC& dc, CPoint* points, int count);
void DPtoLPRect(const CDC& dc, CRect& rect);
void DPtoLPPoints(const CDC& dc, CPoint* points, int count);
