#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "foundation/current_printer.h"
#include "objects/draw_book.h"
#include "objects/draw_obj.h"
#include "platform/frame_wnd.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "platform/print_job_watch.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "table/table.h"
#include "view/form_print_job.h"
#include "view/print_preview_window.h"
#include "view/printer_margins.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <memory>

namespace {

CDrawBook* FindTableObject(const CCorvaneDoc& document)
{
    for (const auto& object : document.GetObjects())
        if (object->m_nKind == DrawObjKind::Book) return static_cast<CDrawBook*>(object.get());
    return nullptr;
}

template <class Action>
void ForEachTextObject(const CCorvaneDoc& document, Action action)
{
    for (const auto& object : document.GetObjects())
        if (object->m_nKind == DrawObjKind::Text) action(*object);
}

// The merge pages of the form as the current printer will print them. The job lives as long as
// the preview, so the objects show each page's texts only while the preview draws it.
class FormPreviewPages : public PreviewPageSource {
public:
    FormPreviewPages(CCorvaneView& view, const QPageLayout& layout)
        : m_pages(view.GetDocument()->GetPrintPageCount()), m_layout(layout), m_job(view)
    {
    }
    int PageCount() const override { return m_pages; }
    QPageLayout PageLayout() const override { return m_layout; }
    void DrawPage(QPainter& painter, int page) override { m_job.DrawPage(painter, m_layout, page); }

private:
    const int m_pages;
    const QPageLayout m_layout;
    FormPrintJob m_job;
};

} // namespace

void CCorvaneView::SaveObjectTexts()
{
    m_savedTexts.clear();
    ForEachTextObject(*GetDocument(), [this](CDrawObj& object) { m_savedTexts.append(object.m_strText); });
}

void CCorvaneView::SetMergeRowTexts(int page, int recordRow)
{
    CCorvaneDoc* document = GetDocument();
    document->SetCurrentRecord(page);
    if (document->IsTableObjectPrintedAsShown()) {
        const CTable* table = document->GetTable();
        qsizetype index = 0;
        ForEachTextObject(*document, [&](CDrawObj& object) {
            QString text = index < m_savedTexts.size() ? m_savedTexts.at(index) : object.m_strText;
            ++index;
            if (object.m_nLinkColumn >= 1 && table) text = table->GetCellText(recordRow, object.m_nLinkColumn - 1);
            object.SetText(text, false);
        });
    }
    // Without a calculated text the run would only fill the hidden formula sheet with the page's
    // values, which nothing reads, on every page.
    if (document->HasFormulaWork()) document->RecalcFormulas(true);
    if (CDrawBook* book = FindTableObject(*document)) book->RebuildCells(true);
}

void CCorvaneView::RestoreAfterPrinting()
{
    // The texts go back as they were, never into the table: a linked text's saved value is what
    // its object showed, not what the current record's cell must hold.
    qsizetype index = 0;
    ForEachTextObject(*GetDocument(), [&](CDrawObj& object) {
        if (index < m_savedTexts.size()) object.SetText(m_savedTexts.at(index), false);
        ++index;
    });
    m_savedTexts.clear();
    if (CDrawBook* book = FindTableObject(*GetDocument())) book->RebuildCells(false);
}

bool CCorvaneView::RunPrintJob(bool withDialog)
{
    CCorvaneDoc* document = GetDocument();
    QPrinter printer(QPrinter::HighResolution);
    CurrentPrinter::Instance().ConfigurePrinter(printer);
    printer.setDocName(document->GetTitle());
    const int pages = m_bAutoAdjustMode ? 1 : document->GetPrintPageCount();
    if (m_bAutoAdjustMode) {
        // The test page is A4 portrait on its own job; the current printer keeps its paper.
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
    }

    int first = 1;
    int last = pages;
    bool prepared = true;
    if (m_bPdfMode) {
        prepared = PreparePdfPrinting(printer);
    } else if (withDialog) {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, pages);
        dialog.setFromTo(1, pages);
        prepared = RunModalDialog(dialog) == IDOK;
        if (prepared && !m_bAutoAdjustMode) CurrentPrinter::Instance().TakeFrom(printer);
        if (prepared && printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            first = std::max(printer.fromPage(), 1);
            last = std::min(printer.toPage(), pages);
        }
    }
    // The virtual PDF printer asks where its file goes, whichever way it was chosen.
    if (prepared && !m_bPdfMode && printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        prepared = PreparePdfPrinting(printer);
    if (!prepared) {
        m_bAutoAdjustMode = false;
        return false;
    }
    UseUnprintableMargins(printer);
    if (first > last) return false;
    PrintJobWatch watch(printer, QString(), this);
    FormPrintJob job(*this);
    return watch.Run([&](const PageGate& goOn) { return job.PrintPages(printer, first, last, goOn); });
}

bool CCorvaneView::ReadyToPrint(unsigned noPrinterMessage)
{
    EndTextEdit();
    if (!CurrentPrinter::Instance().HasPrinter()) {
        AfxMessageBox(noPrinterMessage);
        return false;
    }
    // Without a background there is no page to place the form on.
    return GetDocument()->HasImage();
}

void CCorvaneView::DoFilePrint()
{
    if (!ReadyToPrint(IDS_NO_PRINTER) || !RunPrintJob(true)) return;

    DocumentSettings& settings = GetDocument()->Settings();
    if (!settings.printCorrectionUnconfirmed) return;
    const int answer = AfxMessageBox(
        QString::fromUtf8(u8"今の印刷した結果を印刷位置調整の画面（位置調整の値）に反映しますか？"), MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES) return;
    settings.confirmedOffsets = {settings.print.horMove, settings.print.verMove, settings.print.unitMode};
    settings.printCorrectionUnconfirmed = false;
}

bool CCorvaneView::PrintWithoutPrompt()
{
    return RunPrintJob(false);
}

void CCorvaneView::DoFilePrintPreview()
{
    if (!ReadyToPrint(IDS_NO_PRINTER)) return;
    m_bAutoAdjustMode = false;
    QPrinter printer(QPrinter::HighResolution);
    CurrentPrinter::Instance().ConfigurePrinter(printer);
    UseUnprintableMargins(printer);
    ShowRulers(false);
    bool print = false;
    {
        CPrintPreviewWindow preview(std::make_unique<FormPreviewPages>(*this, printer.pageLayout()),
                                    QString::fromUtf8(u8"印刷プレビュー"), this);
        print = RunModalDialog(preview) == IDOK;
    }
    ShowRulers(GetDocument()->IsRulerShown());
    // The preview's print button goes on to the print command, once the preview has closed.
    if (print) GetParentFrame().OnCommand(ID_FILE_PRINT);
}
