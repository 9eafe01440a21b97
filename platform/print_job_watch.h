#pragma once

// A print job as the person printing sees it: its printing window with Cancel while the pages go
// out (the printer's document name, the printer or the file written, the page), and nothing of it
// left once it is cancelled, neither on the printer's queue nor in a file. Made before the job's
// painter begins and destroyed after it ended.

#include "platform/print_abort_window.h"
#include "platform/spooler_abort.h"

class QPrinter;

class PrintJobWatch {
public:
    PrintJobWatch(const QPrinter& printer, const QString& abortText, QWidget* parent);
    ~PrintJobWatch();
    PrintJobWatch(const PrintJobWatch&) = delete;
    PrintJobWatch& operator=(const PrintJobWatch&) = delete;

    // Asked before each page: false once the job is cancelled.
    bool ContinueWith(int page) { return m_window.ContinueWith(page); }

private:
    const QPrinter& m_printer;
    const SpoolerJobWatch m_spooler;
    CPrintAbortWindow m_window;
};
