/*
 * Keeps one set of print settings for the whole program, filled from a QPrinter by TakeFrom and
 * copied into a print job by ConfigurePrinter. The first call of Instance fills it from the
 * system. An empty name marks that no printer is known, and HasPrinter repeats the search as long
 * as that lasts.
 */
#include "foundation/current_printer.h"

#include "foundation/paper_codes.h"
#include "foundation/printer_utilities.h"

#include <QPrinterInfo>

CurrentPrinter& CurrentPrinter::Instance()
{
    static CurrentPrinter current;
    return current;
}

CurrentPrinter::CurrentPrinter()
{
    TakeSystemDefault();
}

void CurrentPrinter::TakeSystemDefault()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        // Nothing is stored on this way out, so the name stays empty and the next HasPrinter call
        // searches again.
        if (printers.isEmpty())
            return;
        info = printers.first();
    }
    QPrinter printer(info);
    TakeFrom(printer);
    // A queue without a paper list (a raw queue) names no size of its own.
    if (!m_pageSize.isValid())
        m_pageSize = QPageSize(QPageSize::A4);
}

bool CurrentPrinter::HasPrinter()
{
    // A printer found now brings all its own defaults, which replace the paper and orientation of
    // an earlier SetPaper too.
    if (m_name.isEmpty())
        TakeSystemDefault();
    return !m_name.isEmpty();
}

short CurrentPrinter::PaperCode() const
{
    return PaperCodeFromPageSize(m_pageSize);
}

short CurrentPrinter::Orientation() const
{
    return OrientationCodeFromPageOrientation(m_orientation);
}

void CurrentPrinter::SetPaper(const QPageSize& size, QPageLayout::Orientation orientation)
{
    m_pageSize = size;
    m_orientation = orientation;
}

void CurrentPrinter::ConfigurePrinter(QPrinter& printer) const
{
    // The printer first: choosing it resets the page layout to the printer's own defaults.
    if (m_name.isEmpty() || m_name == PdfPrinterName())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(m_name);
    printer.setPageSize(m_pageSize);
    printer.setPageOrientation(m_orientation);
    printer.setCopyCount(m_copies);
    printer.setCollateCopies(m_collateCopies);
    printer.setDuplex(m_duplex);
    printer.setPaperSource(m_paperSource);
    printer.setColorMode(m_colorMode);
}

void CurrentPrinter::TakeFrom(const QPrinter& printer)
{
    // A PDF printer is kept under the very name ConfigurePrinter compares with, so the PDF format
    // survives the round trip.
    m_name = printer.outputFormat() == QPrinter::PdfFormat ? PdfPrinterName() : printer.printerName();
    m_pageSize = printer.pageLayout().pageSize();
    m_orientation = printer.pageLayout().orientation();
    m_copies = printer.copyCount();
    m_collateCopies = printer.collateCopies();
    m_duplex = printer.duplex();
    m_paperSource = printer.paperSource();
    m_colorMode = printer.colorMode();
}
