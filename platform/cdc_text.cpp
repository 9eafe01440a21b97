#include "platform/cdc.h"

#include "platform/round_half_away.h"
#include "platform/vertical_text.h"

#include <QGlyphRun>
#include <QPainter>

namespace {

// Characters of the scripts that break between any two characters.
bool BreaksAnywhere(char32_t c) { return c >= 0x2E80; }

// "&x" shows x underlined and "&&" one ampersand; underlined is the index of the last x in the
// result, or -1.
QString StripPrefixes(const QString& text, qsizetype* underlined)
{
    QString result;
    result.reserve(text.size());
    *underlined = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            result.append(text.at(i));
        } else if (i + 1 < text.size()) {
            ++i;
            if (text.at(i) != u'&') *underlined = result.size();
            result.append(text.at(i));
        }
    }
    return result;
}

std::vector<QString> SplitAtLineBreaks(const QString& text)
{
    std::vector<QString> lines(1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            lines.emplace_back();
        } else {
            lines.back().append(c);
        }
    }
    return lines;
}

} // namespace

std::shared_ptr<const DeviceFont> CDC::CurrentFont() const
{
    if (!m_deviceFont) m_deviceFont = ResolveDeviceFont(m_state.logFont, ScaleY(), m_device);
    return m_deviceFont;
}

int CDC::DeviceCharacterExtra() const { return RoundHalfAway(m_state.characterExtra * ScaleX()); }

int CDC::DeviceTextWidth(const DeviceFont& font, const QString& text) const
{
    const int extra = DeviceCharacterExtra();
    int width = 0;
    ForEachCodePoint(text, [&](char32_t c, qsizetype, int) { width += font.Advance(c) + extra; });
    return width;
}

CSize CDC::GetTextExtent(const QString& text) const
{
    const auto font = CurrentFont();
    return {RoundHalfAway(DeviceTextWidth(*font, text) / ScaleX()), RoundHalfAway(font->Height() / ScaleY())};
}

int CDC::LogicalWidth(const QString& text) const { return GetTextExtent(text).cx; }

bool CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    if (metrics == nullptr) return false;
    const auto font = CurrentFont();
    const LOGFONT& logFont = m_state.logFont;
    *metrics = TEXTMETRIC();
    metrics->tmHeight = RoundHalfAway(font->Height() / ScaleY());
    metrics->tmAscent = RoundHalfAway(font->Ascent() / ScaleY());
    metrics->tmDescent = metrics->tmHeight - metrics->tmAscent;
    metrics->tmInternalLeading = RoundHalfAway(font->InternalLeading() / ScaleY());
    metrics->tmAveCharWidth = RoundHalfAway(font->AverageCharWidth() / ScaleX());
    metrics->tmMaxCharWidth = RoundHalfAway(font->MaxCharWidth() / ScaleX());
    metrics->tmWeight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
    metrics->tmItalic = logFont.lfItalic;
    metrics->tmUnderlined = logFont.lfUnderline;
    metrics->tmStruckOut = logFont.lfStrikeOut;
    metrics->tmCharSet = logFont.lfCharSet;
    return true;
}

// Every piece of text is drawn here, from the top-left corner of its first cell in device pixels,
// turned by the font's escapement about that corner. In the columns of "@" faces the characters
// that stand upright are drawn by the vertical-text layer.
void CDC::DrawTextRun(QPainter& painter, const DeviceFont& font, CPoint origin, const QString& text, int underlineIndex)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.translate(origin.x, origin.y);
    if (m_state.logFont.lfEscapement != 0) painter.rotate(-m_state.logFont.lfEscapement / 10.0);
    if (m_state.bkMode == OPAQUE) {
        painter.fillRect(QRect(0, 0, DeviceTextWidth(font, text), font.Height()), ToQColor(m_state.bkColor));
    }
    const QColor color = ToQColor(m_state.textColor);
    painter.setFont(font.Font());
    painter.setPen(color);
    const int extra = DeviceCharacterExtra();
    // Each glyph stands at its own cell; the glyphs the face has go out as one run, which is
    // far cheaper than a text item a character, and the rest through the fallback faces.
    QList<quint32> glyphs;
    QList<QPointF> positions;
    int x = 0;
    ForEachCodePoint(text, [&](char32_t c, qsizetype index, int) {
        const int advance = font.Advance(c);
        const QRectF cell(x, 0, advance, font.Height());
        if (font.IsVertical()) {
            if (!DrawUprightInColumn(painter, font.Font(), c, cell, font.Ascent()))
                painter.drawText(QPointF(x, font.Ascent()), QString::fromUcs4(&c, 1));
        } else if (const quint32 glyph = font.Glyph(c); glyph != 0) {
            glyphs.append(glyph);
            positions.append(QPointF(x, font.Ascent()));
        } else {
            painter.drawText(QPointF(x, font.Ascent()), QString::fromUcs4(&c, 1));
        }
        if (index == underlineIndex) painter.fillRect(QRect(x, font.Ascent() + 1, advance, 1), color);
        x += advance + extra;
    });
    if (!glyphs.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(font.RawFont());
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        run.setUnderline(font.Font().underline());
        run.setStrikeOut(font.Font().strikeOut());
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    painter.restore();
}

