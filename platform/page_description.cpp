#include "platform/page_description.h"

#include "res/command_ids.h"
#include "res/string_table.h"

QString PageDescription(int first, int last)
{
    // The string holds the one-page form, then the form for a range, each ending a line.
    const QString forms = res::LoadString(IDS_PREVIEW_PAGE_DESC);
    QString text = forms.section(u'\n', first == last ? 0 : 1, first == last ? 0 : 1);
    text.replace(text.indexOf(QStringLiteral("%u")), 2, QString::number(first));
    if (first != last) text.replace(text.indexOf(QStringLiteral("%u")), 2, QString::number(last));
    return text;
}
