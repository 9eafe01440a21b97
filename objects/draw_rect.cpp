#include "objects/draw_rect.h"

#include "objects/record_fields.h"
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

CDrawRect::CDrawRect(const CRect& position, CCorvaneDoc* document) : CDrawObj(position, document)
{
    const ProfileReader profile;
    m_bAutoDate = profile.GetInt(QStringLiteral("Environ"), QStringLiteral("AutoDateView"), 0) != 0;
    m_strDateFormat = profile.GetString(QStringLiteral("Environ"), QStringLiteral("DateFormat"), kFirstDateFormat);
    m_nKind = DrawObjKind::Text;
    LayoutText();
}

void CDrawRect::Serialize(CArchive& ar)
{
    m_nKind = DrawObjKind::Text;
    CDrawObj::Serialize(ar);
    SerializeKind(ar, DrawObjKind::Text);

    const double version = LoadingVersion(ar);
    if (version >= RecordVersion::NumberText) {
        SerializeFlag(ar, m_bCurrency);
        SerializeFlag(ar, m_bThousands);
        SerializeInt(ar, m_nCurrencyKind);
    } else {
        m_nCurrencyKind = -1;
        m_bThousands = false;
        m_bCurrency = false;
    }
    if (version >= RecordVersion::AutoDate) {
        SerializeFlag(ar, m_bAutoDate);
        SerializeCString(ar, m_strDateFormat);
    }
    if (version >= RecordVersion::Current) {
        if (ar.IsStoring()) {
            ar << static_cast<WORD>(m_nDisplayTransparency);
        } else {
            WORD stored = 0;
            ar >> stored;
            // A percentage; anything else in a file would tint the editor with a wrapped alpha.
            m_nDisplayTransparency = static_cast<std::int16_t>(std::clamp<int>(static_cast<std::int16_t>(stored), 0, 100));
        }
        SerializeFlag(ar, m_bPrint);
    }
    if (ar.IsLoading()) LayoutText();
}

void CDrawRect::OnPositionChanged(const CRect& oldPosition)
{
    // A drag that changes the size lays the text out at every step; other resizes are laid out
    // by their callers.
    if (m_bDragging && (oldPosition.Width() != m_rcPosition.Width() || oldPosition.Height() != m_rcPosition.Height()))
        LayoutText();
}
