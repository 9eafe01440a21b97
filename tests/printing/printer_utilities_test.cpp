/*
 * Checks the printer functions against a private CUPS scheduler with two queues and against the
 * virtual PDF printer: listing printers and papers, choosing the current one, applying stored
 * settings, sending jobs and measuring the page. SetUp puts the shared CurrentPrinter on the PDF
 * queue with A4 portrait, the state the expected values start from. Settings reach a QPrinter
 * through ConfigurePrinter and return through TakeFrom, so a test changes a QPrinter of its own
 * between the two calls.
 */
#include "foundation/current_printer.h"
#include "foundation/paper_codes.h"
#include "foundation/printer_utilities.h"
#include "foundation/round.h"
#include "tests/printing/cups_environment.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinterInfo>
#include <QSizeF>
#include <QTemporaryDir>

#include <poppler-qt6.h>

namespace {

class PrinterUtilities : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Scheduler().IsRunning()) {
            if (!SchedulerRequired())
                GTEST_SKIP() << "no private CUPS scheduler: " << Scheduler().Error().toStdString();
            FAIL() << "no private CUPS scheduler: " << Scheduler().Error().toStdString();
        }
        Select(kPdfQueue, QPageSize::A4, QPageLayout::Portrait);
    }

    // The printer is chosen before the paper, so the paper asked for holds whatever the change of
    // printer did to it. If the printer is refused, the assertion returns from here and the paper
    // stays as it was.
    static void Select(const QString& printer, QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
    {
        ASSERT_TRUE(MakePrinterDefault(printer));
        CurrentPrinter::Instance().SetPaper(QPageSize(paper), orientation);
    }

    static CurrentPrinter& Current() { return CurrentPrinter::Instance(); }
};

TEST_F(PrinterUtilities, QtListsTheSchedulersQueuesThroughCups)
{
    const QStringList names = QPrinterInfo::availablePrinterNames();
    EXPECT_TRUE(names.contains(kRawQueue));
    EXPECT_TRUE(names.contains(kPdfQueue));
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), kPdfQueue);
}

TEST_F(PrinterUtilities, StartsOnTheSystemDefaultPrinter)
{
    EXPECT_EQ(g_startupPrinter, kPdfQueue);
}

TEST_F(PrinterUtilities, ListsTheQueuesWithTheirDevicesThenThePdfPrinter)
{
    const std::vector<PrinterInfo2> printers = EnumPrintersLevel2();
    ASSERT_EQ(printers.size(), 3u);
    EXPECT_EQ(printers.back().printerName, PdfPrinterName());
    EXPECT_TRUE(printers.back().portName.isEmpty());
    // The bound leaves out the last entry, the PDF printer, which has no port. Writing i + 1 on
    // the left avoids the wrap that size() - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < printers.size(); ++i)
        EXPECT_EQ(printers[i].portName, "file://" + Scheduler().DeviceFile(printers[i].printerName));

    // Four old names and one old port against three printers: the call must replace both lists, as
    // adding to them or only overwriting entries would leave a wrong size.
    QStringList names{"stale", "stale", "stale", "stale"};
    QStringList ports{"stale"};
    EXPECT_EQ(GetPrinterNamesAndPorts(names, ports), 3);
    ASSERT_EQ(names.size(), 3);
    ASSERT_EQ(ports.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(names[i], printers[i].printerName);
        EXPECT_EQ(ports[i], printers[i].portName);
    }
}

