#pragma once

// A print job as the person printing sees it: its printing window with Cancel while the pages go
// out (the printer's document name, the printer or the file written, the page), and nothing of it
// left once it is cancelled or failed, neither on the printer's queue nor in a file, where a file
// chosen to be overwritten stays as it was. Made before the job's painter begins.

#include "platform/page_gate.h"
#include "platform/print_abort_window.h"
#include "platform/print_output_file.h"
#include "platform/spooler_abort.h"

#include <functional>

class QPrinter;

class PrintJobWatch {
public:
    PrintJobWatch(QPrinter& printer, const QString& abortText, QWidget* parent);
    ~PrintJobWatch();
    PrintJobWatch(const PrintJobWatch&) = delete;
    PrintJobWatch& operator=(const PrintJobWatch&) = delete;

    // Prints all pages of the job on the printer, begin to end, asking the gate before each (it
    // answers false once the job is cancelled); true when every page went out without error.
    using Job = std::function<bool(const PageGate& goOn)>;
    // Runs the job once. True when it printed every page and its file, if any, is in place.
    bool Run(const Job& job);

private:
    PrintOutputFile m_output;
    const SpoolerJobWatch m_spooler;
    CPrintAbortWindow m_window;
};
