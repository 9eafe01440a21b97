// Drawing a text object's laid-out lines, character by character, on screen and on paper.

#include "objects/draw_rect.h"

#include "foundation/draw_text_wide.h"
#include "foundation/round.h"
#include "objects/text_layout_basics.h"
#include "platform/font_resolver.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

// The offset that alignment 0 (start), 1 (centre) or 2 (end) gives a block within `room`.
qint64 AlignmentOffset(int alignment, qint64 room)
{
    if (alignment == 1) return room / 2;
    if (alignment == 2) return room;
    return 0;
}

// A printer page may be stretched more in y than in x. The device context keeps the glyphs'
// shape and follows the y scale, so the text would come out wider than it was laid out; a
// font made smaller by the ratio of the scales keeps each character's advance as laid out.
int PrintedFontHeight(const CDC& dc, int height)
{
    const CSize window = dc.GetWindowExt();
    const CSize viewport = dc.GetViewportExt();
    if (window.cx == 0 || window.cy == 0) return height;
    const double scaleX = std::abs(static_cast<double>(viewport.cx) / window.cx);
    const double scaleY = std::abs(static_cast<double>(viewport.cy) / window.cy);
    if (scaleX >= scaleY) return height;
    return std::max(1, Round(height * scaleX / scaleY));
}

} // namespace

CRect CDrawRect::RotateRectForVertical(const CRect& rect) const
{
    if (!m_bVertical) return rect;
    return CRect(rect.right, rect.top, rect.right + rect.Height(), rect.top + rect.Width());
}

CRect CDrawRect::GetAlignedTextRect() const
{
    CRect rect = GetNormalizedPosition();
    const qint64 lines = m_arrLines.GetSize();
    const qint64 total = lines * m_logFont.lfHeight + (lines - 1) * m_nLinePitchExtra;
    if (!m_bVertical) {
        if (total < rect.Height()) rect.top = SaturateToInt(rect.top + AlignmentOffset(m_nVertAlign, rect.Height() - total));
    } else if (total < rect.Width()) {
        // Columns run from the right edge; alignment moves the block's right edge.
        if (m_nHorzAlign == 0) rect.right = SaturateToInt(rect.left + total);
        else if (m_nHorzAlign == 1) rect.right -= SaturateToInt((rect.Width() - total) / 2);
    }
    return rect;
}

void CDrawRect::DrawText(CDC& dc, bool printing, bool draw)
{
    if (!draw) return;
    LOGFONT drawn = m_logFont;
    drawn.lfEscapement = m_bVertical ? -900 : 0;
    if (printing) drawn.lfHeight = PrintedFontHeight(dc, drawn.lfHeight);
    const ScopedFont font(dc, drawn);

    // Lines keep the pitch of the layout, whatever height the printed font has.
    const int pitch = SaturateToInt(static_cast<qint64>(m_logFont.lfHeight) + m_nLinePitchExtra);
    CRect block = GetAlignedTextRect();
    const CRect position = GetNormalizedPosition();
    std::vector<int> widths;
    for (int i = 0; i < m_arrLines.GetSize(); ++i) {
        const QString line = m_arrLines.GetAt(i);
        CRect rect = block;
        // A row's characters are measured once: their sum aligns the row, and each one is its cell.
        qint64 characterSum = 0;
        int length = 0;
        if (!m_bVertical) {
            dc.GetCharacterWidths(line, &widths);
            length = static_cast<int>(widths.size());
            characterSum = std::accumulate(widths.begin(), widths.end(), qint64(0));
        } else {
            length = CharacterCount(line);
            characterSum = dc.GetCharacterWidthSum(line);
        }
        // A spacing more negative than the characters are wide leaves no width to align by.
        const qint64 width = std::max<qint64>(
            0, WithItalicOverhang(characterSum) + (length > 1 ? static_cast<qint64>(length - 1) * m_nCharSpacing : 0));
        if (!m_bVertical) {
            if (width < position.Width()) rect.left = SaturateToInt(rect.left + AlignmentOffset(m_nHorzAlign, position.Width() - width));
            rect.right = position.right;
            rect.bottom = position.bottom;
            DrawCharacterRow(dc, line, widths, rect);
            block.top = SaturateToInt(static_cast<qint64>(block.top) + pitch);
        } else {
            if (width < position.Height()) rect.top = SaturateToInt(rect.top + AlignmentOffset(m_nVertAlign, position.Height() - width));
            DrawCharacterColumn(dc, line, rect);
            block.right = SaturateToInt(static_cast<qint64>(block.right) - pitch);
        }
    }
}

void CDrawRect::DrawCharacterRow(CDC& dc, const QString& line, std::vector<int>& widths, CRect rect)
{
    // The characters' widths become their cells' left edges in place.
    for (int& cell : widths) {
        const qint64 advance = std::min(cell, m_logFont.lfHeight) + static_cast<qint64>(m_nCharSpacing);
        cell = rect.left;
        rect.left = SaturateToInt(std::min<qint64>(rect.left + advance, rect.right));
    }
    dc.DrawCharacterCells(line, widths, rect.top, rect.right, rect.bottom);
}

void CDrawRect::DrawCharacterColumn(CDC& dc, const QString& line, CRect rect)
{
    const int columnRight = rect.right;
    const int objectTop = GetNormalizedPosition().top;
    bool leftObject = false;
    ForEachCodePoint(line, [&](char32_t, qsizetype at, int units) {
        if (leftObject) return;
        const QString character = line.mid(at, units);
        const int width = CalcTextWidth(dc, character);
        // Turned a quarter clockwise, the character's cell hangs to the left of the point where
        // right alignment starts it: the column's right edge.
        rect.right = SaturateToInt(static_cast<qint64>(columnRight) + width);
        DrawTextWide(dc, character, -1, &rect, DT_RIGHT | DT_NOPREFIX);
        // A spacing more negative than the characters are high walks the column upwards; once it
        // is above the object nothing more of the line can be seen.
        const qint64 next = static_cast<qint64>(rect.top) + width + m_nCharSpacing;
        if (next < objectTop) {
            leftObject = true;
            return;
        }
        rect.top = static_cast<int>(std::min<qint64>(next, rect.bottom));
    });
}