TEST_F(PrinterUtilities, PaperListGivesEachCodedPaperOnce)
{
    QStringList names{"stale"};
    QList<short> codes{99, 98};
    const int count = GetPaperList(kPdfQueue, names, codes);
    ASSERT_GT(count, 0);
    ASSERT_EQ(names.size(), count);
    ASSERT_EQ(codes.size(), count);
    // The two lists run in parallel, so the place of a code in one is the place of its name in the
    // other.
    EXPECT_EQ(names[codes.indexOf(DMPAPER_A4)], "A4");
    for (short code : {DMPAPER_LETTER, DMPAPER_LEGAL, DMPAPER_A5, DMPAPER_B5})
        EXPECT_TRUE(codes.contains(code)) << code;
    EXPECT_FALSE(codes.contains(DMPAPER_A3));
    EXPECT_FALSE(codes.contains(DMPAPER_USER));
    // The borderless variants carry the same codes and are left out.
    for (short code : codes)
        EXPECT_EQ(codes.count(code), 1) << code;

    // Both lists still hold the PDF queue's papers here, so finding them empty afterwards shows
    // that a printer without a paper list clears them as well as giving 0.
    EXPECT_EQ(GetPaperList(kRawQueue, names, codes), 0);
    EXPECT_TRUE(names.isEmpty());
    EXPECT_TRUE(codes.isEmpty());
    EXPECT_EQ(GetPaperList("NoSuchQueue", names, codes), 0);

    EXPECT_GT(GetPaperList(PdfPrinterName(), names, codes), 0);
    for (short code : {DMPAPER_A3, DMPAPER_A4, DMPAPER_A5, DMPAPER_B4, DMPAPER_B5, DMPAPER_LETTER, DMPAPER_LEGAL,
                       DMPAPER_JAPANESE_POSTCARD})
        EXPECT_TRUE(codes.contains(code)) << code;
}

TEST_F(PrinterUtilities, OnlyAnInstalledPrinterBecomesCurrent)
{
    // Copies and duplex are given to the current printer first, so that the job set up further
    // down can show whether the copies survive a change of printer.
    QPrinter setUp;
    Current().ConfigurePrinter(setUp);
    setUp.setCopyCount(3);
    setUp.setDuplex(QPrinter::DuplexLongSide);
    Current().TakeFrom(setUp);

    EXPECT_FALSE(MakePrinterDefault("NoSuchQueue"));
    EXPECT_FALSE(MakePrinterDefault("formraw"));
    // A refused name must leave the printer that was current before, not an empty one.
    EXPECT_EQ(Current().Name(), kPdfQueue);

    EXPECT_TRUE(MakePrinterDefault(kRawQueue));
    EXPECT_EQ(Current().Name(), kRawQueue);
    EXPECT_EQ(Current().PaperCode(), DMPAPER_A4);
    QPrinter job;
    Current().ConfigurePrinter(job);
    EXPECT_EQ(job.printerName(), kRawQueue);
    EXPECT_EQ(job.copyCount(), 3);

    EXPECT_TRUE(MakePrinterDefault(PdfPrinterName()));
    // Starts with a text other than the expected one, so a call that left it untouched would be
    // noticed.
    QString name = "kept";
    GetDefaultPrinterName(name);
    EXPECT_EQ(name, PdfPrinterName());
}

// One call with its three arguments, its result and the state of CurrentPrinter afterwards. A
// false result does not mean that nothing changed, as printer and paper are applied separately: an
// unknown printer still lets A5 landscape through to the current queue, and a custom paper code
// still leaves the raw queue current.
struct ApplyCase {
    const char* what;
    QString printer;
    short paper;
    short orientation;
    bool applied;
    QString expectedPrinter;
    short expectedPaper;
    short expectedOrientation;
};

