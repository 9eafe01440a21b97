#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// Dates in the Japanese era calendar. Each era begins on its own first day (平成 on 8 January
// 1989, not on 1 January); dates before 明治 count as 明治.

struct JapaneseEra {
    int index = 0;  // 0 明治, 1 大正, 2 昭和, 3 平成, 4 令和
    QString name;   // 令和
    QString letter; // R
    int year = 0;   // the year within the era, 1 in its first year
};

JapaneseEra EraOfDate(const QDate& date);

// Clears the list, appends today's era name and then its letter, and returns its index.
int GetCurrentEra(QStringList& nameAndLetter);

// The date (today when none is given) in the format. An era format is one that begins with the
// name of an era, or with its letter followed by "%d", as the date-format list builds them:
// the name and "%d" alone give the era year, any other era format shows the era (name or letter,
// as the format has it) followed by the rest of the format with its first three "%d" filled by
// the era year, the month and the day. An era format naming an earlier era still shows the date
// in the era it falls in. Any other format is a Windows date picture.
QString GetDateFormatEra(std::optional<QDate> date, const QString& format);
