#pragma once

#include <QLocale>
#include <QStringList>

// The date formats offered for text objects: the year, era year, month, day and day-name fields,
// the era date in its two forms (name with 年月日, letter with dots) for today's era, then the
// short and the long date format of the locale (each only once in the list), then "yyMMdd" and
// "yyyyMMdd".
QStringList BuildDateFormatList(const QLocale& locale);
