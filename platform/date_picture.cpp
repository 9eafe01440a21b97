/*
 * Formats a date by reading the picture from left to right as runs of one repeated character. The
 * length of a run of d, M or y chooses the form of its field, and quoted text is copied before
 * runs are looked at. For 5 March 2024, \"yyyy/M/dd\" gives 2024/3/05.
 */
#include "platform/date_picture.h"

#include <array>

namespace {

// Day names from Sunday, as QDate::dayOfWeek() % 7 indexes them.
constexpr std::array<const char16_t*, 7> kAbbreviatedDayNames{
    u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
constexpr std::array<const char16_t*, 7> kDayNames{
    u"日曜日", u"月曜日", u"火曜日", u"水曜日", u"木曜日", u"金曜日", u"土曜日"};

QString Padded(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

QString DayField(const QDate& date, qsizetype count)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so the remainder moves Sunday to 0, the
    // first name.
    const int weekday = date.dayOfWeek() % 7;
    if (count <= 2)
        return Padded(date.day(), static_cast<int>(count));
    return QString::fromUtf16(count == 3 ? kAbbreviatedDayNames[weekday] : kDayNames[weekday]);
}

QString MonthField(const QDate& date, qsizetype count)
{
    if (count <= 2)
        return Padded(date.month(), static_cast<int>(count));
    // The Japanese abbreviated month names are the bare numbers.
    return count == 3 ? QString::number(date.month()) : QString::number(date.month()) + u'月';
}

QString YearField(const QDate& date, qsizetype count)
{
    if (count >= 4)
        return QString::number(date.year());
    // Two digits pad and one does not: 2005 gives \"05\" for yy and \"5\" for y, while 2012 gives
    // \"12\" for both. A run of three counts as two.
    return Padded(date.year() % 100, count == 1 ? 1 : 2);
}

} // namespace

QString FormatDatePicture(const QDate& date, const QString& picture)
{
    QString result;
    qsizetype i = 0;
    while (i < picture.size()) {
        const QChar c = picture.at(i);
        // Tested before the opening quote below, which would otherwise take the doubled quote for
        // an empty quoted text.
        if (c == u'\'' && i + 1 < picture.size() && picture.at(i + 1) == u'\'') {
            result += u'\'';
            i += 2;
            continue;
        }
        if (c == u'\'') {
            ++i;
            // Copies up to the closing quote, so letters such as d and M lose their meaning here.
            // A doubled quote inside gives one quote and stays in the text; without a closing
            // quote the rest of the picture is copied.
            while (i < picture.size()) {
                if (picture.at(i) == u'\'') {
                    if (i + 1 < picture.size() && picture.at(i + 1) == u'\'') {
                        result += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                result += picture.at(i++);
            }
            continue;
        }
        qsizetype count = 1;
        while (i + count < picture.size() && picture.at(i + count) == c)
            ++count;
        switch (c.unicode()) {
        case u'd': result += DayField(date, count); break;
        case u'M': result += MonthField(date, count); break;
        case u'y': result += YearField(date, count); break;
        // The era is written once, whatever the length of the run.
        case u'g': result += QStringLiteral("西暦"); break;
        default: result += QString(count, c); break;
        }
        i += count;
    }
    return result;
}
