// What the document does after the user changed the text of an object: the texts linked to the
// table follow the current record, and typed lines are offered to the recent-text list.

#include "app/corvane_doc.h"

#include "objects/draw_obj.h"
#include "table/table.h"

namespace {

// The recent-text list drops its oldest entries while it holds more than this.
constexpr int kMostRecentTexts = 15;

} // namespace

void CCorvaneDoc::RefreshLinkedTexts(bool /*all*/, bool /*fromRecord*/, int /*row*/, int /*column*/, int /*lastRow*/, int /*lastColumn*/,
                                     bool noModified)
{
    const CTable* table = GetTable();
    for (const auto& object : GetObjects()) {
        if (object->m_nKind != DrawObjKind::Text || object->m_nLinkColumn <= 0) continue;
        if (!table) continue;
        if (object->m_nLinkColumn > table->GetColCount()) {
            object->m_nLinkColumn = 0;
            object->SetText(QString(), false);
        } else {
            object->SetText(table->GetCurrentRecordCell(object->m_nLinkColumn - 1), false);
        }
        object->Invalidate();
    }
    RecalcFormulas(false);
    if (!noModified) SetModifiedFlag();
}

void CCorvaneDoc::AddRecentTexts(const QString& text)
{
    QStringList& recent = Settings().recentTexts;
    const QStringList pieces = text.split(u'\n');
    // The part after the last line feed is still being typed, not a finished line.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        QString line = pieces.at(i);
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() && i == 0) break;
        if (line.isEmpty() || Settings().fixedTexts.contains(line) || recent.contains(line)) continue;
        recent.append(line);
        while (recent.size() > kMostRecentTexts) recent.removeFirst();
    }
}
