#include "foundation/c_locale_number.h"

#include <charconv>
#include <cmath>

double CLocaleAtof(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const char* begin = bytes.constData();
    const char* const end = begin + bytes.size();
    while (begin != end && (*begin == ' ' || (*begin >= '\t' && *begin <= '\r')))
        ++begin;
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-')
            return 0;
    }
    double value = 0;
    // The general format reads no hexadecimal; infinity and NaN are the only non-finite texts
    // it accepts, and neither is a decimal number.
    if (std::from_chars(begin, end, value).ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}
