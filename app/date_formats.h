#pragma once

#include <QStringList>

// The date formats offered for text objects: the year, era year, month, day and day-name fields,
// the era date in its two forms (name with 年月日, letter with dots) for today's era, then the
// Japanese short and long date pictures (each only once in the list), then "yyMMdd" and
// "yyyyMMdd". The list is the same on every machine, so a document's choices do not depend on
// where it was made.
QStringList BuildDateFormatList();