QRectF CDC::DeviceTextBounds(const DeviceFont& font, CPoint origin, const QString& text) const
{
    const int extra = DeviceCharacterExtra();
    QRectF bounds(0, 0, DeviceTextWidth(font, text), font.Height());
    int x = 0;
    ForEachCodePoint(text, [&](char32_t c, qsizetype, int) {
        bounds |= font.InkBounds(c).translated(x, 0);
        x += font.Advance(c) + extra;
    });
    QTransform turn = QTransform::fromTranslate(origin.x, origin.y);
    if (m_state.logFont.lfEscapement != 0) turn.rotate(-m_state.logFont.lfEscapement / 10.0);
    return turn.mapRect(bounds);
}

bool CDC::TextOut(int x, int y, const QString& text)
{
    QPainter* painter = Target();
    if (painter == nullptr) return false;
    DrawTextRun(*painter, *CurrentFont(), ToDevice({x, y}), text, -1);
    return true;
}

std::vector<QString> CDC::BreakLines(const QString& text, unsigned format, int width) const
{
    if ((format & DT_SINGLELINE) != 0) return {text};
    std::vector<QString> lines;
    for (const QString& line : SplitAtLineBreaks(text)) {
        if ((format & DT_WORDBREAK) == 0) {
            lines.push_back(line);
            continue;
        }
        // Greedy: a line ends at the last break opportunity before the text overflows; a word
        // without one stays whole and overflows.
        qsizetype start = 0;
        qsizetype breakAt = -1;
        char32_t previous = 0;
        ForEachCodePoint(line, [&](char32_t c, qsizetype index, int units) {
            if (index > start && (BreaksAnywhere(c) || BreaksAnywhere(previous))) breakAt = index;
            if (index + units > start && LogicalWidth(line.mid(start, index + units - start)) > width && breakAt > start) {
                qsizetype end = breakAt;
                while (end > start && line.at(end - 1) == u' ') --end;
                lines.push_back(line.mid(start, end - start));
                start = breakAt;
                while (start < line.size() && line.at(start) == u' ') ++start;
                breakAt = -1;
            }
            if (c == u' ') breakAt = index + 1;
            previous = c;
        });
        lines.push_back(line.mid(start));
    }
    return lines;
}

int CDC::DrawText(const QString& text, int count, CRect* rect, unsigned format)
{
    if (rect == nullptr) return 0;
    QString shown = count < 0 ? text : text.left(count);
    qsizetype underlined = -1;
    if ((format & DT_NOPREFIX) == 0) shown = StripPrefixes(shown, &underlined);

    const std::vector<QString> lines = BreakLines(shown, format, rect->Width());
    const int lineHeight = RoundHalfAway(CurrentFont()->Height() / ScaleY());
    const int height = lineHeight * static_cast<int>(lines.size());
    if ((format & DT_CALCRECT) != 0) {
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, LogicalWidth(line));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }

    int y = rect->top;
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    if (singleLine && (format & DT_VCENTER) != 0) y = rect->top + (rect->Height() - lineHeight) / 2;
    else if (singleLine && (format & DT_BOTTOM) != 0) y = rect->bottom - lineHeight;
    const int top = y;

    QPainter* painter = Target();
    if (painter == nullptr) return height;
    const auto font = CurrentFont();
    std::vector<CPoint> origins;
    origins.reserve(lines.size());
    for (const QString& line : lines) {
        int x = rect->left;
        if ((format & DT_CENTER) != 0) x += (rect->Width() - LogicalWidth(line)) / 2;
        else if ((format & DT_RIGHT) != 0) x = rect->right - LogicalWidth(line);
        origins.push_back(ToDevice({x, y}));
        y += lineHeight;
    }
    // Every clip costs the raster engine a pass over the device's whole height, which text drawn
    // a character at a time on a page would pay for each character; lines that stay inside the
    // rectangle need none.
    bool clip = false;
    if ((format & DT_NOCLIP) == 0) {
        const QRectF area = DeviceRect(rect->left, rect->top, rect->right, rect->bottom);
        for (std::size_t i = 0; i < lines.size() && !clip; ++i) clip = !area.contains(DeviceTextBounds(*font, origins[i], lines[i]));
    }
    painter->save();
    if (clip) painter->setClipRect(DeviceRect(rect->left, rect->top, rect->right, rect->bottom), Qt::IntersectClip);
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawTextRun(*painter, *font, origins[i], lines[i], lines.size() == 1 ? static_cast<int>(underlined) : -1);
    painter->restore();
    return singleLine && (format & (DT_VCENTER | DT_BOTTOM)) != 0 ? top - rect->top + height : height;
}
