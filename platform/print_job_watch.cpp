#include "platform/print_job_watch.h"

#include <QFile>
#include <QPrinter>

namespace {

PrintJobDescription Describe(const QPrinter& printer, const QString& abortText)
{
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    return {printer.docName(), toFile ? printer.outputFileName() : printer.printerName(), abortText};
}

} // namespace

PrintJobWatch::PrintJobWatch(const QPrinter& printer, const QString& abortText, QWidget* parent)
    : m_printer(printer), m_spooler(printer),
      m_window(QString::fromUtf8(u8"印刷中"), Describe(printer, abortText), parent)
{
}

PrintJobWatch::~PrintJobWatch()
{
    if (!m_window.IsCancelled()) return;
    m_spooler.CancelSpooledJob();
    if (m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty())
        QFile::remove(m_printer.outputFileName());
}
