/*
 * Takes in scanned pictures, either as the form's new background or as the measurement for the
 * automatic print position adjustment. The adjustment prints a test page, or skips that step, then
 * starts an acquisition and returns; the picture arrives later in OnScannedImage.
 * m_bAutoAdjustMode carries the purpose across that gap, so a flag left set would have the next
 * scan measured instead of becoming the background. The evaluation looks for the reference
 * rectangle and stores its displacement, negated, as the print correction.
 */
#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "foundation/image.h"
#include "image/zoom_toolbar.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "platform/rect_recognition.h"
#include "view/auto_adjust_dialogs.h"
#include "view/main_frame.h"
#include "view/scan_bitmap.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned IDS_SCANNER_FAILED = 32806;

// The test page draws its reference rectangle 2 inches wide and 3 inches high, 2 inches from the
// paper's top-left corner.
bool FitsReferenceRectangle(const CRect& rect, int dpiX, int dpiY)
{
    // Both bounds are exclusive: at 200 dpi the height must lie between 560 and 640 pixels and the
    // width between 380 and 420, around the ideal 600 by 400. At 0 dpi nothing fits, which also
    // protects the divisions in EvaluateAutoPrintPos.
    const int height = std::abs(rect.Height());
    const int width = std::abs(rect.Width());
    return dpiY * 280 / 100 < height && height < dpiY * 320 / 100 && dpiX * 190 / 100 < width && width < dpiX * 210 / 100;
}

// The source's resolution; one that reports none keeps the bitmap's own (header field at
// `pelsOffset`).
int ScanResolution(TW_FIX32 reported, const GlobalBlock& dib, std::size_t pelsOffset)
{
    if (const int dpi = Fix32ToInt(reported); dpi > 0) return dpi;
    std::int32_t pels = 0;
    if (dib.size() >= pelsOffset + sizeof pels) std::memcpy(&pels, dib.data() + pelsOffset, sizeof pels);
    // Converts pixels per metre to dpi, rounded: 7874 * 254 + 5000 is 2004996, and dividing by
    // 10000 gives 200. The product is taken in 64 bits because a large header value would overflow
    // an int. A missing or non-positive value falls back to 96.
    return pels > 0 ? static_cast<int>((static_cast<std::int64_t>(pels) * 254 + 5000) / 10000) : 96;
}

QString AdjustmentText(double x, double y)
{
    // A positive y means the rectangle was found too low, so the text reports a move up; a
    // positive x likewise reports a move left. Negative values are negated, so the direction word
    // carries the sign.
    const QString vertical = y >= 0 ? QString::asprintf("(上へ%.3gmm、", y) : QString::asprintf("(下へ%.3gmm、", -y);
    const QString horizontal =
        x >= 0 ? QString::asprintf("左へ%.3gmmに設定しました。）", x) : QString::asprintf("右へ%.3gmmに設定しました。）", -x);
    return vertical + horizontal;
}

} // namespace

bool CCorvaneView::BeginScan()
{
    BeginAcquire();
    return true;
}

void CCorvaneView::OnTwainDeviceSettings()
{
    EndTextEdit();
    SelectSource();
}

void CCorvaneView::OnError(int)
{
    AfxMessageBox(IDS_SCANNER_FAILED, MB_ICONINFORMATION);
}

void CCorvaneView::OnCloseDsRequest()
{
    CTwainManager::OnCloseDsRequest();
    // Closing the scanner's window ends a waiting adjustment, so the next scan is an ordinary one.
    m_bAutoAdjustMode = false;
}

