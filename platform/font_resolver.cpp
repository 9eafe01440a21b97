#include "platform/font_resolver.h"

#include "platform/gdi_constants.h"
#include "platform/round_half_away.h"

#include <QCoreApplication>
#include <QHash>
#include <QPaintDevice>
#include <QRawFont>

#include <array>
#include <cmath>
#include <cstring>

namespace {

struct FaceMapping {
    const char16_t* face;
    const char* family;
};

// The IPA fonts match the advances of the faces they replace; their cells are taken from the
// replaced faces too (no internal leading, ascent 0.859 of the height), so that text laid out
// here wraps and aligns as it did on the system the documents come from.
constexpr FaceMapping kFaceMappings[] = {
    {u"ＭＳ 明朝", "IPAMincho"},
    {u"ＭＳ ゴシック", "IPAGothic"},
    {u"ＭＳ Ｐ明朝", "IPAPMincho"},
    {u"ＭＳ Ｐゴシック", "IPAPGothic"},
};
constexpr double kMappedAscent = 0.859;

const FaceMapping* FindMapping(const QString& face)
{
    for (const FaceMapping& mapping : kFaceMappings) {
        if (face == QString::fromUtf16(mapping.face)) return &mapping;
    }
    return nullptr;
}

// Em height and design ascent/descent (as fractions of the em) of a face.
struct FaceShape {
    double ascent;
    double descent;
};

FaceShape ShapeOf(const QFont& font, bool mapped)
{
    if (mapped) return {kMappedAscent, 1.0 - kMappedAscent};
    QFont probe = font;
    probe.setPixelSize(256);
    const QRawFont raw = QRawFont::fromFont(probe);
    if (!raw.isValid() || raw.ascent() + raw.descent() <= 0) return {0.8, 0.2};
    return {raw.ascent() / 256.0, raw.descent() / 256.0};
}

QFont::Weight WeightOf(int lfWeight)
{
    if (lfWeight <= FW_DONTCARE) return QFont::Normal;
    return static_cast<QFont::Weight>(std::clamp(lfWeight, 100, 900));
}

// The face as the font names it, up to its terminator: comparing it needs no string made.
using FaceKey = std::array<char16_t, LF_FACESIZE>;

FaceKey FaceKeyOf(const LOGFONT& logFont)
{
    FaceKey face{};
    for (int i = 0; i < LF_FACESIZE && logFont.lfFaceName[i] != 0; ++i) face[static_cast<std::size_t>(i)] = logFont.lfFaceName[i];
    return face;
}

// Everything that tells two device fonts apart; the key is made for every font a drawing (and a
// layout, at every height it tries) selects.
struct FontKey {
    FaceKey face;
    int pixels;
    int weight;
    int italic;
    int underline;
    int strikeOut;
    int dpi;
    int deviceType;

    bool operator==(const FontKey&) const = default;
};

size_t qHash(const FontKey& key, size_t seed = 0)
{
    return qHashMulti(qHashBits(key.face.data(), sizeof(FaceKey), seed), key.pixels, key.weight, key.italic, key.underline, key.strikeOut, key.dpi, key.deviceType);
}

using FontCache = QHash<FontKey, std::shared_ptr<const DeviceFont>>;

// A font asked for lately, found again without a key made and hashed: fitting a text tries one
// height after another, and the texts of a form share their faces and the heights tried.
struct RecentFont {
    LOGFONT logFont;
    double verticalScale = 0;
    int dpi = 0;
    int deviceType = 0;
    std::shared_ptr<const DeviceFont> font;

    bool Matches(const LOGFONT& other, double scale, int otherDpi, int otherType) const
    {
        // Equal bytes are equal fields; a padding byte that differs only costs a lookup.
        return font && verticalScale == scale && dpi == otherDpi && deviceType == otherType
               && std::memcmp(&logFont, &other, sizeof(LOGFONT)) == 0;
    }
};
using RecentFonts = std::array<RecentFont, 32>;

struct FontCaches {
    FontCache byKey;
    RecentFonts recent;
};

FontCaches& Caches()
{
    static FontCaches* caches = [] {
        auto* created = new FontCaches;
        // Fonts must go while the application's font database still exists.
        qAddPostRoutine([] {
            Caches().byKey.clear();
            Caches().recent = RecentFonts();
        });
        return created;
    }();
    return *caches;
}

constexpr qsizetype kCacheLimit = 512;
constexpr int kDefaultHeight = 16;

} // namespace

QString MapFaceName(const QString& face)
{
    const FaceMapping* mapping = FindMapping(face);
    return mapping != nullptr ? QString::fromLatin1(mapping->family) : face;
}

