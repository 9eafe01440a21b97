/*
 * Finds the Japanese era of a date in a table ordered by first day, and writes dates in era
 * formats. EraOfDate does the lookup for both GetCurrentEra and GetDateFormatEra. The latter
 * recognises an era format by its prefix and fills the fields from left to right; a format without
 * such a prefix goes to FormatDatePicture.
 */
#include "foundation/era_date.h"

#include "platform/date_picture.h"

#include <array>

namespace {

struct EraEntry {
    const char16_t* name;
    const char16_t* letter;
    QDate firstDay;
    int baseYear; // era year = Gregorian year - base year
};

// The entries must stay in chronological order: EraOfDate stops at the first era that starts
// later, and the index it returns is the position here.
const std::array<EraEntry, 5>& Eras()
{
    static const std::array<EraEntry, 5> eras{{
        {u"明治", u"M", QDate(1868, 10, 23), 1867},
        {u"大正", u"T", QDate(1912, 7, 30), 1911},
        {u"昭和", u"S", QDate(1926, 12, 25), 1925},
        {u"平成", u"H", QDate(1989, 1, 8), 1988},
        {u"令和", u"R", QDate(2019, 5, 1), 2018},
    }};
    return eras;
}

const QString kDayField = QStringLiteral("%d");

// Copies the pattern with its first three "%d" replaced by the values; everything else, other
// "%" sequences included, is copied literally, so a stored format is never a printf format.
QString FillDateFields(const QString& pattern, const std::array<int, 3>& values)
{
    QString result;
    std::size_t filled = 0;
    qsizetype i = 0;
    while (i < pattern.size()) {
        if (filled < values.size() && QStringView(pattern).sliced(i).startsWith(kDayField)) {
            result += QString::number(values[filled++]);
            i += kDayField.size();
        } else {
            result += pattern.at(i++);
        }
    }
    return result;
}

} // namespace

JapaneseEra EraOfDate(const QDate& date)
{
    const auto& eras = Eras();
    std::size_t index = 0;
    // A first day already belongs to its era: 30 April 2019 stays at index 3, 1 May 2019 moves on
    // to 4.
    while (index + 1 < eras.size() && date >= eras[index + 1].firstDay)
        ++index;
    const EraEntry& era = eras[index];
    return {static_cast<int>(index), QString::fromUtf16(era.name), QString::fromUtf16(era.letter),
            date.year() - era.baseYear};
}

int GetCurrentEra(QStringList& nameAndLetter)
{
    const JapaneseEra era = EraOfDate(QDate::currentDate());
    nameAndLetter = {era.name, era.letter};
    return era.index;
}

QString GetDateFormatEra(std::optional<QDate> date, const QString& format)
{
    const QDate day = date.value_or(QDate::currentDate());
    const JapaneseEra era = EraOfDate(day);
    for (const EraEntry& entry : Eras()) {
        const QString name = QString::fromUtf16(entry.name);
        const QString letter = QString::fromUtf16(entry.letter);
        QString rest;
        QString shownEra;
        if (format.startsWith(name)) {
            rest = format.mid(name.size());
            if (rest == kDayField)
                return QString::number(era.year);
            // The era shown is the date's own, not the one matched: 昭和%d年 with 3 May 2020 gives
            // 令和2年.
            shownEra = era.name;
        } else if (format.startsWith(letter + kDayField)) {
            rest = format.mid(letter.size());
            shownEra = era.letter;
        } else {
            continue;
        }
        return shownEra + FillDateFields(rest, {era.year, day.month(), day.day()});
    }
    return FormatDatePicture(day, format);
}
