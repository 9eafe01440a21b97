/*
 * Ties a print job's output file, its spooler entry and its window together. Run hands the job a
 * gate that asks the window before a page, and puts the file in place once the job has succeeded.
 */
#include "platform/print_job_watch.h"

#include <QPrinter>

namespace {

PrintJobDescription Describe(const QPrinter& printer, const QString& file, const QString& abortText)
{
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    return {printer.docName(), toFile ? file : printer.printerName(), abortText};
}

} // namespace

// m_output must be made before m_window, whose description reads Target(): the printer itself may
// already name the temporary by then.
PrintJobWatch::PrintJobWatch(QPrinter& printer, const QString& abortText, QWidget* parent)
    : m_output(printer), m_spooler(printer),
      m_window(QString::fromUtf8(u8"印刷中"), Describe(printer, m_output.Target(), abortText), parent)
{
}

PrintJobWatch::~PrintJobWatch()
{
    if (m_window.IsCancelled()) m_spooler.CancelSpooledJob();
}

bool PrintJobWatch::Run(const Job& job)
{
    if (!m_output.IsReady()) return false;
    const bool printed = job([this](int page) { return m_window.ContinueWith(page); });
    // Commit() comes last, so a failed or cancelled job never reaches it and the temporary is
    // removed with m_output.
    return printed && !m_window.IsCancelled() && m_output.Commit();
}
