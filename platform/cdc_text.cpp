#include "platform/cdc.h"

#include "platform/page_recording.h"
#include "platform/round_half_away.h"
#include "platform/vertical_text.h"

#include <QPainter>

#include <algorithm>
#include <vector>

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

// Each code point's logical width as DrawText measures it alone; a line break alone is two
// empty lines, so it has none.
template <class Sink>
void ForEachCharacterWidth(QStringView line, const DeviceFont& font, int deviceExtra, double scaleX, Sink sink)
{
    // At one device unit per logical unit (layout measures so) the widths are the advances.
    const bool unscaled = scaleX == 1.0;
    ForEachCodePoint(line, [&](char32_t c, qsizetype, int) {
        if (c == u'\r' || c == u'\n') return sink(0);
        const int device = font.Advance(c) + deviceExtra;
        sink(unscaled ? device : RoundHalfAway(device / scaleX));
    });
}

std::vector<QString> SplitAtLineBreaks(const QString& text)
{
    // Measuring a character at a time makes this the common case.
    if (!text.contains(u'\r') && !text.contains(u'\n')) return {text};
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

// Glyphs of one face at their own device positions, handed to the painter in one call: drawing
// them one by one would shape each character anew.
class GlyphBatch {
public:
    // Room for a whole line at once, so the batch never grows while the line is walked.
    explicit GlyphBatch(qsizetype capacity)
    {
        m_glyphs.reserve(static_cast<std::size_t>(capacity));
        m_positions.reserve(static_cast<std::size_t>(capacity));
    }
    bool IsEmpty() const { return m_glyphs.empty(); }
    void Add(quint32 glyph, QPointF position)
    {
        m_glyphs.push_back(glyph);
        m_positions.push_back(position);
    }
    // Draws the glyphs with the painter's pen and forgets them.
    void Draw(QPainter& painter, const DeviceFont& font)
    {
        if (m_glyphs.empty()) return;
        DrawGlyphs(painter, font.Font(), font.RawFont(), m_glyphs.data(), m_positions.data(), static_cast<int>(m_glyphs.size()));
        m_glyphs.clear();
        m_positions.clear();
    }

private:
    std::vector<quint32> m_glyphs;
    std::vector<QPointF> m_positions;
};

// An upright character's cell and ink as edges, tested the way QRectF tests rectangles of no
// negative size, without making one for every character of a page.
struct Edges {
    double left;
    double top;
    double right;
    double bottom;

    // `r` of no negative size.
    static Edges Of(const QRectF& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }
    // The rectangle from the origin to (width, height).
    static Edges Box(double width, double height) { return {std::min(0.0, width), std::min(0.0, height), std::max(0.0, width), std::max(0.0, height)}; }
    bool IsNull() const { return left == right && top == bottom; }
    bool IsFlat() const { return left == right || top == bottom; }
    Edges United(const Edges& other) const
    {
        if (IsNull()) return other;
        if (other.IsNull()) return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right), std::max(bottom, other.bottom)};
    }
    Edges Moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool Intersects(const Edges& other) const
    {
        if (IsFlat() || other.IsFlat()) return false;
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Contains(const Edges& other) const
    {
        if (IsFlat() || other.IsFlat()) return false;
        return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
    }
};

} // namespace

std::shared_ptr<const DeviceFont> CDC::CurrentFont() const
{
    if (!m_deviceFont) m_deviceFont = ResolveDeviceFont(m_state.logFont, ScaleY(), m_device);
    return m_deviceFont;
}

int CDC::DeviceCharacterExtra() const { return RoundHalfAway(m_state.characterExtra * ScaleX()); }

int CDC::DeviceTextWidth(const DeviceFont& font, QStringView text) const
{
    const int extra = DeviceCharacterExtra();
    int width = 0;
    ForEachCodePoint(text, [&](char32_t c, qsizetype, int) { width += font.Advance(c) + extra; });
    return width;
}

void CDC::GetCharacterWidths(QStringView line, std::vector<int>* widths) const
{
    widths->clear();
    ForEachCharacterWidth(line, *CurrentFont(), DeviceCharacterExtra(), ScaleX(), [widths](int width) { widths->push_back(width); });
}

qint64 CDC::GetCharacterWidthSum(QStringView line) const
{
    qint64 sum = 0;
    ForEachCharacterWidth(line, *CurrentFont(), DeviceCharacterExtra(), ScaleX(), [&sum](int width) { sum += width; });
    return sum;
}

CSize CDC::GetTextExtent(const QString& text) const
{
    const auto font = CurrentFont();
    return {RoundHalfAway(DeviceTextWidth(*font, text) / ScaleX()), RoundHalfAway(font->Height() / ScaleY())};
}

int CDC::LogicalWidth(const QString& text) const { return GetTextExtent(text).cx; }

CDC::GrowingTextWidth::GrowingTextWidth(const CDC& dc)
    : m_font(dc.CurrentFont()), m_extra(dc.DeviceCharacterExtra()), m_scaleX(dc.ScaleX())
{
}

int CDC::GrowingTextWidth::Logical(qint64 device) const { return RoundHalfAway(static_cast<double>(device) / m_scaleX); }

int CDC::GrowingTextWidth::Add(char32_t codePoint)
{
    if (codePoint == u'\r' || codePoint == u'\n') {
        m_widest = std::max(m_widest.value_or(0), Logical(m_line));
        m_line = 0;
    } else {
        m_line += m_font->Advance(codePoint) + m_extra;
    }
    const int line = Logical(m_line);
    return m_widest ? std::max(*m_widest, line) : line;
}

