#pragma once

// The private CUPS scheduler every printing test of this binary shares: a raw queue and a PDF
// queue (the default), started before Qt's print support first asks CUPS.

#include "tests/support/private_cups_scheduler.h"

#include <QString>

// A PDF printer's paper list without A3, B4 or custom sizes, and with unprintable margins.
inline const QString kPdfPpd = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");
inline const QString kRawQueue = QStringLiteral("FormRaw");
inline const QString kPdfQueue = QStringLiteral("FormPdf");

PrivateCupsScheduler& Scheduler();
// The current printer's name as the application read it at start-up.
extern QString g_startupPrinter;
// A scheduler of one's own needs cupsd's rights; without them there is nothing to test, and a
// test skips instead of failing.
bool SchedulerRequired();
