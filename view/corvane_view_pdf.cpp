/*
 * Saves the form as PDF by running the normal print job against the PDF printer. OnSaveAsPdf
 * shortens an overlong title, stops with a message if that printer is not installed, and otherwise
 * makes it the current one and keeps m_bPdfMode set while RunPrintJob runs. PreparePdfPrinting
 * asks for the file and points the QPrinter at it. A scope object puts the title and printer back
 * on every return, the early one included.
 */
#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "foundation/current_printer.h"
#include "foundation/printer_utilities.h"
#include "platform/cp932.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "res/command_ids.h"

#include <QFileInfo>
#include <QPrinter>

#include <algorithm>

namespace {

// The longest title (in the bytes of its stored form) a PDF job keeps; a longer one is replaced
// by the temporary title for the job.
constexpr qsizetype kLongestPdfTitle = 31;

// Gives the document its title back and the program its printer, however the job ends.
class PdfJobScope {
public:
    explicit PdfJobScope(CCorvaneDoc& document) : m_document(document), m_title(document.GetTitle()) {}
    ~PdfJobScope()
    {
        // Each part is restored only if it was changed, so a job that stopped before taking the
        // printer leaves the printer setting alone.
        if (m_printerTaken) CurrentPrinter::Instance().SetPrinterName(m_printerBefore);
        if (m_titleReplaced) m_document.SetTitle(m_title);
    }
    PdfJobScope(const PdfJobScope&) = delete;
    PdfJobScope& operator=(const PdfJobScope&) = delete;

    void ReplaceLongTitle()
    {
        // Measured in CP932 bytes, not characters: 15 double-byte characters make 30 and stay, 16
        // make 32 and are replaced.
        if (ToCp932(m_title).size() <= kLongestPdfTitle) return;
        m_document.SetTitle(QString::fromUtf8(u8"ミルテアPRO3ドキュメント"));
        m_titleReplaced = true;
    }
    void TakePdfPrinter()
    {
        // The name has to be read before the switch, or the destructor would restore the PDF
        // printer itself.
        m_printerBefore = CurrentPrinter::Instance().Name();
        m_printerTaken = MakePrinterDefault(PdfPrinterName());
    }

private:
    CCorvaneDoc& m_document;
    const QString m_title;
    QString m_printerBefore;
    bool m_titleReplaced = false;
    bool m_printerTaken = false;
};

bool IsPdfPrinterInstalled()
{
    const std::vector<PrinterInfo2> printers = EnumPrintersLevel2();
    return std::any_of(printers.begin(), printers.end(),
                       [](const PrinterInfo2& printer) { return printer.printerName == PdfPrinterName(); });
}

} // namespace

void CCorvaneView::OnSaveAsPdf()
{
    PdfJobScope scope(*GetDocument());
    scope.ReplaceLongTitle();
    if (!IsPdfPrinterInstalled()) {
        AfxMessageBox(IDS_PDF_PRINTER_MISSING);
        return;
    }
    scope.TakePdfPrinter();
    m_bPdfMode = true;
    RunPrintJob(false);
    m_bPdfMode = false;
}

bool CCorvaneView::PreparePdfPrinting(QPrinter& printer)
{
    // Drops only the last suffix: a title of plan.v2.doc suggests plan.v2.pdf.
    const QString name = QFileInfo(GetDocument()->GetTitle()).completeBaseName();
    CFileDialog dialog(false, QStringLiteral("pdf"), name.isEmpty() ? QString() : name + QStringLiteral(".pdf"),
                       OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                       QString::fromUtf8(u8"PDF ﾌｧｲﾙ (*.pdf)|*.pdf||"), this);
    dialog.m_ofn.title = QString::fromUtf8(u8"PDF形式で保存");
    // Cancelling returns false before the printer has been touched.
    if (dialog.DoModal() != IDOK || dialog.GetPathName().isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dialog.GetPathName());
    return true;
}