void CDC::GrowingTextWidth::Clear()
{
    m_line = 0;
    m_widest.reset();
}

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
    const bool asGlyphs = DrawsAsGlyphs(font);
    GlyphBatch batch(text.size());
    int x = 0;
    ForEachCodePoint(text, [&](char32_t c, qsizetype index, int) {
        const int advance = font.Advance(c);
        const quint32 glyph = asGlyphs ? font.Glyph(c) : 0;
        if (glyph != 0) {
            batch.Add(glyph, QPointF(x, font.Ascent()));
        } else {
            batch.Draw(painter, font);
            const QRectF cell(x, 0, advance, font.Height());
            if (!font.IsVertical() || !DrawUprightInColumn(painter, font.Font(), c, cell, font.Ascent()))
                DrawPlainText(painter, QPointF(x, font.Ascent()), QString::fromUcs4(&c, 1));
        }
        if (index == underlineIndex) painter.fillRect(QRect(x, font.Ascent() + 1, advance, 1), color);
        x += advance + extra;
    });
    batch.Draw(painter, font);
    painter.restore();
}

QRectF CDC::DeviceTextBounds(const DeviceFont& font, CPoint origin, QStringView text) const
{
    const int extra = DeviceCharacterExtra();
    QRectF bounds(0, 0, DeviceTextWidth(font, text), font.Height());
    int x = 0;
    ForEachCodePoint(text, [&](char32_t c, qsizetype, int) {
        bounds |= font.InkBounds(c).translated(x, 0);
        x += font.Advance(c) + extra;
    });
    if (m_state.logFont.lfEscapement == 0) return bounds.translated(origin.x, origin.y);
    QTransform turn = QTransform::fromTranslate(origin.x, origin.y);
    turn.rotate(-m_state.logFont.lfEscapement / 10.0);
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
    if ((format & DT_WORDBREAK) == 0) return SplitAtLineBreaks(text);
    std::vector<QString> lines;
    for (const QString& line : SplitAtLineBreaks(text)) {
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

bool CDC::DrawsAsGlyphs(const DeviceFont& font) const
{
    // Columns, lines drawn along the text and turned text keep the road of a character at a time.
    const QFont& qfont = font.Font();
    return !font.IsVertical() && !qfont.underline() && !qfont.strikeOut() && m_state.logFont.lfEscapement == 0;
}

void CDC::DrawCharacterCells(QStringView line, const std::vector<int>& lefts, int top, int right, int bottom)
{
    QPainter* painter = Target();
    if (painter == nullptr) return;
    const auto font = CurrentFont();
    // Filled cells cover the glyphs before them, so they go one by one as well.
    const bool asGlyphs = DrawsAsGlyphs(*font) && m_state.bkMode == TRANSPARENT;
    const bool upright = m_state.logFont.lfEscapement == 0;
    const int extra = DeviceCharacterExtra();
    // A run of glyphs shares the rectangle of its first cell: the rectangles of a line differ
    // only in their left edges, which move on from cell to cell, so a later glyph that starts
    // within its own rectangle is cut by the first one exactly as by its own.
    GlyphBatch batch(line.size());
    QRect runArea;
    bool runClipped = false;
    const auto flush = [&] {
        if (batch.IsEmpty()) return;
        painter->save();
        if (runClipped) painter->setClipRect(runArea, Qt::IntersectClip);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->setPen(ToQColor(m_state.textColor));
        batch.Draw(*painter, *font);
        painter->restore();
        runClipped = false;
    };
    std::size_t cell = 0;
    // The cells share all but their left edges, which are mapped one by one.
    const CPoint farCorner = ToDevice({right, bottom});
    const int deviceTop = ToDeviceY(top);
    const double areaTop = std::min(deviceTop, farCorner.y);
    const double areaBottom = std::max(deviceTop, farCorner.y);
    ForEachCodePoint(line, [&](char32_t c, qsizetype at, int units) {
        if (cell >= lefts.size()) return;
        const int left = lefts[cell++];
        // A line break alone in a rectangle is two empty lines: nothing to draw.
        if (c == u'\r' || c == u'\n') return;
        const CPoint origin(ToDeviceX(left), deviceTop);
        const Edges area{static_cast<double>(std::min(origin.x, farCorner.x)), areaTop, static_cast<double>(std::max(origin.x, farCorner.x)), areaBottom};
        // Upright, one character's bounds are its cell and its ink, without turning them.
        const DeviceFont::Shape& shape = font->GlyphShape(c);
        const Edges bounds = upright ? Edges::Box(font->Advance(c) + extra, font->Height()).United(Edges::Of(shape.ink)).Moved(origin.x, origin.y)
                                     : Edges::Of(DeviceTextBounds(*font, origin, line.mid(at, units)).normalized());
        // Characters piled up at the far edge have no room left: the clip would take them all.
        if (!area.Intersects(bounds)) return;
        const quint32 glyph = asGlyphs ? shape.glyph : 0;
        if (glyph != 0) {
            // A glyph reaching back out of its own rectangle starts a run of its own.
            if (bounds.left < area.left) flush();
            if (batch.IsEmpty()) runArea = QRect(QPoint(static_cast<int>(area.left), static_cast<int>(area.top)),
                                                 QSize(static_cast<int>(area.right - area.left), static_cast<int>(area.bottom - area.top)));
            runClipped = runClipped || !area.Contains(bounds);
            batch.Add(glyph, QPointF(origin.x, origin.y + font->Ascent()));
            return;
        }
        // Drawn over what came before it, as it would have been alone.
        flush();
        CRect rest(left, top, right, bottom);
        DrawText(line.mid(at, units).toString(), -1, &rest, DT_NOPREFIX);
    });
    flush();
}
