#include "view/form_print_job.h"

#include "app/corvane_doc.h"
#include "foundation/image.h"
#include "foundation/packed_dib.h"
#include "objects/draw_obj.h"
#include "platform/cdc.h"
#include "platform/page_pipeline.h"
#include "platform/page_recording.h"
#include "table/table.h"
#include "view/corvane_view.h"
#include "view/print_mapping.h"

#include <QPageLayout>
#include <QPaintEngine>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// The page area is widened so that objects reaching into it from outside are drawn whole.
constexpr int kPageMargin = 10;

// The test page's reference figure in hundredths of an inch: a 2 by 3 inch frame 2 inches from
// the page corner and an arrow pointing at (1 inch, 1 inch).
void DrawTestFigure(CDC& dc)
{
    dc.SetWindowExt(100, 100);
    dc.SetWindowOrg(0, 0);
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 6, RGB(0, 0, 0))) return;
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(200, 200, 400, 500);
    const CPoint arrow[] = {{108, 115}, {100, 100}, {115, 108}, {100, 100}, {170, 170}};
    dc.Polyline(arrow, 5);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

} // namespace

void DrawPrintedObjects(CCorvaneDoc& document, CDC& dc, bool backgroundPrinted)
{
    for (const auto& object : document.GetObjects()) {
        if (backgroundPrinted && object->m_bEraseBack) dc.FillSolidRect(object->GetNormalizedPosition(), kWhite);
        object->Draw(dc, true);
    }
}

BackgroundBands PrintedPicture(const CImage* image)
{
    if (image == nullptr || image->GetDibHandle() == nullptr) return {};
    const std::optional<PackedDib> dib = DibOfBlock(*image->GetDibHandle());
    return CutIntoBands(dib ? dib->Rows() : DibRows());
}

void DrawPrintedBackground(CDC& dc, const BackgroundBands& background)
{
    if (background.bands.empty()) return;
    ScopedLogicalPainter logical(dc);
    QPainter* painter = logical.Painter();
    if (painter == nullptr) return;
    if (background.picture.bottomUp) {
        // Rows stored bottom first are turned over by the mapping, not by a copy.
        painter->translate(0, background.picture.image.height());
        painter->scale(1, -1);
    }
    // Only a PDF engine, CUPS queues' included, copies each image it takes in whole. Other devices
    // read the rows where they are, and drawing them in bands would show the joins, as smoothing
    // and edge antialiasing treat each band's edges as the picture's own.
    if (WritingEngineType(*painter) != QPaintEngine::Pdf) {
        painter->drawImage(QPointF(0, 0), background.picture.image);
        return;
    }
    for (const BackgroundBand& band : background.bands) painter->drawImage(QPointF(0, band.firstRow), band.rows);
}

FormPrintJob::FormPrintJob(CCorvaneView& view)
    : m_view(view), m_document(*view.GetDocument()), m_background(PrintedPicture(m_document.GetImage())),
      m_savedRecord(m_document.GetCurrentRecord()), m_savedModified(m_document.IsModified())
{
    if (const CTable* table = m_document.GetTable()) m_records = table->GetCheckedRows();
    m_view.SaveObjectTexts();
}

FormPrintJob::~FormPrintJob()
{
    m_view.RestoreAfterPrinting();
    m_document.SetCurrentRecord(m_savedRecord);
    m_document.SetModifiedFlag(m_savedModified);
}

bool FormPrintJob::PrintPages(QPagedPaintDevice& device, int first, int last, const PageGate& goOn)
{
    const QPageLayout layout = device.pageLayout();
    return PaintPagesAside(device, first, last, [&](QPainter& painter, int page) { DrawPage(painter, layout, page); }, goOn);
}

void FormPrintJob::SetPageTexts(int page)
{
    const bool hasRecord = page >= 1 && static_cast<std::size_t>(page) <= m_records.size();
    m_view.SetMergeRowTexts(page, hasRecord ? m_records[static_cast<std::size_t>(page) - 1] : -1);
}

void FormPrintJob::DrawPage(QPainter& painter, const QPageLayout& layout, int page)
{
    CDC dc(painter);
    // The page is paper's on whatever device it is drawn, the preview's picture included.
    dc.SetPrinting(true);
    dc.SetMapMode(MM_ANISOTROPIC);
    m_document.SetCurrentRecord(page);
    dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
    dc.SetViewportOrg(0, 0);
    if (m_view.m_bAutoAdjustMode) {
        DrawTestFigure(dc);
        return;
    }

    PrintMappingInput input;
    const CImage* image = m_document.GetImage();
    if (image) image->GetDPI(input.dpiX, input.dpiY);
    const PrintCorrection& correction = m_document.Settings().print;
    input.widthRate = correction.widthRate;
    input.heightRate = correction.heightRate;
    m_document.GetPrintOffset(input.offsetX, input.offsetY);
    input.stretchFormat = correction.stretchFormat;
    input.imageSize = m_document.GetImageSize();
    const QRectF printable = layout.paintRect(QPageLayout::Inch);
    input.printableWidth = printable.width();
    input.printableHeight = printable.height();
    const PrintWindowMapping mapping = ComputePrintMapping(input);
    dc.SetWindowExt(mapping.windowExt.cx, mapping.windowExt.cy);
    dc.SetWindowOrg(mapping.windowOrg.x, mapping.windowOrg.y);

    CRect area;
    dc.GetClipBox(&area);
    area.NormalizeRect();
    area.InflateRect(kPageMargin, kPageMargin);
    dc.FillSolidRect(area, kWhite);
    const bool backgroundPrinted = m_document.Settings().printBackground || m_view.m_bPdfMode;
    if (backgroundPrinted) {
        DrawPrintedBackground(dc, m_background);
        // A PDF writer takes longest over the picture on the first page: it starts on it while
        // the page's texts are filled in and laid out.
        HandOverDrawnPart(painter);
    }
    SetPageTexts(page);
    DrawPrintedObjects(m_document, dc, backgroundPrinted);
}
