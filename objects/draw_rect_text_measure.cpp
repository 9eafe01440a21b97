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
    return CRect(0, 0, SaturateToInt(WidestLine(lines, dc)), SaturateToInt(LinesHeight(static_cast<qint64>(lines.size()))));
}

qint64 CDrawRect::WidestLine(const std::vector<QString>& lines, CDC& dc)
{
    const ScopedFont font = SelectUprightFont(dc);
    qint64 width = 0;
    for (const QString& line : lines) {
        if (line.isEmpty()) continue;
        const qint64 spacing = m_nCharSpacing == 0 ? 0 : static_cast<qint64>(CharacterCount(line) - 1) * m_nCharSpacing;
        width = std::max(width, GetLineWidth(dc, line) + spacing);
    }
    return width;
}

qint64 CDrawRect::LinesHeight(qint64 count) const
{
    return count * m_logFont.lfHeight + (count - 1) * m_nLineSpacing;
}

int CDrawRect::GetLineWidth(CDC& dc, const QString& line) const
{
    return WithItalicOverhang(dc.GetCharacterWidthSum(line));
}

int CDrawRect::WithItalicOverhang(qint64 characterSum) const
{
    // Slanted glyphs reach past their cells.
    if (m_logFont.lfItalic != 0) characterSum += Round(std::abs(static_cast<double>(m_logFont.lfHeight)) / 4.0);
    return SaturateToInt(characterSum);
}

bool CDrawRect::FitsStrictly(const std::vector<QString>& lines, CDC& dc, const CRect& rect)
{
    // The height needs no measuring, and most heights a search tries are too tall.
    if (SaturateToInt(LinesHeight(static_cast<qint64>(lines.size()))) >= rect.Height()) return false;
    return SaturateToInt(WidestLine(lines, dc)) < rect.Width();
}

void CDrawRect::FitFontToRect(const std::vector<QString>& lines, CDC& dc, const CRect& rect)
{
    const int current = m_logFont.lfHeight;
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
