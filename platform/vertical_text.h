#pragma once

// Writing in columns with faces whose name begins with an at sign. The device context turns the
// whole line a quarter clockwise (the font's escapement); within the line the characters that
// Japanese text sets upright (the double-byte characters of code page 932, and the ideographs
// the code page lacks) are turned back so that they stand, and take the font's vertical forms
// (the OpenType "vert" substitution: the corner-placed "、" and "。", the vertical "ー",
// brackets that open downwards). Half-width characters lie on their side with the line.

#include <QRectF>

class QFont;
class QPainter;

// Draws the character standing upright in its cell, given in the line's coordinates (the line
// runs along +x, the cell's top edge at cell.top(), its baseline at `ascent` below it). Returns
// false, drawing nothing, for a character that lies on its side with the line.
bool DrawUprightInColumn(QPainter& painter, const QFont& font, char32_t character, const QRectF& cell, double ascent);
