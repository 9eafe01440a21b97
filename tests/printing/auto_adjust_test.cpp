/*
 * Follows a scanned picture from the raw bitmap block to its two uses in the view: as the form's
 * background, or as the measure for the print position. In adjustment mode the view looks for a
 * reference rectangle in the scan and stores the opposite of its displacement as the print
 * correction; otherwise the scan becomes the document's image. The tests draw such scans or print
 * and rasterise the real test page, and queue an answer for a dialog before the call that opens
 * it. The last tests walk through the wizard's steps.
 */
#include "tests/printing/print_form_fixture.h"

#include "foundation/printer_utilities.h"
#include "platform/dib_from_image.h"
#include "res/auto_adjust_pictures.h"
#include "view/auto_adjust_dialogs.h"
#include "view/corvane_view.h"
#include "view/image_preview_static.h"
#include "view/scan_bitmap.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>

#include <cstring>

namespace {

// Pixels per metre, the unit of a bitmap header: 200 / 0.0254 is 7874.
constexpr std::int32_t k200Dpi = 7874;

// A white A4 sheet at 200 dpi with the rectangles drawn as 5-pixel strokes centred on their edges.
GlobalBlock ScanWithRectangles(const std::vector<QRect>& rects)
{
    QImage sheet(1654, 2339, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (const QRect& r : rects) {
        // Summed by hand because QRect::right() and bottom() lie one pixel short of x + width and
        // y + height. For x 420 and width 400 the strokes cover 418 to 422 and 818 to 822, so
        // their middles are exactly 400 apart.
        const int right = r.x() + r.width();
        const int bottom = r.y() + r.height();
        painter.fillRect(r.x() - 2, r.y() - 2, r.width() + 5, 5, Qt::black);
        painter.fillRect(r.x() - 2, bottom - 2, r.width() + 5, 5, Qt::black);
        painter.fillRect(r.x() - 2, r.y() - 2, 5, r.height() + 5, Qt::black);
        painter.fillRect(right - 2, r.y() - 2, 5, r.height() + 5, Qt::black);
    }
    painter.end();
    return PackedDibFromImage(sheet, k200Dpi, k200Dpi);
}

// Answers the result dialog with OK, keeping the text it showed.
DialogResponder ReadResult(QString& text)
{
    // The text is captured by reference, so the caller's string must still exist when the dialog
    // runs.
    return [&text](QDialog& dialog) {
        EXPECT_TRUE(dynamic_cast<CAutoPrintPosResultDlg*>(&dialog));
        text = dialog.findChild<QLabel*>(QStringLiteral("1165"))->text();
        return static_cast<int>(IDOK);
    };
}

DialogResponder ExpectFailureDialog()
{
    return [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("227"));
        return static_cast<int>(IDOK);
    };
}

class ScanReception : public ::testing::Test {
protected:
    ScanReception() { ClearSettingsSection(QStringLiteral("Print")); }
    FormFixture form{CSize(1654, 2339)};
    ModalResponder modal;
};

} // namespace

