/*
 * Gives a new object its brush, pen, text attributes and font, mostly from the Environ section of
 * the profile. InitAttributeDefaults fills in a complete fallback font first, then replaces its
 * face, character set and pitch if the configured face can be found. An entry that is absent takes
 * the default passed beside it.
 */
#include "objects/draw_obj.h"

#include "objects/face_name.h"
#include "platform/gdi_constants.h"
#include "platform/profile.h"
#include "view/font_face_list.h"

namespace {

const QString kEnviron = QStringLiteral("Environ");
const QString kDefaultFace = QStringLiteral("ＭＳ Ｐゴシック");
// Windows keeps the pitch and family of new texts in WIN.INI, which nothing of ours writes and
// Linux does not have; its absent value is what every new text gets.
constexpr BYTE kDefaultPitchAndFamily = 0x32;

// A document being opened makes an object for each one it holds, and each reads these defaults.
class EnvironDefaults {
public:
    bool Flag(const char* entry, int defaultValue) const { return Value(entry, defaultValue) != 0; }
    int Value(const char* entry, int defaultValue) const { return m_profile.GetInt(kEnviron, QLatin1String(entry), defaultValue); }
    QString FaceName() const { return m_profile.GetString(kEnviron, QStringLiteral("FontName"), kDefaultFace); }

private:
    ProfileReader m_profile;
};

} // namespace

CDrawObj::CDrawObj(const CRect& position, CCorvaneDoc* document)
    : m_pDocument(document), m_rcPosition(position)
{
    m_logBrush = {BS_SOLID, RGB(228, 128, 255), -1};
    m_logPen = {PS_DOT, {1, 1}, RGB(100, 0, 0)};
    InitAttributeDefaults();
}

void CDrawObj::InitAttributeDefaults()
{
    const EnvironDefaults profile;
    // A nonzero Horiz entry turns vertical writing on. It is read before the font because the face
    // name below depends on it.
    m_bVertical = profile.Flag("Horiz", 0);
    m_nHorzAlign = profile.Value("Hor", 1);
    m_nVertAlign = profile.Value("Ver", 1);
    m_crText = static_cast<COLORREF>(profile.Value("Color", 0));
    m_nMaxLines = profile.Value("Line", 999);
    m_bEvenSpacing = profile.Flag("Same", 0);
    m_bTransparent = profile.Flag("Trans", 0);
    m_nCharSpacing = profile.Value("CharDis", 0);
    m_nLineSpacing = profile.Value("LineDis", 0);
    m_bAutoSize = profile.Flag("AutoSize", 1);
    m_bEraseBack = profile.Flag("Replace", 0);

    // Zeroes the fields not set below, such as the width and the escapement.
    m_logFont = {};
    m_logFont.lfHeight = profile.Value("FontSize", 20);
    m_logFont.lfWeight = profile.Flag("Bold", 0) ? FW_BOLD : FW_NORMAL;
    m_logFont.lfItalic = profile.Flag("Italic", 0);
    m_logFont.lfUnderline = profile.Flag("Underline", 0);
    m_logFont.lfCharSet = SHIFTJIS_CHARSET;
    m_logFont.lfPitchAndFamily = kDefaultPitchAndFamily;
    SetFaceName(m_logFont, kDefaultFace);

    const QString face = profile.FaceName();
    if (const std::optional<FontFaceEntry> entry = LookUpFontFace(face, SHIFTJIS_CHARSET)) {
        QString chosen = entry->face;
        // On Windows a leading @ selects the face with glyphs turned for vertical writing. It is
        // added once only, and before the length limit is applied, since it takes up a character
        // itself.
        if (m_bVertical && !chosen.startsWith(QLatin1Char('@'))) chosen.prepend(QLatin1Char('@'));
        SetFaceName(m_logFont, FaceNameWithinLimit(chosen));
        m_logFont.lfCharSet = entry->charSet;
        m_logFont.lfPitchAndFamily = entry->pitchAndFamily;
    }
}
