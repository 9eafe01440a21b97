#pragma once

// The printer the program prints on. It stands in for the Windows default printer together with
// the application's printer defaults: opening a document, print setup and PDF output set it, and
// every print job takes its settings from it. The system's default printer is never changed.

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

class CurrentPrinter {
public:
    // On first use: the system's default printer (or the first installed one) with its defaults.
    static CurrentPrinter& Instance();

    // False while no printer is installed; printing commands refuse then. A printer installed
    // since is taken up here, as the system's default.
    bool HasPrinter();

    const QString& Name() const { return m_name; }
    const QPageSize& PageSize() const { return m_pageSize; }
    QPageLayout::Orientation PageOrientation() const { return m_orientation; }
    // The device-mode codes the document stores.
    short PaperCode() const;
    short Orientation() const;

    // Only the printer changes; paper, orientation, copies, tray and duplex stay.
    void SetPrinterName(const QString& name) { m_name = name; }
    void SetPaper(const QPageSize& size, QPageLayout::Orientation orientation);

    // Sets up a print job: the printer (the virtual PDF printer writes a PDF file, whose name the
    // caller gives) with every setting kept here.
    void ConfigurePrinter(QPrinter& printer) const;
    // Takes every setting from a printer the print dialog has set up.
    void TakeFrom(const QPrinter& printer);

private:
    CurrentPrinter();
    void TakeSystemDefault();

    QString m_name;
    QPageSize m_pageSize{QPageSize::A4};
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    int m_copies = 1;
    bool m_collateCopies = true;
    QPrinter::DuplexMode m_duplex = QPrinter::DuplexNone;
    QPrinter::PaperSource m_paperSource = QPrinter::Auto;
    QPrinter::ColorMode m_colorMode = QPrinter::Color;
};
