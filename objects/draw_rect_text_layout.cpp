// Laying out a text object's text: the lines it shows, whether they fit, the font height of
// automatic size and the character spacing of even spacing. Layout measures on the process's
// measuring context, so it needs no window and gives the same lines at every zoom.

#include "objects/draw_rect.h"

#include "foundation/c_locale_number.h"
#include "foundation/number_text.h"
#include "foundation/text_lines.h"
#include "objects/number_display.h"
#include "objects/text_layout_basics.h"
#include "platform/cdc.h"

#include <algorithm>
#include <limits>

namespace {

// Punctuation that never starts a line: the character before it goes down with it.
bool StaysWithPreviousCharacter(QChar c)
{
    return c == u',' || c == u'.' || c == u'、' || c == u'。';
}

} // namespace

bool CDrawRect::LayoutText()
{
    LayoutLines(TakeDisplayText(), GetNormalizedPosition());
    return true;
}

void CDrawRect::LayoutLines(QString text, const CRect& position)
{
    CDC& dc = GetMeasuringDC();
    m_arrLines.RemoveAll();
    m_nLinePitchExtra = m_bAutoSize ? 0 : m_nLineSpacing;
    if (m_logFont.lfHeight < 0)
        m_logFont.lfHeight = m_logFont.lfHeight == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -m_logFont.lfHeight;
    if (text.isEmpty()) {
        m_bFits = true;
        return;
    }

    const CRect frame = RotateRectForVertical(position);
    const bool typedLines = m_nMaxLines > 0;
    if (typedLines) LimitTextLines(text, m_nMaxLines);
    m_bFits = false;
    // Typed lines stay the same at every height the fit tries.
    const std::vector<QString> lines = typedLines ? SplitLayoutLines(text) : std::vector<QString>();
    if (m_bAutoSize && typedLines) FitFontToRect(lines, dc, frame);
    else if (m_bEvenSpacing) SpreadCharactersEvenly(text, dc, frame);

    const ScopedFont font = SelectUprightFont(dc);
    if (typedLines) {
        const CRect needed = MeasureLines(lines, dc);
        m_bFits = needed.Width() <= frame.Width() && needed.Height() <= frame.Height();
        for (const QString& line : lines) m_arrLines.Add(line);
        return;
    }
    text.remove(QStringLiteral("\r\n"));
    BreakLinesAtWidth(text, dc, frame);
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    const qint64 lineCount = m_arrLines.GetSize();
    m_bFits = lineCount * metrics.tmHeight + (lineCount - 1) * m_nLineSpacing <= frame.Height();
}

QString CDrawRect::TakeDisplayText()
{
    if (m_bAutoDate) return m_bBookCell ? m_strText : FormatDateText();
    if (!IsNumericW(m_strText)) return m_strText;
    const QString numberText = FormatNumberText();
    if (HasFormattedIntegerPart(m_strText) && !m_strExpression.isEmpty())
        m_strText = FormatNumber(CLocaleAtof(m_strText), m_nDecimals, m_nRounding);
    return numberText;
}

void CDrawRect::SpreadCharactersEvenly(const QString& text, CDC& dc, const CRect& frame)
{
    const ScopedFont font = SelectUprightFont(dc);
    const qint64 width = GetLineWidth(dc, text);
    const int count = CharacterCount(text);
    if (count > 1) m_nCharSpacing = SaturateToInt(std::max<qint64>(0, (frame.Width() - width) / (count - 1)));
}

// Breaks the text (without CR LF pairs) into lines no wider than the frame. A candidate line
// grows one character at a time and is measured as the device context measures it whole, so the
// line breaks exactly where the text stops fitting.
void CDrawRect::BreakLinesAtWidth(const QString& text, CDC& dc, const CRect& frame)
{
    const std::vector<qsizetype> starts = CharacterStarts(text);
    const int count = static_cast<int>(starts.size()) - 1;
    // Characters first .. last, both included.
    const auto characters = [&](int first, int last) { return text.mid(starts[first], starts[last + 1] - starts[first]); };
    const auto codePoint = [&](int i) {
        const QChar c = text.at(starts[i]);
        return starts[i + 1] - starts[i] == 2 ? QChar::surrogateToUcs4(c, text.at(starts[i] + 1)) : char32_t(c.unicode());
    };
    const auto staysWithPrevious = [&](int i) { return StaysWithPreviousCharacter(text.at(starts[i])); };

    CDC::GrowingTextWidth measure(dc);
    int lineStart = 0;
    for (int i = 0; i < count && m_arrLines.GetSize() < kMaxLayoutLines; ++i) {
        const int length = i - lineStart + 1;
        const qint64 width = measure.Add(codePoint(i)) + static_cast<qint64>(length - 1) * m_nCharSpacing;
        if (width < frame.Width()) continue;

        int lineEnd = i;
        if (length > 1 && width > frame.Width()) {
            // Overflowing: break before this character, or before the one ahead of punctuation.
            lineEnd = length >= 3 && staysWithPrevious(i) ? i - 2 : i - 1;
        } else if (length > 1) {
            // Exactly full: the line ends here unless punctuation follows.
            if (i == count - 1) continue;
            if (staysWithPrevious(i + 1)) lineEnd = i - 1;
        }
        m_arrLines.Add(characters(lineStart, lineEnd));
        lineStart = lineEnd + 1;
        // The characters that went down start the next line's measure.
        measure.Clear();
        for (int k = lineStart; k <= i; ++k) measure.Add(codePoint(k));
    }
    if (lineStart < count && m_arrLines.GetSize() < kMaxLayoutLines) m_arrLines.Add(text.mid(starts[lineStart]));
}
