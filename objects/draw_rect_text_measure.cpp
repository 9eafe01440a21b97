// Measuring a text object's text and fitting its font height to the rectangle.

#include "objects/draw_rect.h"

#include "foundation/round.h"
#include "objects/text_layout_basics.h"
#include "platform/font_resolver.h"

#include <cstdlib>
#include <vector>

namespace {

// Automatic size searches no higher than this.
constexpr int kHighestFittedHeight = 999;

} // namespace

ScopedFont CDrawRect::SelectUprightFont(CDC& dc)
{
    m_logFont.lfEscapement = 0;
    return ScopedFont(dc, m_logFont);
}

CRect CDrawRect::MeasureText(const QString& text, CDC& dc)
{
    return MeasureLines(SplitLayoutLines(text), dc);
}

CRect CDrawRect::MeasureLines(const std::vector<QString>& lines, CDC& dc)
{
    const auto count = static_cast<qint64>(lines.size());
    const qint64 height = count * m_logFont.lfHeight + (count - 1) * m_nLineSpacing;

    const ScopedFont font = SelectUprightFont(dc);
    qint64 width = 0;
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        width = std::max(width, GetLineWidth(dc, line) + static_cast<qint64>(CharacterCount(line) - 1) * m_nCharSpacing);
    }
    return CRect(0, 0, SaturateToInt(width), SaturateToInt(height));
}

int CDrawRect::GetLineWidth(CDC& dc, const QString& line) const
{
    qint64 width = dc.GetCharacterWidthSum(line);
    // Slanted glyphs reach past their cells.
    if (m_logFont.lfItalic != 0) width += Round(std::abs(static_cast<double>(m_logFont.lfHeight)) / 4.0);
    return SaturateToInt(width);
}

bool CDrawRect::FitsStrictly(const std::vector<QString>& lines, CDC& dc, const CRect& rect)
{
    const CRect needed = MeasureLines(lines, dc);
    return needed.Width() < rect.Width() && needed.Height() < rect.Height();
}

void CDrawRect::FitFontToRect(const QString& text, CDC& dc, const CRect& rect)
{
    const int current = m_logFont.lfHeight;
    // The lines stay the same at every height tried.
    const std::vector<QString> lines = SplitLayoutLines(text);
    // Above the highest height the fit grows to there is nothing to search: a text that fits
    // keeps its height rather than losing one at every layout.
    if (current >= kHighestFittedHeight && FitsStrictly(lines, dc, rect)) return;
    const auto [low, high] = FitsStrictly(lines, dc, rect) ? MeasureBisect(current, kHighestFittedHeight, lines, dc, rect)
                                                           : MeasureBisect(1, current, lines, dc, rect);
    m_logFont.lfHeight = low < 2 ? 1 : low - 1;
}

std::pair<int, int> CDrawRect::MeasureBisect(int low, int high, const std::vector<QString>& lines, CDC& dc, const CRect& rect)
{
    if (static_cast<qint64>(high) - low < 2) return {low, high};
    const int middle = static_cast<int>((static_cast<qint64>(low) + high) / 2);
    m_logFont.lfHeight = middle;
    return FitsStrictly(lines, dc, rect) ? MeasureBisect(middle, high, lines, dc, rect) : MeasureBisect(low, middle, lines, dc, rect);
}