TEST(ScanBitmap, AnEightBitScanGetsItsFullTableAndTheScansResolution)
{
    // 2 x 2 pixels at 8 bits, colours-used 0, no resolution, size-image 0.
    GlobalBlock dib(40 + 1024 + 8, 0);
    const std::uint8_t header[40] = {40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0};
    std::memcpy(dib.data(), header, sizeof header);
    // The running pattern makes a shifted or reordered table or pixel row show up in the
    // comparison below.
    for (int i = 0; i < 1024 + 8; ++i) dib[40 + i] = static_cast<std::uint8_t>(i * 7);

    const QByteArray file = BmpFileFromScan(dib, 200, 300);
    const std::uint8_t expected[54] = {
        'B', 'M', 0x3E, 0x04, 0, 0, 0, 0, 0, 0, 0x36, 0x04, 0, 0,  // size 1086, bits at 1078
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0, 0, 0, 0, 0,
        8, 0, 0, 0,                     // size-image: 2 rows of 4 bytes
        0xC2, 0x1E, 0, 0, 0x23, 0x2E, 0, 0,  // 7874 and 11811 pixels per metre
        0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(file.size(), 1086);
    EXPECT_EQ(std::memcmp(file.constData(), expected, sizeof expected), 0);
    EXPECT_EQ(std::memcmp(file.constData() + 54, dib.data() + 40, 1024 + 8), 0);
    // One byte less than the header calls for gives an empty file, not a truncated picture.
    EXPECT_TRUE(BmpFileFromScan(GlobalBlock(dib.begin(), dib.end() - 1), 200, 200).isEmpty()) << "short block";
    EXPECT_TRUE(BmpFileFromScan({}, 200, 200).isEmpty());
}

TEST_F(ScanReception, WithoutTheAdjustmentTheScanReplacesTheBackground)
{
    QImage grey(10, 7, QImage::Format_Grayscale8);
    grey.fill(0x40);
    GlobalBlock dib = PackedDibFromImage(grey.convertToFormat(QImage::Format_RGB32), 11811, 11811);
    // Cleared first, so that the modified flag checked below can only come from the scan.
    form.doc.SetModifiedFlag(false);
    form.view().OnScannedImage(std::move(dib));
    const CImage* image = form.doc.GetImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 10);
    EXPECT_EQ(image->GetHeight(), 7);
    EXPECT_EQ(image->GetBitCount(), 24);
    EXPECT_EQ(image->GetFormat(), CImage::kFormatBmp);
    EXPECT_TRUE(image->IsModified());
    EXPECT_TRUE(form.doc.IsModified());
    int x = 0, y = 0;
    image->GetDPI(x, y);
    EXPECT_EQ(x, 300);

    form.view().OnScannedImage({});
    EXPECT_EQ(form.doc.GetImage(), image) << "a scan that holds no picture changes nothing";
}

