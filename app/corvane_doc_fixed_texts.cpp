#include "app/corvane_doc.h"

#include "app/corvane_app.h"
#include "dialogs/fix_word_dialog.h"
#include "foundation/text_search.h"
#include "platform/modal_seam.h"
#include "view/corvane_view.h"

void CCorvaneDoc::AddRecentTexts(const QString& text)
{
    QStringList& recent = Settings().recentTexts;
    const QStringList& fixed = Settings().fixedTexts;
    // Every line counts, the last one too; a carriage return of CR LF is no part of a line.
    for (QString line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.isEmpty() || StringArrayContains(fixed, line) || StringArrayContains(recent, line)) continue;
        recent.append(line);
        while (recent.size() > CCorvaneApp::kMostRecentTexts) recent.removeFirst();
    }
}

void CCorvaneDoc::OnFixedTexts()
{
    EndTextEditing();
    CFixWordDialog dialog(Settings().fixedTexts, m_pFormView);
    RunModalDialog(dialog);
    // The dialog edits the list directly, so whatever closed it the list is kept.
    CCorvaneApp::SaveFixWordHistory(Settings().fixedTexts);
}
