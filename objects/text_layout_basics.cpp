/*
 * Splits texts into characters and lines and measures their width, keeping no state of its own.
 */
#include "objects/text_layout_basics.h"

#include "foundation/draw_text_wide.h"
#include "foundation/text_lines.h"
#include "platform/cdc.h"
#include "platform/font_resolver.h"

#include <algorithm>
#include <limits>

// A letter followed by a surrogate pair gives 0, 1, 3, so neighbouring entries bound one character
// and an empty text gives just 0.
std::vector<qsizetype> CharacterStarts(const QString& text)
{
    std::vector<qsizetype> starts;
    starts.reserve(text.size() + 1);
    ForEachCodePoint(text, [&](char32_t, qsizetype at, int) { starts.push_back(at); });
    starts.push_back(text.size());
    return starts;
}

int CharacterCount(const QString& text)
{
    int count = 0;
    ForEachCodePoint(text, [&](char32_t, qsizetype, int) { ++count; });
    return count;
}

std::vector<QString> SplitLayoutLines(const QString& text)
{
    // The vector's size tells SplitTextLines how many lines it may fill.
    std::vector<QString> lines(std::min(CountTextLines(text), kMaxLayoutLines));
    SplitTextLines(lines, text);
    return lines;
}

int CalcTextWidth(CDC& dc, const QString& text)
{
    // Columns measure every character alone: a text of one line is its own width.
    if (!text.contains(u'\r') && !text.contains(u'\n')) return dc.GetTextExtent(text).cx;
    // DT_CALCRECT makes the call fill this rectangle instead of drawing, and DT_NOPREFIX has an
    // ampersand measured as an ordinary character.
    CRect measured(0, 0, 0, 0);
    DrawTextWide(dc, text, -1, &measured, DT_CALCRECT | DT_NOPREFIX);
    return measured.Width();
}

int SaturateToInt(qint64 value)
{
    // The clamp works in 64 bits before the cast, so 3000000000 becomes 2147483647 instead of
    // wrapping.
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
