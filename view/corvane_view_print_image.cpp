/*
 * Saves page 1 of the form as a picture file, drawn at the background picture's resolution on a
 * bitmap the size of the printer's paper. The command handler asks for the path, lets a
 * FormPrintJob put the first page's texts into the objects, and calls the renderer while that job
 * is still alive. The renderer paints background and objects onto the bitmap with the print
 * correction applied, then converts it to a packed DIB that CImage writes out.
 */
#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "app/dialog_folders.h"
#include "foundation/image.h"
#include "foundation/printer_utilities.h"
#include "foundation/round.h"
#include "platform/cdc.h"
#include "platform/dib_from_image.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/wait_cursor.h"
#include "res/command_ids.h"
#include "view/form_print_job.h"

#include <QDir>
#include <QImage>

namespace {

std::int32_t DotsPerMetre(int dpi)
{
    // An inch is 0.0254 m, so 200 dpi gives 7874 dots per metre.
    return Round(dpi / 0.0254);
}

} // namespace

void CCorvaneView::OnSavePrintImage()
{
    if (!ReadyToPrint(IDS_NO_PRINTER_FOR_IMAGE)) return;
    FileDialogChoice& remembered = RememberedDialogFolders().printToImage;
    // Saving under a new name must be possible, so the file need not exist.
    CFileDialog dialog(false, QStringLiteral("bmp"), QString(), OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                       QString::fromUtf8(u8"BITMAP ﾌｧｲﾙ (*.bmp)|*.bmp|JPEG ﾌｧｲﾙ(*.jpg)|*.jpg||"), this);
    dialog.m_ofn.title = QString::fromUtf8(u8"印刷を画像ファイルに保存");
    dialog.m_ofn.initialDir = remembered.folder;
    dialog.m_ofn.filterIndex = remembered.filterIndex;
    if (dialog.DoModal() != IDOK) return;

    CWaitCursor wait;
    const QString path = dialog.GetPathName();
    const QString native = QDir::toNativeSeparators(path);
    // The folder keeps its trailing separator; a path without one leaves it empty, as lastIndexOf
    // then returns -1.
    remembered.folder = native.left(native.lastIndexOf(QDir::separator()) + 1);
    remembered.filterIndex = dialog.m_ofn.filterIndex;
    bool saved = false;
    {
        // The job must outlive the rendering, because the objects hold the page's texts only on
        // its behalf; the block ends it before a failure message can open.
        FormPrintJob job(*this);
        job.SetPageTexts(1);
        saved = RenderPrintPageToImage(path);
    }
    if (!saved) AfxMessageBox(IDS_PRINT_IMAGE_FAILED);
}

bool CCorvaneView::RenderPrintPageToImage(const QString& path)
{
    CCorvaneDoc* document = GetDocument();
    const CImage* background = document->GetImage();
    if (background == nullptr) return false;
    int dpiX = 0;
    int dpiY = 0;
    background->GetDPI(dpiX, dpiY);
    double width = 0.0;
    double height = 0.0;
    PrinterPaperSizeInches(width, height);
    // Paper of 8 by 10 inches at 200 dpi makes 1600 by 2000 pixels. A resolution of 0 makes an
    // empty image, which the null test below turns into a failure.
    QImage page(Round(dpiX * width), Round(dpiY * height), QImage::Format_RGB32);
    if (page.isNull()) return false;
    page.setDotsPerMeterX(DotsPerMetre(dpiX));
    page.setDotsPerMeterY(DotsPerMetre(dpiY));
    page.fill(Qt::white);
    {
        const PrintCorrection& correction = document->Settings().print;
        double offsetX = 0.0;
        double offsetY = 0.0;
        document->GetPrintOffset(offsetX, offsetY);
        CDC dc(page);
        dc.SetMapMode(MM_ANISOTROPIC);
        // The correction's rates scale the drawing: at 200 dpi and a width rate of 1.02, 200
        // logical units cover 204 pixels.
        dc.SetViewportExt(Round(dpiX * correction.widthRate), Round(dpiY * correction.heightRate));
        dc.SetViewportOrg(0, 0);
        dc.SetWindowExt(dpiX, dpiY);
        // The negative origin moves the drawing right and down for positive offsets: half an inch
        // at 200 dpi gives -100, so logical 0 lands 100 units in from the edge.
        dc.SetWindowOrg(-Round(dpiX * offsetX), -Round(dpiY * offsetY));
        const bool backgroundPrinted = document->Settings().printBackground;
        if (backgroundPrinted) DrawPrintedBackground(dc, PrintedPicture(background));
        DrawPrintedObjects(*document, dc, backgroundPrinted);
    }
    const GlobalBlock dib = PackedDibFromImage(page, DotsPerMetre(dpiX), DotsPerMetre(dpiY));
    CImage result;
    result.SetDIB(&dib);
    if (result.GetDibHandle() == nullptr) return false;
    result.SetDPI(dpiX, dpiY);
    return result.SaveFile(path);
}