TEST_F(PrinterUtilities, ApplyPrinterSettingsAppliesWhatThePrinterTakes)
{
    const QString none;
    // A value of -1 stands for a setting not stored. Paper and orientation are taken only as a
    // pair: A5 with orientation -1 leaves A4 portrait and still counts as success, while A5 with
    // the unknown orientation 3 leaves the same state but gives false.
    const ApplyCase cases[] = {
        {"printer and paper", kRawQueue, DMPAPER_B5, DMORIENT_LANDSCAPE, true, kRawQueue, DMPAPER_B5, DMORIENT_LANDSCAPE},
        {"empty name: paper only", none, DMPAPER_A5, DMORIENT_LANDSCAPE, true, kPdfQueue, DMPAPER_A5, DMORIENT_LANDSCAPE},
        {"no paper stored", kRawQueue, -1, -1, true, kRawQueue, DMPAPER_A4, DMORIENT_PORTRAIT},
        {"orientation missing", kRawQueue, DMPAPER_A5, -1, true, kRawQueue, DMPAPER_A4, DMORIENT_PORTRAIT},
        {"printer not installed", "NoSuchQueue", DMPAPER_A5, DMORIENT_LANDSCAPE, false, kPdfQueue, DMPAPER_A5,
         DMORIENT_LANDSCAPE},
        {"paper the printer lacks", kPdfQueue, DMPAPER_A3, DMORIENT_LANDSCAPE, false, kPdfQueue, DMPAPER_A4,
         DMORIENT_PORTRAIT},
        {"raw queue takes any paper", kRawQueue, DMPAPER_A3, DMORIENT_PORTRAIT, true, kRawQueue, DMPAPER_A3,
         DMORIENT_PORTRAIT},
        {"pdf printer takes any paper", PdfPrinterName(), DMPAPER_JAPANESE_POSTCARD, DMORIENT_PORTRAIT, true,
         PdfPrinterName(), DMPAPER_JAPANESE_POSTCARD, DMORIENT_PORTRAIT},
        {"unknown paper code", kPdfQueue, 9999, DMORIENT_PORTRAIT, false, kPdfQueue, DMPAPER_A4, DMORIENT_PORTRAIT},
        {"custom paper code", kRawQueue, DMPAPER_USER, DMORIENT_PORTRAIT, false, kRawQueue, DMPAPER_A4,
         DMORIENT_PORTRAIT},
        {"unknown orientation", kPdfQueue, DMPAPER_A5, 3, false, kPdfQueue, DMPAPER_A4, DMORIENT_PORTRAIT},
    };
    for (const ApplyCase& c : cases) {
        // Rows change the shared printer, some even when they give false, so each one starts again
        // from the same state.
        Select(kPdfQueue, QPageSize::A4, QPageLayout::Portrait);
        EXPECT_EQ(ApplyPrinterSettings(c.printer, c.paper, c.orientation), c.applied) << c.what;
        EXPECT_EQ(Current().Name(), c.expectedPrinter) << c.what;
        EXPECT_EQ(Current().PaperCode(), c.expectedPaper) << c.what;
        EXPECT_EQ(Current().Orientation(), c.expectedOrientation) << c.what;
    }
}

TEST_F(PrinterUtilities, ApplyingADocumentsPrinterKeepsTheOtherSettings)
{
    // Set up on a queue that prints both sides, then moved to one that does not and back.
    QPrinter setUp;
    Current().ConfigurePrinter(setUp);
    setUp.setCopyCount(2);
    setUp.setCollateCopies(false);
    setUp.setDuplex(QPrinter::DuplexLongSide);
    setUp.setColorMode(QPrinter::GrayScale);
    Current().TakeFrom(setUp);
    ASSERT_EQ(Current().Name(), kPdfQueue);
    ASSERT_TRUE(MakePrinterDefault(kRawQueue));

    ASSERT_TRUE(ApplyPrinterSettings(kPdfQueue, DMPAPER_B5, DMORIENT_LANDSCAPE));
    QPrinter job;
    Current().ConfigurePrinter(job);
    EXPECT_EQ(job.copyCount(), 2);
    EXPECT_FALSE(job.collateCopies());
    // Two-sided printing is back after the stay on a queue without it, so the choice has to be
    // kept as made, not cut down to what the printer of the moment can do.
    EXPECT_EQ(job.duplex(), QPrinter::DuplexLongSide);
    EXPECT_EQ(job.colorMode(), QPrinter::GrayScale);
}

TEST_F(PrinterUtilities, AJobGoesToTheCurrentPrinterWithItsSettings)
{
    ASSERT_TRUE(ApplyPrinterSettings(kPdfQueue, DMPAPER_B5, DMORIENT_LANDSCAPE));
    QPrinter setUp;
    // `setUp` starts from the settings just applied, so taking it back adds the copies and the
    // duplex without losing B5 landscape.
    Current().ConfigurePrinter(setUp);
    setUp.setCopyCount(2);
    setUp.setDuplex(QPrinter::DuplexLongSide);
    Current().TakeFrom(setUp);

    QPrinter job(QPrinter::HighResolution);
    Current().ConfigurePrinter(job);
    QPainter painter;
    ASSERT_TRUE(painter.begin(&job));
    painter.drawRect(100, 100, 200, 200);
    // Ending the painter finishes the job and hands it over, so this must come before the
    // scheduler is asked for its attributes.
    ASSERT_TRUE(painter.end());

    const QMap<QByteArray, QString> attributes = Scheduler().NewestJobAttributes(kPdfQueue);
    EXPECT_EQ(attributes.value("media"), "B5");  // the queue's name for JIS B5
    EXPECT_EQ(attributes.value("copies"), "2");
    EXPECT_EQ(attributes.value("sides"), "two-sided-long-edge");
}