void CCorvaneView::OnScannedImage(GlobalBlock dib)
{
    const TW_IMAGEINFO& info = GetImageInfoRecord();
    // Offsets 24 and 28 are the horizontal and vertical pixels-per-metre fields of a
    // BITMAPINFOHEADER. The image info is read here, before the source manager is closed.
    std::unique_ptr<CImage> image =
        ImageFromScan(dib, ScanResolution(info.XResolution, dib, 24), ScanResolution(info.YResolution, dib, 28));
    dib.clear();
    // One picture per acquisition; the next scan opens the manager again.
    CloseSourceManager();
    UnloadSourceManager();

    if (m_bAutoAdjustMode) {
        if (!image) {
            // Nothing to evaluate: the adjustment ends, and says so, rather than waiting on.
            m_bAutoAdjustMode = false;
            ShowAutoAdjustFailure(this);
            return;
        }
        EvaluateAutoPrintPos(*image);
        return;
    }
    // Without a picture an ordinary scan leaves the document as it was.
    if (!image) return;
    CCorvaneDoc* document = GetDocument();
    image->SetFormat(CImage::kFormatBmp);
    image->SetModified(true);
    document->SetImage(std::move(image));
    document->SetModifiedFlag();
    // The new picture may differ in size from the old one, so scroll sizes and rulers are worked
    // out again after SetImage.
    UpdateScrollSizes();
    UpdateRulers();
    Invalidate();
    document->DiscardImageBackup();
    if (auto* frame = dynamic_cast<CMainFrame*>(&GetParentFrame())) frame->GetImageBar().UpdateZoomText();
}

void CCorvaneView::EvaluateAutoPrintPos(CImage& image)
{
    // Cleared before anything can fail, so the next scan is ordinary whatever the outcome here.
    m_bAutoAdjustMode = false;
    int dpiX = 0, dpiY = 0;
    image.GetDPI(dpiX, dpiY);
    std::vector<CRect> rects(kMostRecognizedRects);
    const GlobalBlock* dib = image.GetDibHandle();
    // The count bounds the search below; without a DIB it is 0 and the adjustment reports failure.
    // The first rectangle that fits wins.
    m_nRecogRectCount = static_cast<unsigned short>(dib ? BmptoMem(*dib, rects.data(), CRect()) : 0);
    const CRect* found = nullptr;
    for (unsigned i = 0; i < m_nRecogRectCount && !found; ++i)
        if (FitsReferenceRectangle(rects[i], dpiX, dpiY)) found = &rects[i];
    if (!found) {
        ShowAutoAdjustFailure(this);
        return;
    }
    CRect rect = *found;
    rect.NormalizeRect();
    // Displacement from the expected 2 inches, in millimetres: a left edge at pixel 410 at 200 dpi
    // is 2.05 inches, so x is 1.27 mm too far right and the correction stored below is -1.27.
    const double x = (static_cast<double>(rect.left) / dpiX - 2.0) * 25.4;
    const double y = (static_cast<double>(rect.top) / dpiY - 2.0) * 25.4;
    CCorvaneDoc* document = GetDocument();
    document->ResetPrintAdjust(-x, -y, 0);
    // Makes DoFilePrint ask, after its next successful print, whether to take these values over as
    // the confirmed offsets.
    document->Settings().printCorrectionUnconfirmed = true;

    CAutoPrintPosResultDlg result(this);
    result.m_strResult = AdjustmentText(x, y);
    result.DoModal();
}

void CCorvaneView::OnAutoPrintPosAdjust()
{
    EndTextEdit();
    CAutoAdjustPrintDlg printStep(this);
    const int choice = RunModalDialog(printStep);
    if (choice == IDOK) {
        // Must be set before RunPrintJob, which reads it to print a single A4 portrait page and to
        // leave the current printer's settings alone.
        m_bAutoAdjustMode = true;
        Invalidate();
        // The scan step only makes sense for a test page that was printed.
        if (!RunPrintJob(true)) {
            m_bAutoAdjustMode = false;
            return;
        }
        m_bAutoAdjustMode = true;
    } else if (choice == CAutoAdjustPrintDlg::kSkipTestPrint) {
        m_bAutoAdjustMode = true;
    } else {
        m_bAutoAdjustMode = false;
        return;
    }
    CAutoAdjustScanDlg scanStep(this);
    if (RunModalDialog(scanStep) != IDOK) {
        m_bAutoAdjustMode = false;
        return;
    }
    // On success the flag stays set, because OnScannedImage needs it when the picture arrives.
    if (!BeginAcquire()) m_bAutoAdjustMode = false;
}
