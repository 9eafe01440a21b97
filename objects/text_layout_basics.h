#pragma once

// Building blocks of text-object layout. Texts are walked by character, a surrogate pair being
// one character, so that a character outside the BMP is never split between two lines or
// measured by halves.

#include <QString>

#include <vector>

class CDC;

// A layout holds at most this many lines.
constexpr int kMaxLayoutLines = 9999;

// The offsets at which the characters of the text begin, followed by the text's length.
std::vector<qsizetype> CharacterStarts(const QString& text);
int CharacterCount(const QString& text);

// The lines between the CR LF pairs of the text, at most kMaxLayoutLines of them: the text of
// any later lines joins the last.
std::vector<QString> SplitLayoutLines(const QString& text);

// The width the device context's DrawText measures for the text (DT_CALCRECT | DT_NOPREFIX).
int CalcTextWidth(CDC& dc, const QString& text);

// A 64-bit length brought into the range of the rectangles that hold it.
int SaturateToInt(qint64 value);
