#pragma once

// Turns a LOGFONT into a Qt font of whole device pixels with Windows-style metrics, the way the
// Windows font mapper picks a font for a device context: the height follows the vertical scale of
// the mapping, glyphs are never stretched, and every character advances by a whole number of
// device pixels without kerning.

#include "platform/gdi_structs.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;

// The installed face that draws a face name: the four Japanese system faces are kept in the
// documents under their own names and drawn with their metric-compatible IPA fonts.
QString MapFaceName(const QString& face);

class DeviceFont {
public:
    DeviceFont(const LOGFONT& logFont, int heightInPixels, const QPaintDevice* device);

    const QFont& Font() const { return m_font; }
    // Metrics in device pixels.
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    int Height() const { return m_ascent + m_descent; }
    int InternalLeading() const { return m_internalLeading; }
    int AverageCharWidth() const { return m_averageCharWidth; }
    int MaxCharWidth() const { return m_maxCharWidth; }
    // The face asked for writing in columns (its name began with an at sign).
    bool IsVertical() const { return m_vertical; }
    // Advance of one code point, in whole device pixels. Layout measures every character at each
    // height it tries and drawing asks again, so an advance once known is read here inline.
    int Advance(char32_t codePoint) const
    {
        const std::size_t page = codePoint >> 8;
        if (page < m_advances.size() && m_advances[page]) {
            const int known = (*m_advances[page])[codePoint & 0xFF];
            if (known >= 0) return known;
        }
        return MeasureAdvance(codePoint);
    }
    // What drawing needs of a code point's glyph, found together the first time either is asked
    // for: drawing asks for both for every character it draws.
    struct Shape {
        // The font's own glyph for the code point, as drawn alone, in RawFont(); 0 when the face
        // lacks it and drawing it falls back to another face.
        quint32 glyph = 0;
        // The pixels the glyph may cover, from the top-left corner of its cell.
        QRectF ink;
    };
    const Shape& GlyphShape(char32_t codePoint) const
    {
        const std::size_t page = codePoint >> 8;
        if (page < m_shapes.size() && m_shapes[page]) {
            const KnownShape& known = (*m_shapes[page])[codePoint & 0xFF];
            if (known.resolved) return known.shape;
        }
        return ResolveShape(codePoint);
    }
    QRectF InkBounds(char32_t codePoint) const { return GlyphShape(codePoint).ink; }
    quint32 Glyph(char32_t codePoint) const { return GlyphShape(codePoint).glyph; }
    const QRawFont& RawFont() const;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    int m_ascent = 0;
    int m_descent = 0;
    int m_internalLeading = 0;
    int m_averageCharWidth = 0;
    int m_maxCharWidth = 0;
    bool m_vertical = false;
    // Indexed rather than hashed: drawing asks for every character of every line.
    struct KnownShape {
        Shape shape;
        bool resolved = false;
    };
    using ShapePage = std::array<KnownShape, 256>;
    const Shape& ResolveShape(char32_t codePoint) const;

    int MeasureAdvance(char32_t codePoint) const;

    mutable std::vector<std::unique_ptr<ShapePage>> m_shapes;
    // The advances apart, in pages of their own: small enough to stay in the cache while a line
    // is measured at one height after another. -1 for one not measured yet.
    using AdvancePage = std::array<int, 256>;
    mutable std::vector<std::unique_ptr<AdvancePage>> m_advances;
    mutable std::optional<QRawFont> m_raw;
};

// The font for a LOGFONT whose heights are scaled by verticalScale (device pixels per logical
// unit) on the device. Fonts are cached for the process.
std::shared_ptr<const DeviceFont> ResolveDeviceFont(const LOGFONT& logFont, double verticalScale, const QPaintDevice* device);

// Calls f for every code point of the text; a surrogate pair is one character.
template <typename F>
void ForEachCodePoint(QStringView text, F&& f)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            f(QChar::surrogateToUcs4(c, text.at(i + 1)), i, 2);
            ++i;
        } else {
            f(static_cast<char32_t>(c.unicode()), i, 1);
        }
    }
}
