/*
 * Draws the printer's paper in white on grey, with the form placed on it as the print position
 * dialog's present values would print it. A paint event passes the widget's size to Render, which
 * fits the paper to that size, then draws the background and the objects, each through a mapping
 * from ComputePrintMapping. Nothing is kept between paints: the controls, the document and the
 * printer are read each time, so an update is enough to show a change.
 */
#include "view/print_pos_preview.h"

#include "app/corvane_doc.h"
#include "foundation/current_printer.h"
#include "foundation/image.h"
#include "foundation/printer_utilities.h"
#include "foundation/round.h"
#include "foundation/units.h"
#include "platform/cdc.h"
#include "view/form_print_job.h"
#include "view/print_mapping.h"
#include "view/print_pos_dlg.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kPaperInset = 10;

} // namespace

QSizeF CurrentPaperInches()
{
    const CurrentPrinter& printer = CurrentPrinter::Instance();
    // Millimetres are exact for the metric papers; Qt rounds their inches.
    QSizeF paper = printer.PageSize().size(QPageSize::Millimeter) / 25.4;
    // The page size does not carry the orientation, so landscape swaps the sides: A4 turns from
    // 210 x 297 mm to 297 x 210.
    if (printer.PageOrientation() == QPageLayout::Landscape) paper.transpose();
    return paper;
}

PrintPosPreview::PrintPosPreview(CPrintPosDlg& dialog) : QWidget(&dialog), m_dialog(dialog) {}

QImage PrintPosPreview::Render(QSize size) const
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(160, 160, 160));
    CCorvaneDoc& document = m_dialog.Document();
    const QSizeF paper = CurrentPaperInches();
    if (paper.isEmpty() || !document.HasImage()) return picture;
    // The smaller factor lets the whole paper fit at zoom 1: A4 in 300 x 420 gives about 33.9
    // across and 34.2 down, so 33.9 is used.
    const double pixelsPerInch = std::min((size.width() - 2.0 * kPaperInset) / paper.width(),
                                          (size.height() - 2.0 * kPaperInset) / paper.height())
                                 * m_dialog.m_dPreviewZoom;
    // A picture narrower or lower than the two insets gives a negative factor and stays grey.
    if (pixelsPerInch <= 0.0) return picture;
    const QPoint corner(kPaperInset - m_dialog.HorizontalScroll(), kPaperInset - m_dialog.VerticalScroll());
    {
        // The block ends this painter before dc draws on the same picture, as a paint device takes
        // one active painter at a time.
        QPainter painter(&picture);
        painter.fillRect(QRectF(corner, paper * pixelsPerInch), Qt::white);
    }

    PrintMappingInput objects;
    document.GetImage()->GetDPI(objects.dpiX, objects.dpiY);
    objects.widthRate = m_dialog.HorizontalScale()->value();
    objects.heightRate = m_dialog.VerticalScale()->value();
    const int unit = m_dialog.UnitBox()->currentIndex() == 1 ? kUnitInch : kUnitMillimetre;
    const PrintOffsets& confirmed = document.Settings().confirmedOffsets;
    // Added in inches because the two may be in different units: 25.4 mm here and a confirmed 0.5
    // inch make 1.5.
    objects.offsetX = UnitToInches(unit, m_dialog.HorizontalPosition()->value()) + UnitToInches(confirmed.unit, confirmed.horizontal);
    objects.offsetY = UnitToInches(unit, m_dialog.VerticalPosition()->value()) + UnitToInches(confirmed.unit, confirmed.vertical);
    objects.stretchFormat = m_dialog.m_nStretch;
    objects.imageSize = document.GetImageSize();
    PrinterPaperSizeInches(objects.printableWidth, objects.printableHeight);
    const bool backgroundPrinted = document.Settings().printBackground;
    // A background that is not printed stays where it is; only the objects move over it.
    PrintMappingInput background = objects;
    if (!backgroundPrinted) {
        background.widthRate = background.heightRate = 1.0;
        background.offsetX = background.offsetY = 0.0;
        background.stretchFormat = 0;
    }

    CDC dc(picture);
    dc.SetMapMode(MM_ANISOTROPIC);
    // The viewport spans one inch of paper, and the window extent says how many image pixels fill
    // it: 96 at 96 dpi and scale 1.
    dc.SetViewportExt(Round(pixelsPerInch), Round(pixelsPerInch));
    dc.SetViewportOrg(corner.x(), corner.y());
    const auto apply = [&dc](const PrintMappingInput& input) {
        const PrintWindowMapping mapping = ComputePrintMapping(input);
        dc.SetWindowExt(mapping.windowExt.cx, mapping.windowExt.cy);
        dc.SetWindowOrg(mapping.windowOrg.x, mapping.windowOrg.y);
    };
    // The background goes first so that the objects lie over it. Only the window changes between
    // them; the viewport, with zoom and scrolling, is shared.
    apply(background);
    DrawPrintedBackground(dc, PrintedPicture(document.GetImage()));
    apply(objects);
    DrawPrintedObjects(document, dc, backgroundPrinted);
    return picture;
}

void PrintPosPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Render(size()));
}