TEST_F(ScanReception, TheReferenceRectangleSetsTheOppositeOffset)
{
    struct Case {
        const char* name;
        std::vector<QRect> rects;
        double horMove, verMove;
        QString text;
    };
    // The reference rectangle measures 400 x 600 pixels and belongs at (400, 400). Found at (420,
    // 380) it lies 20 pixels right and 20 up; at 0.127 mm a pixel that calls for 2.54 mm left,
    // which is negative, and 2.54 mm down, which is positive. In the second case 390 x 630 is
    // still close enough and comes first, so the exact one at (1000, 1000) is passed over: 100
    // pixels give 12.7 mm and 300 give 38.1 mm.
    const Case cases[] = {
        {"right and up", {QRect(420, 380, 400, 600)}, -2.54, 2.54, QStringLiteral("(下へ2.54mm、左へ2.54mmに設定しました。）")},
        {"the first that fits wins",
         {QRect(300, 100, 390, 630), QRect(1000, 1000, 400, 600)}, 12.7, 38.1,
         QStringLiteral("(下へ38.1mm、右へ12.7mmに設定しました。）")},
    };
    for (const Case& c : cases) {
        DocumentSettings& settings = form.doc.Settings();
        settings.printCorrectionUnconfirmed = false;
        // The mode lasts for one scan, so it is set again for each case.
        form.view().m_bAutoAdjustMode = true;
        QString text;
        modal.AnswerDialog(ReadResult(text));
        form.view().OnScannedImage(ScanWithRectangles(c.rects));
        EXPECT_FALSE(form.view().m_bAutoAdjustMode) << c.name;
        // The tolerance is just over one pixel, 0.127 mm.
        EXPECT_NEAR(settings.print.horMove, c.horMove, 0.13) << c.name;
        EXPECT_NEAR(settings.print.verMove, c.verMove, 0.13) << c.name;
        EXPECT_EQ(settings.print.unitMode, 0) << c.name;
        EXPECT_TRUE(settings.printCorrectionUnconfirmed) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST_F(ScanReception, WithoutAFittingRectangleTheFailureDialogChangesNothing)
{
    // No rectangle at all, one 20 pixels too wide, and one 40 pixels too low in height.
    const std::vector<QRect> cases[] = {{}, {QRect(420, 380, 420, 600)}, {QRect(420, 380, 400, 560)}};
    DocumentSettings& settings = form.doc.Settings();
    // A value other than zero, so that a reset would be noticed as well as a new correction.
    settings.print.horMove = 1.5;
    for (const std::vector<QRect>& rects : cases) {
        form.view().m_bAutoAdjustMode = true;
        modal.AnswerDialog(ExpectFailureDialog());
        form.view().OnScannedImage(ScanWithRectangles(rects));
        EXPECT_FALSE(form.view().m_bAutoAdjustMode);
        EXPECT_EQ(settings.print.horMove, 1.5);
    }
    // A scan that cannot be read ends the adjustment the same way.
    form.view().m_bAutoAdjustMode = true;
    modal.AnswerDialog(ExpectFailureDialog());
    form.view().OnScannedImage({});
    EXPECT_FALSE(form.view().m_bAutoAdjustMode);
    // Three sheets and the empty scan, one failure dialog each.
    EXPECT_EQ(modal.DialogCount(), 4);
    EXPECT_EQ(settings.print.horMove, 1.5);
}

TEST_F(PrintForm, TheTestPageScannedShiftedGivesTheOppositeCorrection)
{
    UseCurrentPrinter(PdfPrinterName(), QPageSize::A4);
    const QString pdf = m_files.filePath(QStringLiteral("test-page.pdf"));
    ModalResponder modal;
    AnswerPdfFile(modal, pdf);
    view().m_bAutoAdjustMode = true;
    ASSERT_TRUE(view().PrintWithoutPrompt());
    const QString stem = m_files.filePath(QStringLiteral("test-page"));
    // Rendered at 200 dpi, so a pixel of the page is a pixel of the scan built from it.
    ToolOutput(QStringLiteral("pdftoppm"), {"-r", "200", "-gray", "-singlefile", pdf, stem});
    const QImage page(stem + QStringLiteral(".pgm"));
    ASSERT_FALSE(page.isNull());
    QImage shifted(page.size(), QImage::Format_RGB32);
    shifted.fill(Qt::white);
    QPainter painter(&shifted);
    // 12 pixels right and 8 up, so the correction must be 12 * 0.127 = 1.524 mm left and 8 * 0.127
    // = 1.016 mm down.
    painter.drawImage(12, -8, page);
    painter.end();

    view().m_bAutoAdjustMode = true;
    QString text;
    modal.AnswerDialog(ReadResult(text));
    view().OnScannedImage(PackedDibFromImage(shifted, k200Dpi, k200Dpi));
    EXPECT_NEAR(doc().Settings().print.horMove, -1.524, 0.13);
    EXPECT_NEAR(doc().Settings().print.verMove, 1.016, 0.13);
}

TEST_F(PrintForm, TheWizardEndsWhenTheTestPageIsNotPrinted)
{
    UseCurrentPrinter(kPdfQueue, QPageSize::A4);
    ModalResponder modal;
    modal.AnswerDialog([](QDialog&) { return static_cast<int>(IDOK); });      // 印　刷
    modal.AnswerDialog([](QDialog&) { return static_cast<int>(IDCANCEL); });  // the print dialog
    view().OnAutoPrintPosAdjust();
    EXPECT_EQ(modal.DialogCount(), 2) << "no scan step";
    EXPECT_FALSE(view().m_bAutoAdjustMode);

    // Skipping the test print leads straight to the scan step, and cancelling there must also
    // leave the mode off.
    modal.AnswerDialog([](QDialog&) { return static_cast<int>(CAutoAdjustPrintDlg::kSkipTestPrint); });
    modal.AnswerDialog([](QDialog&) { return static_cast<int>(IDCANCEL); });  // the scan step
    view().OnAutoPrintPosAdjust();
    EXPECT_FALSE(view().m_bAutoAdjustMode);
}

TEST_F(PrintForm, EachWizardStepShowsItsPictureOverItsPictureControl)
{
    const auto showsPicture = [](const QImage& expected) {
        return [expected](QDialog& dialog) {
            auto* control = dialog.findChild<CImagePreviewStatic*>(QStringLiteral("1325"));
            EXPECT_TRUE(control);
            if (control != nullptr) {
                // Both sides are brought to one format, so that only the pixels decide whether
                // they are equal.
                EXPECT_EQ(control->grab().toImage().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
            }
            // One responder serves both steps: it skips the print step to reach the scan step, and
            // cancels that one.
            return static_cast<int>(dynamic_cast<CAutoAdjustPrintDlg*>(&dialog) ? CAutoAdjustPrintDlg::kSkipTestPrint : IDCANCEL);
        };
    };
    // If the two pictures were equal, a step showing the other's picture would go unnoticed.
    ASSERT_NE(AutoAdjustPrintPicture(), AutoAdjustScanPicture());
    ModalResponder modal;
    modal.AnswerDialog(showsPicture(AutoAdjustPrintPicture()));
    modal.AnswerDialog(showsPicture(AutoAdjustScanPicture()));
    view().OnAutoPrintPosAdjust();
    EXPECT_EQ(modal.DialogCount(), 2);
}
