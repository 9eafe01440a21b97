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

bool ProfileFlag(const char* entry, int defaultValue)
{
    return GetProfileInt(kEnviron, QLatin1String(entry), defaultValue) != 0;
}

int ProfileValue(const char* entry, int defaultValue)
{
    return GetProfileInt(kEnviron, QLatin1String(entry), defaultValue);
}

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
    m_bVertical = ProfileFlag("Horiz", 0);
    m_nHorzAlign = ProfileValue("Hor", 1);
    m_nVertAlign = ProfileValue("Ver", 1);
    m_crText = static_cast<COLORREF>(ProfileValue("Color", 0));
    m_nMaxLines = ProfileValue("Line", 999);
    m_bEvenSpacing = ProfileFlag("Same", 0);
    m_bTransparent = ProfileFlag("Trans", 0);
    m_nCharSpacing = ProfileValue("CharDis", 0);
    m_nLineSpacing = ProfileValue("LineDis", 0);
    m_bAutoSize = ProfileFlag("AutoSize", 1);
    m_bEraseBack = ProfileFlag("Replace", 0);

    m_logFont = {};
    m_logFont.lfHeight = ProfileValue("FontSize", 20);
    m_logFont.lfWeight = ProfileFlag("Bold", 0) ? FW_BOLD : FW_NORMAL;
    m_logFont.lfItalic = ProfileFlag("Italic", 0);
    m_logFont.lfUnderline = ProfileFlag("Underline", 0);
    m_logFont.lfCharSet = SHIFTJIS_CHARSET;
    m_logFont.lfPitchAndFamily = kDefaultPitchAndFamily;
    SetFaceName(m_logFont, kDefaultFace);

    const QString face = GetProfileString(kEnviron, QStringLiteral("FontName"), kDefaultFace);
    if (const std::optional<FontFaceEntry> entry = LookUpFontFace(face, SHIFTJIS_CHARSET)) {
        QString chosen = entry->face;
        if (m_bVertical && !chosen.startsWith(QLatin1Char('@'))) chosen.prepend(QLatin1Char('@'));
        SetFaceName(m_logFont, FaceNameWithinLimit(chosen));
        m_logFont.lfCharSet = entry->charSet;
        m_logFont.lfPitchAndFamily = entry->pitchAndFamily;
    }
}
