#pragma once

#include <QString>

#include <span>

// Object texts hold several lines separated by the pair CR LF; a CR or an LF on its own is an
// ordinary character.

// 1 plus the number of CR LF pairs.
int CountTextLines(const QString& text);

// Keeps the first (maximumLines - 1) line breaks and removes the later ones, so that the text of
// the later lines joins the last kept line.
void LimitTextLines(QString& text, int maximumLines);

// Writes the lines of the text, without their breaks, into consecutive elements of `lines` and
// returns their number (at least 1 when there is room for one). A text with more lines than
// `lines` holds has its surplus lines joined onto the last element, as LimitTextLines does.
int SplitTextLines(std::span<QString> lines, const QString& text);
