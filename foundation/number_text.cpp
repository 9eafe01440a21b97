/*
 * Turns numbers into display texts and tidies typed ones. FormatNumber decides its rounding on
 * decimal digits, and FormatNumberW passes the result through the thousands separators and then
 * the currency sign. In the other direction NormalizeNumberW cleans a text; IsNumericW accepts
 * ASCII digits only, so full-width text has to be normalised before the test.
 */
#include "foundation/number_text.h"

#include "foundation/decimal_trim.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The rounding decisions read the digits of the magnitude's five-decimal text.
constexpr int kWorkingDecimals = 5;
constexpr int kMostDecimals = 3;
constexpr int kAutomaticDecimals = 4;

QString FixedText(double value)
{
    return QString::number(value, 'f', kWorkingDecimals);
}

bool ShowsZero(const QString& digits)
{
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return c == u'0' || c == u'.'; });
}

} // namespace

QString FormatNumber(double value, int decimals, int rounding)
{
    if (rounding != kRoundHalfUp && rounding != kRoundTruncate && rounding != kRoundUp)
        return {};
    if (!std::isfinite(value))
        return {};
    const int kept = std::clamp(decimals, 0, kMostDecimals);
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    QString text = FixedText(magnitude);

    if (magnitude > 0) {
        // The first dropped digit. With at most three decimals kept out of five it is always
        // there. Reading it from the text makes 1.005 round half up to 1.01, although its binary
        // value lies slightly below.
        const QChar next = text.at(text.indexOf(u'.') + kept + 1);
        // The sign was set aside, so rounding up goes away from zero: -1.21 with one decimal
        // becomes -1.3.
        const bool up = rounding == kRoundHalfUp ? next >= u'5'
                      : rounding == kRoundUp     ? next != u'0'
                                                 : false;
        if (up) {
            static constexpr std::array<double, kMostDecimals + 1> kIncrement{1.0, 0.1, 0.01, 0.001};
            // A whole unit of the last kept place is added and the dropped digits are cut off
            // below, which also carries: 1.996 with two decimals becomes 2.006, then 2.00.
            text = FixedText(text.toDouble() + kIncrement[kept]);
        }
    }

    const int point = text.indexOf(u'.');
    text.truncate(kept > 0 ? point + kept + 1 : point);
    // Tested after the cut, so that -0.004 with two decimals shows 0.00 without a minus.
    if (negative && !ShowsZero(text))
        text.prepend(u'-');
    if (decimals == kAutomaticDecimals)
        text = TrimDecimalStringAll(text);
    return text;
}

QString FormatNumberW(double value, int decimals, int rounding, bool thousands, bool currency,
                      int currencyType)
{
    QString text = FormatNumber(value, decimals, rounding);
    if (thousands)
        text = AddThousandsSeparators(text);
    // The sign has to follow the grouping, which counts every character before the point: "$123"
    // would become "$,123".
    if (currency && currencyType != -1)
        text = AddCurrencySymbol(text, currencyType);
    return text;
}

QString AddThousandsSeparators(const QString& text)
{
    qsizetype end = text.indexOf(u'.');
    if (end < 0)
        end = text.size();
    QString grouped = text.mid(end);
    // A leading minus takes one place more, so "-123" stays whole while "-1234" becomes "-1,234".
    const qsizetype limit = text.startsWith(u'-') ? 4 : 3;
    while (end > limit) {
        grouped.prepend(u',' + text.mid(end - 3, 3));
        end -= 3;
    }
    return text.left(end) + grouped;
}

QString AddCurrencySymbol(const QString& text, int currencyType)
{
    static constexpr std::array<char16_t, 3> kSigns{u'\u00A5', u'$', u'\u00A3'};
    if (currencyType < 0 || currencyType >= static_cast<int>(kSigns.size()))
        return {};
    return QChar(kSigns[currencyType]) + text;
}

bool IsNumericW(const QString& text)
{
    if (text.isEmpty() || text == u"-")
        return false;
    int points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'.')
            ++points;
        else if (c == u'-' ? i != 0 : (c < u'0' || c > u'9'))
            return false;
    }
    return points <= 1;
}

QString NormalizeNumberW(const QString& text)
{
    // Written in place: merge printing normalises every text of every page.
    QString result(text.size(), Qt::Uninitialized);
    // Each character yields at most one, so the buffer of the text's own size suffices; the unused
    // tail is cut off at the end.
    QChar* out = result.data();
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\n': case u'\r': case u'$': case u',': case u'\u00A3': case u'\u00A5': case u'\uFF0C':
            break;
        case u'\uFF0E':
            *out++ = u'.';
            break;
        default:
            if (c >= u'\uFF10' && c <= u'\uFF19')
                *out++ = QChar(u'0' + (c.unicode() - u'\uFF10'));
            else
                *out++ = c;
        }
    }
    result.truncate(out - result.constData());
    return result;
}
