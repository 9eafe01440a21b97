#include "platform/vertical_text.h"

#include "platform/cp932.h"
#include "platform/page_recording.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>

#include <hb.h>

#include <memory>

namespace {

// The glyphs a face shows in columns, found by shaping each character on its own top to bottom,
// which applies the face's vertical substitutions. HarfBuzz reads the face's tables through the
// same font file Qt draws with.
class ColumnGlyphs {
public:
    explicit ColumnGlyphs(const QRawFont& raw) : m_raw(raw)
    {
        m_face = hb_face_create_for_tables(&ColumnGlyphs::ReferenceTable, this, nullptr);
        m_font = hb_font_create(m_face);
    }
    ~ColumnGlyphs()
    {
        hb_font_destroy(m_font);
        hb_face_destroy(m_face);
    }
    ColumnGlyphs(const ColumnGlyphs&) = delete;
    ColumnGlyphs& operator=(const ColumnGlyphs&) = delete;

    // 0 when the face has no glyph for the character.
    quint32 GlyphFor(char32_t character)
    {
        auto found = m_glyphs.constFind(character);
        if (found != m_glyphs.constEnd()) return *found;
        hb_buffer_t* buffer = hb_buffer_create();
        const auto codePoint = static_cast<uint32_t>(character);
        hb_buffer_add_utf32(buffer, &codePoint, 1, 0, 1);
        hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
        hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(m_font, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const quint32 glyph = count == 1 ? infos[0].codepoint : 0;
        hb_buffer_destroy(buffer);
        m_glyphs.insert(character, glyph);
        return glyph;
    }

private:
    static hb_blob_t* ReferenceTable(hb_face_t*, hb_tag_t tag, void* self)
    {
        const char name[5] = {static_cast<char>(tag >> 24), static_cast<char>(tag >> 16), static_cast<char>(tag >> 8),
                              static_cast<char>(tag), '\0'};
        auto table = std::make_unique<QByteArray>(static_cast<ColumnGlyphs*>(self)->m_raw.fontTable(name));
        if (table->isEmpty()) return nullptr;
        const char* data = table->constData();
        const auto length = static_cast<unsigned>(table->size());
        return hb_blob_create(data, length, HB_MEMORY_MODE_READONLY, table.release(),
                              [](void* owned) { delete static_cast<QByteArray*>(owned); });
    }

    QRawFont m_raw;
    hb_face_t* m_face = nullptr;
    hb_font_t* m_font = nullptr;
    QHash<char32_t, quint32> m_glyphs;
};

// A font at its pixel size, with the glyph lookup of its face (shared by all sizes).
struct ColumnFont {
    QRawFont raw;
    std::shared_ptr<ColumnGlyphs> glyphs;
    QFontMetricsF metrics;
};

template <typename Map>
Map& ProcessCache()
{
    static Map* cache = [] {
        auto* created = new Map;
        // Raw fonts must go while the application's font database still exists.
        qAddPostRoutine([] { ProcessCache<Map>().clear(); });
        return created;
    }();
    return *cache;
}

const ColumnFont& ColumnFontFor(const QFont& font)
{
    using SizedFonts = QHash<QString, std::shared_ptr<const ColumnFont>>;
    using Faces = QHash<QString, std::shared_ptr<ColumnGlyphs>>;
    constexpr qsizetype cacheLimit = 256;

    SizedFonts& sized = ProcessCache<SizedFonts>();
    auto found = sized.constFind(font.key());
    if (found != sized.constEnd()) return **found;

    const QRawFont raw = QRawFont::fromFont(font);
    const QString faceKey = raw.familyName() + u'|' + raw.styleName() + u'|' + QString::number(raw.weight()) + u'|' +
                            QString::number(raw.style());
    Faces& faces = ProcessCache<Faces>();
    std::shared_ptr<ColumnGlyphs>& glyphs = faces[faceKey];
    if (!glyphs) glyphs = std::make_shared<ColumnGlyphs>(raw);

    if (sized.size() >= cacheLimit) sized.clear();
    auto created = std::make_shared<const ColumnFont>(ColumnFont{raw, glyphs, QFontMetricsF(font)});
    sized.insert(font.key(), created);
    return *created;
}

bool StandsUpright(char32_t character)
{
    static QHash<char32_t, bool> upright;
    auto found = upright.constFind(character);
    if (found != upright.constEnd()) return *found;
    const QString text = QString::fromUcs4(&character, 1);
    const bool stands = ToCp932(text).size() == 2 || QChar::script(character) == QChar::Script_Han;
    upright.insert(character, stands);
    return stands;
}

} // namespace

bool DrawUprightInColumn(QPainter& painter, const QFont& font, char32_t character, const QRectF& cell, double ascent)
{
    if (!StandsUpright(character) || cell.height() <= 0) return false;
    const ColumnFont& columnFont = ColumnFontFor(font);

    painter.save();
    // Turned back a quarter about the cell's centre: across the column lies the cell's height,
    // along it the cell's advance, with the baseline as far into the cell as in a line.
    painter.translate(cell.center());
    painter.rotate(-90);
    const double baseline = -cell.width() / 2 + ascent * cell.width() / cell.height();
    const quint32 glyph = columnFont.glyphs->GlyphFor(character);
    if (glyph != 0) {
        const double advance = columnFont.raw.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x();
        const QPointF position(-advance / 2, baseline);
        DrawGlyphs(painter, font, columnFont.raw, &glyph, &position, 1);
    } else {
        // A character the face lacks comes from a fallback font, without vertical forms.
        const QString text = QString::fromUcs4(&character, 1);
        QFont plain = font;
        plain.setUnderline(false);
        plain.setStrikeOut(false);
        painter.setFont(plain);
        DrawPlainText(painter, QPointF(-columnFont.metrics.horizontalAdvance(text) / 2, baseline), text);
    }
    painter.restore();

    // Lines over and through the text run along the column.
    const double lineWidth = std::max(1.0, columnFont.metrics.lineWidth());
    if (font.underline())
        painter.fillRect(QRectF(cell.left(), cell.top() + ascent + columnFont.metrics.underlinePos(), cell.width(), lineWidth), painter.pen().color());
    if (font.strikeOut())
        painter.fillRect(QRectF(cell.left(), cell.top() + ascent - columnFont.metrics.strikeOutPos(), cell.width(), lineWidth), painter.pen().color());
    return true;
}
