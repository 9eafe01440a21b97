#pragma once

#include <QDate>
#include <QString>

// A date formatted with a Windows date picture, as the Japanese user locale formats it with the
// Gregorian calendar: d/dd day, ddd/dddd day name, M/MM month, MMM/MMMM month name, y/yy/yyyy
// year, g/gg era ("西暦"); text in single quotes ('' for a quote) and every other character are
// copied as they stand.
QString FormatDatePicture(const QDate& date, const QString& picture);