DeviceFont::DeviceFont(const LOGFONT& logFont, int heightInPixels, const QPaintDevice* device)
    : m_metrics(QFont())
{
    QString face = FaceName(logFont);
    m_vertical = face.startsWith(u'@');
    if (m_vertical) face.remove(0, 1);
    const bool mapped = FindMapping(face) != nullptr;

    m_font.setFamilies({MapFaceName(face)});
    m_font.setWeight(WeightOf(logFont.lfWeight));
    m_font.setItalic(logFont.lfItalic != 0);
    m_font.setUnderline(logFont.lfUnderline != 0);
    m_font.setStrikeOut(logFont.lfStrikeOut != 0);
    m_font.setKerning(false);

    // A negative height asks for the em, a positive one for the whole cell.
    const FaceShape shape = ShapeOf(m_font, mapped);
    const double cellPerEm = shape.ascent + shape.descent;
    int em = heightInPixels;
    if (logFont.lfHeight >= 0) {
        em = std::max(1, RoundHalfAway(heightInPixels / cellPerEm));
        m_ascent = RoundHalfAway(heightInPixels * shape.ascent / cellPerEm);
        m_descent = heightInPixels - m_ascent;
    } else {
        m_ascent = RoundHalfAway(em * shape.ascent);
        m_descent = RoundHalfAway(em * shape.descent);
    }
    m_font.setPixelSize(em);
    m_internalLeading = std::max(0, Height() - em);

    m_metrics = device != nullptr ? QFontMetricsF(m_font, device) : QFontMetricsF(m_font);
    m_averageCharWidth = RoundHalfAway(m_metrics.averageCharWidth());
    m_maxCharWidth = RoundHalfAway(m_metrics.maxWidth());
}

int DeviceFont::MeasureAdvance(char32_t codePoint) const
{
    // Beyond Unicode, text holds the replacement character; its advance is measured each time.
    const char32_t valid = codePoint > 0x10FFFF ? 0xFFFD : codePoint;
    const int advance = RoundHalfAway(m_metrics.horizontalAdvance(QString::fromUcs4(&valid, 1)));
    if (valid != codePoint) return advance;
    const std::size_t page = codePoint >> 8;
    if (page >= m_advances.size()) m_advances.resize(page + 1);
    if (!m_advances[page]) {
        m_advances[page] = std::make_unique<AdvancePage>();
        m_advances[page]->fill(-1);
    }
    (*m_advances[page])[codePoint & 0xFF] = advance;
    return advance;
}

const QRawFont& DeviceFont::RawFont() const
{
    if (!m_raw) m_raw = QRawFont::fromFont(m_font);
    return *m_raw;
}

const DeviceFont::Shape& DeviceFont::ResolveShape(char32_t codePoint) const
{
    // Beyond Unicode, text holds the replacement character.
    const char32_t valid = codePoint > 0x10FFFF ? 0xFFFD : codePoint;
    const std::size_t page = valid >> 8;
    if (page >= m_shapes.size()) m_shapes.resize(page + 1);
    if (!m_shapes[page]) m_shapes[page] = std::make_unique<ShapePage>();
    KnownShape& known = (*m_shapes[page])[valid & 0xFF];
    if (known.resolved) return known.shape;
    known.resolved = true;
    const QString text = QString::fromUcs4(&valid, 1);
    // The tight bounds of the glyph's outline: its antialiased edge covers only pixels the
    // outline reaches into.
    const QRectF ink = m_metrics.tightBoundingRect(text);
    known.shape.ink = ink.isEmpty() ? QRectF() : ink.translated(0, m_ascent);
    const QRawFont& raw = RawFont();
    if (!raw.isValid() || !raw.supportsCharacter(valid)) return known.shape;
    quint32 glyphs[2] = {0, 0};
    int count = 2;
    if (raw.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), glyphs, &count) && count == 1)
        known.shape.glyph = glyphs[0];
    return known.shape;
}

std::shared_ptr<const DeviceFont> ResolveDeviceFont(const LOGFONT& logFont, double verticalScale, const QPaintDevice* device)
{
    const int dpi = device != nullptr ? device->logicalDpiY() : 0;
    const int deviceType = device != nullptr ? device->devType() : 0;
    FontCaches& caches = Caches();
    RecentFont& recent = caches.recent[static_cast<std::uint32_t>(logFont.lfHeight) % caches.recent.size()];
    if (recent.Matches(logFont, verticalScale, dpi, deviceType)) return recent.font;

    const int logicalHeight = logFont.lfHeight == 0 ? kDefaultHeight : std::abs(logFont.lfHeight);
    const int pixels = std::max(1, RoundHalfAway(logicalHeight * verticalScale));
    const FontKey key{FaceKeyOf(logFont), logFont.lfHeight < 0 ? -pixels : pixels, logFont.lfWeight, logFont.lfItalic,
                      logFont.lfUnderline, logFont.lfStrikeOut, dpi, deviceType};
    FontCache& cache = caches.byKey;
    auto found = cache.constFind(key);
    std::shared_ptr<const DeviceFont> font;
    if (found != cache.constEnd()) {
        font = *found;
    } else {
        if (cache.size() >= kCacheLimit) cache.clear();
        font = std::make_shared<const DeviceFont>(logFont, pixels, device);
        cache.insert(key, font);
    }
    recent = RecentFont{logFont, verticalScale, dpi, deviceType, font};
    return font;
}
