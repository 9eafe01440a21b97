/*
 * Checks where things land on paper, first as numbers from ComputePrintMapping, then as ink on
 * printed pages. A job is written to PDF, rasterised at 600 dpi and searched for dark pixels, and
 * the box or stroke found is compared with a position worked out here from the image point, the
 * offsets and the scale. The test page is measured the same way at its inch marks. The last tests
 * look at the page saved as an image, which has the background's resolution and not that of the
 * raster.
 */
#include "tests/printing/print_form_fixture.h"

#include "foundation/printer_utilities.h"
#include "foundation/round.h"
#include "objects/shape_object.h"
#include "view/print_mapping.h"

#include <QImage>
#include <QImageReader>

#include <cmath>

namespace {

// Fine enough that the tolerance of 0.2 mm still spans 4.7 pixels.
constexpr double kRaster = 600.0;
// 0.2 mm at 600 dpi.
constexpr double kTolerance = 0.2 / 25.4 * kRaster;

// Page 1 of a PDF at 600 dpi, in grey.
QImage Raster(const QString& pdf, const QString& stem)
{
    // With -singlefile the tool adds no page number, so the file is the stem plus .pgm, the name
    // read back below.
    ToolOutput(QStringLiteral("pdftoppm"), {"-r", "600", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf, stem});
    // A page at 600 dpi is larger than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
    return QImage(stem + QStringLiteral(".pgm"));
}

// The bounding box of the dark pixels within the area.
QRect InkBox(const QImage& page, const QRect& area)
{
    // Starts null, and a null box united with a pixel is that pixel. Without ink, or with an area
    // that misses the page, the box stays empty.
    QRect box;
    const QRect within = area.intersected(page.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        // Takes one byte as one pixel, so the page has to be 8-bit grey; an image of another
        // format must be converted first.
        const uchar* line = page.constScanLine(y);
        for (int x = within.left(); x <= within.right(); ++x)
            if (line[x] < 128) box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The centre of the dark run across the given row (or column) between two bounds.
double StrokeCentre(const QImage& page, bool alongRow, int fixed, int from, int to)
{
    // The mean of the dark positions: a stroke from 1198 to 1202 gives 1200. Both bounds are
    // included and must lie on the page, and just one stroke may cross between them, or the mean
    // falls between two.
    double sum = 0;
    int count = 0;
    for (int i = from; i <= to; ++i) {
        const int x = alongRow ? i : fixed;
        const int y = alongRow ? fixed : i;
        if (qGray(page.pixel(x, y)) < 128) {
            sum += i;
            ++count;
        }
    }
    // No ink gives -1, which is no position on the page.
    return count ? sum / count : -1.0;
}

TEST(PrintMapping, WindowFollowsMagnificationOffsetsAndStretch)
{
    struct Case {
        const char* name;
        PrintMappingInput input;
        CSize windowExt;
        CPoint windowOrg;
    };
    const auto input = [](double rx, double ry, double ox, double oy, int stretch) {
        PrintMappingInput in;
        in.dpiX = in.dpiY = 200;
        in.widthRate = rx;
        in.heightRate = ry;
        in.offsetX = ox;
        in.offsetY = oy;
        in.stretchFormat = stretch;
        // At 200 dpi this is 5 by 10 inches, on a printable area of 8 by 10, so filling the area
        // takes a factor of 1.6 across and 1 down.
        in.imageSize = CSize(1000, 2000);
        in.printableWidth = 8.0;
        in.printableHeight = 10.0;
        return in;
    };
    // The extent is 200 / rate and the origin the negated offset in image pixels: at rate 2, 0.1
    // inch gives an extent of 100 and 0.1 * 200 / 2 = 10. Stretching replaces the extent alone,
    // 200 / 1.6 = 125, while the offset is still divided by the stored rate. Keeping the aspect
    // takes the smaller of 1.6 and 1, hence 200 on both axes.
    const Case cases[] = {
        {"as is", input(1, 1, 0, 0, 0), {200, 200}, {0, 0}},
        {"0.1 inch moves 20 image pixels", input(1, 1, 0.1, -0.1, 0), {200, 200}, {-20, 20}},
        {"offset at the stored magnification", input(2, 0.5, 0.1, 0.1, 0), {100, 400}, {-10, -40}},
        {"stretch each axis", input(1, 1, 0, 0, 1), {125, 200}, {0, 0}},
        {"stretch keeps the smaller factor", input(1, 1, 0, 0, 2), {200, 200}, {0, 0}},
        {"stretch keeps the offsets of the stored magnification", input(2, 2, 0.1, 0, 1), {125, 200}, {-10, 0}},
        {"a magnification of 0 counts as 1", input(0, -1, 0.1, 0, 0), {200, 200}, {-20, 0}},
    };
    for (const Case& c : cases) {
        const PrintWindowMapping mapping = ComputePrintMapping(c.input);
        EXPECT_EQ(mapping.windowExt, c.windowExt) << c.name;
        EXPECT_EQ(mapping.windowOrg, c.windowOrg) << c.name;
    }
}

TEST_F(PrintForm, FrameAndTextLandWhereTheCorrectionPutsThem)
{
    // Narrower for its height than A4, so the two axes stretch by different factors, 1.65 across
    // and 1.56 down, and the two stretch modes give different pages.
    MakeForm(CSize(1000, 1500));
    // Unlinked, the text prints its own content and the job is a single page.
    linked->m_nLinkColumn = 0;
    linked->SetText(QStringLiteral("HHHH"), false);
    linked->SetPositionRect(300, 800, 900, 900);
    linked->LayoutText();
    auto shape = std::make_unique<CBDrawRect>(CRect(300, 300, 700, 600), &doc());
    doc().AddObject(std::move(shape));
    // The same rectangle as the shape's; the expected position is worked out from it.
    const CRect frame(300, 300, 700, 600);

    struct Case {
        const char* name;
        double horMove;  // mm
        double verMove;
        double widthRate;
        double heightRate;
        int stretch;
    };
    const Case cases[] = {
        {"as is", 0, 0, 1, 1, 0},
        {"moved", 3.5, -2.0, 1, 1, 0},
        {"scaled", 0, 0, 1.1, 0.9, 0},
        {"scaled and moved", 3.5, -2.0, 1.1, 0.9, 0},
        {"stretched", 3.5, -2.0, 1, 1, 1},
        {"stretched keeping the aspect", 0, 0, 1, 1, 2},
    };
    // Set by the first case and used by the ones after it, so the unmoved case has to stay first.
    double textFromCentre = 0;
    for (const Case& c : cases) {
        PrintCorrection& print = doc().Settings().print;
        print.horMove = c.horMove;
        print.verMove = c.verMove;
        // Mode 0 goes with offsets in millimetres, as the cases give them.
        print.unitMode = 0;
        print.widthRate = c.widthRate;
        print.heightRate = c.heightRate;
        print.stretchFormat = c.stretch;
        const QImage page = Raster(WritePdf(QStringLiteral("position.pdf")), m_files.filePath(QStringLiteral("position")));
        ASSERT_FALSE(page.isNull()) << c.name;

        double rx = c.widthRate;
        double ry = c.heightRate;
        if (c.stretch != 0) {
            // The factor that makes the image fill the page's width: 200 * 8.27 / 1000 = 1.65.
            rx = 200 * (QPageSize(QPageSize::A4).size(QPageSize::Inch).width()) / 1000;
            ry = 200 * (QPageSize(QPageSize::A4).size(QPageSize::Inch).height()) / 1500;
            if (c.stretch == 2) rx = ry = std::min(rx, ry);
        }
        // Device pixels at 600 dpi of an image point: the offsets are image pixels at the stored
        // magnification, and the page's scale is that of a whole window extent.
        const double scaleX = 1.0 / Round(200 / rx);
        // The rounding counts: at rate 0.9, 200 / 0.9 = 222.2 becomes 222, and a scale taken from
        // the exact quotient would be off by 0.1 percent, more the further down the page.
        const double scaleY = 1.0 / Round(200 / ry);
        // In the moved case 3.5 mm are 200 * 3.5 / 25.4 = 27.6 image pixels, so the frame's left
        // edge at 300 lands at 327.6 / 200 * 600 = 983. The offset is divided by the stored rate
        // and not by rx, which stretching has replaced.
        const auto deviceX = [&](double x) { return (x + 200 * c.horMove / 25.4 / c.widthRate) * scaleX * kRaster; };
        const auto deviceY = [&](double y) { return (y + 200 * c.verMove / 25.4 / c.heightRate) * scaleY * kRaster; };
        const QRect expectedFrame = QRectF(QPointF(deviceX(frame.left), deviceY(frame.top)),
                                           QPointF(deviceX(frame.right), deviceY(frame.bottom)))
                                        .toRect();
        // A tenth of an inch more on each side lets a misplaced edge be found and measured, and
        // still leaves out the text, which starts 200 image pixels below the frame.
        const QRect frameInk = InkBox(page, expectedFrame.adjusted(-60, -60, 60, 60));
        EXPECT_NEAR(frameInk.left(), expectedFrame.left(), kTolerance) << c.name;
        EXPECT_NEAR(frameInk.top(), expectedFrame.top(), kTolerance) << c.name;
        EXPECT_NEAR(frameInk.right(), expectedFrame.right(), kTolerance) << c.name;
        EXPECT_NEAR(frameInk.bottom(), expectedFrame.bottom(), kTolerance) << c.name;

        // Searched over the whole width of the page, because the text's place across it is what is
        // measured.
        const QRect textBand(0, Round(deviceY(800)) - 20, page.width(), Round(deviceY(900) - deviceY(800)) + 40);
        const QRect textInk = InkBox(page, textBand);
        ASSERT_FALSE(textInk.isEmpty()) << c.name;
        // The text is centred in its box, whose centre moves with the frame.
        const double textCentre = (textInk.left() + textInk.right()) / 2.0;
        // The ink's centre need not fall on that of the box, image column 600, so the distance
        // found in the first case is the reference for the rest.
        if (&c == &cases[0]) textFromCentre = textCentre - deviceX(600);
        EXPECT_NEAR(textCentre, deviceX(600) + textFromCentre, kTolerance) << c.name << ": the text moves with the frame";
    }
}

TEST_F(PrintForm, TestPageIsA4WithItsFigureAtTheInchMarks)
{
    // Letter is the current paper, so the A4 found below can only come from the test page's own
    // job.
    UseCurrentPrinter(PdfPrinterName(), QPageSize::Letter);
    const QString pdf = m_files.filePath(QStringLiteral("test-page.pdf"));
    ModalResponder modal;
    AnswerPdfFile(modal, pdf);
    // With this set, the print call puts out the test page and nothing of the form.
    view().m_bAutoAdjustMode = true;
    ASSERT_TRUE(view().PrintWithoutPrompt());
    EXPECT_EQ(CurrentPrinter::Instance().PageSize().id(), QPageSize::Letter);
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Page size")), QStringLiteral("595 x 842 pts (A4)"));

    const QImage page = Raster(pdf, m_files.filePath(QStringLiteral("test-page")));
    ASSERT_FALSE(page.isNull());
    // Row 2100 crosses the upright strokes at 2 and 4 inches, 1200 and 2400 pixels; column 1800
    // crosses the level ones at 2 and 5 inches. The leeway of 2 pixels is under 0.1 mm.
    EXPECT_NEAR(StrokeCentre(page, true, 2100, 1100, 1300), 1200, 2);
    EXPECT_NEAR(StrokeCentre(page, true, 2100, 2300, 2500), 2400, 2);
    EXPECT_NEAR(StrokeCentre(page, false, 1800, 1100, 1300), 1200, 2);
    EXPECT_NEAR(StrokeCentre(page, false, 1800, 2900, 3100), 3000, 2);
    // The arrow's tip: where its two short strokes and the shaft meet.
    const QRect arrow = InkBox(page, QRect(500, 500, 200, 200));
    // One inch is 600 pixels, and the arrow's ink begins 18 pixels, 0.03 inch, before it.
    EXPECT_NEAR(arrow.left(), 600 - 18, 4);
    EXPECT_NEAR(arrow.top(), 600 - 18, 4);
    // Nothing of the form is on it.
    EXPECT_TRUE(InkBox(page, QRect(0, 0, page.width(), 500)).isEmpty());
}

TEST_F(PrintForm, TestPageJobAsksTheQueueForA4WhileTheCurrentPrinterKeepsLetter)
{
    UseCurrentPrinter(kPdfQueue, QPageSize::Letter);
    view().m_bAutoAdjustMode = true;
    ASSERT_TRUE(view().PrintWithoutPrompt());
    // Read from the job as the scheduler holds it, since this is the paper the queue was asked
    // for, whatever size the PDF's page has.
    EXPECT_EQ(Scheduler().NewestJobAttributes(kPdfQueue).value("media"), QStringLiteral("A4"));
    EXPECT_EQ(CurrentPrinter::Instance().PageSize().id(), QPageSize::Letter);
}

TEST_F(PrintForm, PrintResultImageHasThePageSizeAtTheBackgroundsResolution)
{
    UseCurrentPrinter(PdfPrinterName(), QPageSize::A4);
    const Snapshot before = Take();
    for (const char* name : {"result.bmp", "result.jpg"}) {
        const QString path = m_files.filePath(QString::fromLatin1(name));
        ModalResponder modal;
        modal.AnswerDialog([path](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            // The option must be off, so that the dialog asks before it overwrites a file.
            EXPECT_FALSE(files.testOption(QFileDialog::DontConfirmOverwrite));
            EXPECT_EQ(files.fileMode(), QFileDialog::AnyFile) << "a new name must be possible";
            files.selectFile(path);
            return int(IDOK);
        });
        view().OnSavePrintImage();
        EXPECT_TRUE(modal.MessageBoxes().empty()) << name;
        // The resolution is rounded because a file may hold it per metre, and 7874 * 0.0254 is
        // 199.9996.
        const QString identified =
            ToolOutput(QStringLiteral("identify"), {"-units", "PixelsPerInch", "-format", "%w %h %[fx:round(resolution.x)]", path});
        EXPECT_EQ(identified, QStringLiteral("1654 2339 200")) << name;
    }
    EXPECT_EQ(Take(), before);
}

TEST_F(PrintForm, PrintResultImageShowsTheFirstRecordShiftedByTheOffset)
{
    UseCurrentPrinter(PdfPrinterName(), QPageSize::A4);
    auto shape = std::make_unique<CBDrawRect>(CRect(300, 300, 700, 600), &doc());
    doc().AddObject(std::move(shape));
    // A tenth of an inch, given in millimetres.
    doc().Settings().print.horMove = 0.1 * 25.4;
    doc().Settings().print.widthRate = 2.0;
    const QString path = m_files.filePath(QStringLiteral("shifted.bmp"));
    ASSERT_TRUE(view().RenderPrintPageToImage(path));
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(1654, 2339));
    // 20 image pixels of offset at magnification 2 are 40 pixels.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // Starts at row 250, below the linked text's box, which ends at row 200, so that the frame's
    // ink is what is found.
    const QRect ink = InkBox(grey, QRect(500, 250, 1200, 400));
    // This is 640; an offset left out of the magnification would put the edge at 300 * 2 + 20 =
    // 620.
    EXPECT_NEAR(ink.left(), (300 + 20) * 2, 2);
}

} // namespace
