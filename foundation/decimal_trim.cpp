/*
 * Strips trailing zeros from the text itself, without reformatting the number, so the remaining
 * digits are never rounded.
 */
#include "foundation/decimal_trim.h"

#include "foundation/c_locale_number.h"

namespace {

QString TrimmedDecimal(const QString& text, bool keepOneDecimal)
{
    if (!text.contains(u'.'))
        return text;
    // Zero is settled before the loop, which would otherwise leave the sign of "-0.00".
    if (CLocaleAtof(text) == 0)
        return keepOneDecimal ? QStringLiteral("0.0") : QStringLiteral("0");
    QString trimmed = text;
    while (!trimmed.isEmpty()) {
        const QChar last = trimmed.back();
        const bool lastDecimal = trimmed.size() >= 2 && trimmed.at(trimmed.size() - 2) == u'.';
        if (last == u'0' && !(keepOneDecimal && lastDecimal)) {
            trimmed.chop(1);
        } else {
            // "10.0" has become "10." here; dropping the point and stopping keeps the zero before
            // it.
            if (last == u'.' && !keepOneDecimal)
                trimmed.chop(1);
            break;
        }
    }
    return trimmed;
}

} // namespace

QString TrimDecimalString(const QString& text)
{
    return TrimmedDecimal(text, true);
}

QString TrimDecimalStringAll(const QString& text)
{
    return TrimmedDecimal(text, false);
}
