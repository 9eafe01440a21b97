#include "foundation/decimal_trim.h"

#include "foundation/c_locale_number.h"

QString TrimDecimalString(const QString& text)
{
    if (!text.contains(u'.'))
        return text;
    if (CLocaleAtof(text) == 0)
        return QStringLiteral("0.0");
    QString trimmed = text;
    while (trimmed.size() >= 2 && trimmed.back() == u'0' && trimmed.at(trimmed.size() - 2) != u'.')
        trimmed.chop(1);
    return trimmed;
}

QString TrimDecimalStringAll(const QString& text)
{
    if (!text.contains(u'.'))
        return text;
    if (CLocaleAtof(text) == 0)
        return QStringLiteral("0");
    QString trimmed = text;
    while (!trimmed.isEmpty()) {
        const QChar last = trimmed.back();
        if (last != u'0' && last != u'.')
            break;
        trimmed.chop(1);
        if (last == u'.')
            break;
    }
    return trimmed;
}
