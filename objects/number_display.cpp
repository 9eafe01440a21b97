#include "objects/number_display.h"

#include "foundation/c_locale_number.h"
#include "foundation/number_text.h"

#include <cmath>

namespace {

// Integer parts longer than this (sign and zeros included) are shown as typed.
constexpr qsizetype kLongestFormattedIntegerPart = 14;

} // namespace

bool HasFormattedIntegerPart(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    return (point < 0 ? text.size() : point) <= kLongestFormattedIntegerPart;
}

QString NumberDisplayText(const QString& text, const NumberTextFormat& format)
{
    if (!IsNumericW(text))
        return text;
    const double value = CLocaleAtof(text);

    // The sign and the leading zeros as typed. A value below 1 brings its own zero before the
    // point, so one typed zero fewer is kept.
    qsizetype end = value < 0 ? 1 : 0;
    while (end < text.size() && text.at(end) == u'0')
        ++end;
    QString prefix = text.left(end);
    if (std::fabs(value) < 1 && prefix.size() > (value < 0 ? 1 : 0))
        prefix.chop(1);

    if (!HasFormattedIntegerPart(text))
        return text;

    const QString formatted = FormatNumberW(value, format.decimals, format.rounding, format.thousands,
                                            format.currency, format.currencyKind);
    if (format.thousands || format.currency || value == 0)
        return formatted;
    if (value > 0)
        return prefix + formatted;
    // The prefix carries the minus sign; a value that rounds to zero is shown without one.
    if (formatted.startsWith(u'-'))
        return prefix + formatted.mid(1);
    return prefix.mid(1) + formatted;
}
