#pragma once

// Object texts are UTF-16 and the device context draws UTF-16 as it is, so text drawing and
// measuring pass straight through to its DrawText: count -1 takes the whole text, the result is
// DrawText's.

#include <QString>

class CDC;
struct CRect;

int DrawTextWide(CDC& dc, const QString& text, int count, CRect* rect, unsigned format);
