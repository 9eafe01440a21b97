#include "objects/draw_rect.h"

#include "objects/record_versions.h"
#include "platform/archive.h"
#include "platform/profile.h"

#include <algorithm>

IMPLEMENT_SERIAL(CDrawRect, CDrawObj, 0)

namespace {

// The application's date-format list always begins with the year picture.
const QString kFirstDateFormat = QStringLiteral("yyyy");

} // namespace

CDrawRect::CDrawRect() : m_strDateFormat(kFirstDateFormat) {}

CDrawRect::CDrawRect(const CRect& position, CCorvaneDoc* document)
    : CDrawObj(position, document),
      m_bAutoDate(GetProfileInt(QStringLiteral("Environ"), QStringLiteral("AutoDateView"), 0) != 0),
      m_strDateFormat(GetProfileString(QStringLiteral("Environ"), QStringLiteral("DateFormat"), kFirstDateFormat))
{
    m_nKind = DrawObjKind::Text;
    LayoutText();
}

void CDrawRect::Serialize(CArchive& ar)
{
    m_nKind = DrawObjKind::Text;
    CDrawObj::Serialize(ar);
    SerializeKind(ar, DrawObjKind::Text);

    if (ar.IsStoring()) {
        ar << static_cast<LONG>(m_bCurrency) << static_cast<LONG>(m_bThousands) << static_cast<LONG>(m_nCurrencyKind);
        ar << static_cast<LONG>(m_bAutoDate) << m_strDateFormat;
        ar << static_cast<WORD>(m_nDisplayTransparency) << static_cast<LONG>(m_bPrint);
        return;
    }

    const double version = LoadingVersion(ar);
    LONG value = 0;
    if (version >= RecordVersion::NumberText) {
        ar >> value;
        m_bCurrency = value != 0;
        ar >> value;
        m_bThousands = value != 0;
        ar >> value;
        m_nCurrencyKind = value;
    } else {
        m_nCurrencyKind = -1;
        m_bThousands = false;
        m_bCurrency = false;
    }
    if (version >= RecordVersion::AutoDate) {
        ar >> value;
        m_bAutoDate = value != 0;
        ar >> m_strDateFormat;
    }
    if (version >= RecordVersion::Current) {
        WORD transparency = 0;
        ar >> transparency;
        // A percentage; anything else in a file would tint the editor with a wrapped alpha.
        m_nDisplayTransparency = static_cast<std::int16_t>(std::clamp<int>(static_cast<std::int16_t>(transparency), 0, 100));
        ar >> value;
        m_bPrint = value != 0;
    }
    LayoutText();
}

void CDrawRect::OnPositionChanged(const CRect& oldPosition)
{
    // A drag that changes the size lays the text out at every step; other resizes are laid out
    // by their callers.
    if (m_bDragging && (oldPosition.Width() != m_rcPosition.Width() || oldPosition.Height() != m_rcPosition.Height()))
        LayoutText();
}