TEST_F(PrinterUtilities, TheVirtualPdfPrinterWritesTheCurrentPaper)
{
    ASSERT_TRUE(ApplyPrinterSettings(PdfPrinterName(), DMPAPER_B5, DMORIENT_LANDSCAPE));
    QTemporaryDir folder;
    const QString path = folder.filePath("job.pdf");
    QPrinter job(QPrinter::HighResolution);
    Current().ConfigurePrinter(job);
    job.setOutputFileName(path);
    QPainter painter;
    ASSERT_TRUE(painter.begin(&job));
    painter.drawRect(100, 100, 200, 200);
    ASSERT_TRUE(painter.end());

    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    ASSERT_TRUE(document);
    ASSERT_EQ(document->numPages(), 1);
    const QSizeF points = document->page(0)->pageSizeF();
    // JIS B5 is 182 x 257 mm, and landscape puts the long side across: 257 / 25.4 * 72 is 728.5
    // points wide and 182 / 25.4 * 72 is 515.9 high. The tolerance of one point allows for sizes
    // kept in whole points.
    EXPECT_NEAR(points.width(), 257 / 25.4 * 72, 1);
    EXPECT_NEAR(points.height(), 182 / 25.4 * 72, 1);
}

TEST_F(PrinterUtilities, PrintableSizeLeavesOutTheUnprintableMargins)
{
    double width = 0;
    double height = 0;
    // A4 of the queue's paper list: 595 x 842 points, printable 18..577 x 36..806.
    PrinterPaperSizeInches(width, height);
    // 577 - 18 leaves 559 points across and 806 - 36 leaves 770 down; at 72 points to the inch
    // that is about 7.76 x 10.69 inches.
    EXPECT_NEAR(width, 559 / 72.0, 0.01);
    EXPECT_NEAR(height, 770 / 72.0, 0.01);

    Select(kPdfQueue, QPageSize::A4, QPageLayout::Landscape);
    PrinterPaperSizeInches(width, height);
    // The printable area turns with the page, so the same two figures change places.
    EXPECT_NEAR(width, 770 / 72.0, 0.01);
    EXPECT_NEAR(height, 559 / 72.0, 0.01);

    Select(PdfPrinterName(), QPageSize::A4, QPageLayout::Portrait);
    PrinterPaperSizeInches(width, height);
    // The virtual PDF printer has no margin it cannot print on, so the whole sheet counts: 210 x
    // 297 mm, about 8.27 x 11.69 inches.
    EXPECT_NEAR(width, 210 / 25.4, 0.01);
    EXPECT_NEAR(height, 297 / 25.4, 0.01);
}

TEST_F(PrinterUtilities, PhysicalPageSizeInAnotherDevicesPixels)
{
    // Only the image's resolution matters here, not its 10 x 10 size. QImage keeps whole dots per
    // metre, so 96 dots per inch, 3779.5 per metre, is stored as 3780.
    QImage screen(10, 10, QImage::Format_RGB32);
    screen.setDotsPerMeterX(qRound(96 / 0.0254));
    screen.setDotsPerMeterY(qRound(96 / 0.0254));
    // The physical page, margins included.
    EXPECT_EQ(GetPrinterPageSizeInDCPixels(screen), CSize(Round(595 / 72.0 * 96), Round(842 / 72.0 * 96)));

    // At 96 dots per inch, 842 points come to 1122.7 pixels and 595 points to 793.3 before
    // rounding; landscape puts the longer one first.
    Select(PdfPrinterName(), QPageSize::A4, QPageLayout::Landscape);
    // Qt measures standard sizes in whole points: A4 is 842 x 595 points.
    EXPECT_EQ(GetPrinterPageSizeInDCPixels(screen), CSize(Round(842 / 72.0 * 96), Round(595 / 72.0 * 96)));
}

} // namespace
