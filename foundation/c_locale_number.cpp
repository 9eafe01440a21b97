#include "foundation/c_locale_number.h"

#include <charconv>
#include <cmath>

namespace {

// The number at the start of the text after blanks and one plus sign; `fallback` when there is none.
template <class Number> Number LeadingNumber(const QString& text, Number fallback)
{
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    const char* const end = begin + bytes.size();
    while (begin != end && (*begin == ' ' || (*begin >= '\t' && *begin <= '\r')))
        ++begin;
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-')
            return fallback;
    }
    Number value = 0;
    if (std::from_chars(begin, end, value).ec != std::errc())
        return fallback;
    return value;
}

} // namespace

double CLocaleAtof(const QString& text)
{
    // The general format reads no hexadecimal; infinity and NaN are the only non-finite texts
    // it accepts, and neither is a decimal number.
    const double value = LeadingNumber(text, 0.0);
    return std::isfinite(value) ? value : 0.0;
}

int CLocaleAtoi(const QString& text)
{
    return LeadingNumber(text, 0);
}

QString CLocaleFixed(double value)
{
    // The widest double in fixed notation has 309 integer digits.
    char buffer[400];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return QString::fromLatin1(buffer, written.ptr - buffer);
}
