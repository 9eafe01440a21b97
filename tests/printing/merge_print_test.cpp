/*
 * Prints the fixture's form to a PDF file, to the CUPS queue and through the print dialog, and
 * reads back with command line tools what a job wrote. The tests check the number of pages, the
 * record on each, the embedded background and the title. Where a job must leave the document
 * alone, a snapshot taken before it is compared with one taken after, so the snapshot has to
 * follow the last deliberate change to the form. Dialogs and message boxes are answered by a
 * responder that must be set up before the command runs.
 */
#include "tests/printing/print_form_fixture.h"

#include "foundation/image.h"
#include "foundation/printer_utilities.h"
#include "platform/dib_from_image.h"
#include "res/command_ids.h"
#include "res/string_table.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

#include <cups/cups.h>

namespace {

TEST_F(PrintForm, PageCountFollowsTheMarksTheTableObjectAndTheLinks)
{
    // Nine rows less the two unmarked ones leave seven, a page for each.
    EXPECT_EQ(doc().GetPrintPageCount(), 7) << "linked text, option on";

    doc().SetTableObjectPrintedAsShown(false);
    EXPECT_EQ(doc().GetPrintPageCount(), 1) << "option off without a table object";
    CDrawBook* book = AddTableObject(3);
    // The count rounds up: seven marked rows at three a page need 3 pages, the last with a single
    // row.
    EXPECT_EQ(doc().GetPrintPageCount(), 3) << "7 rows, 3 a page";
    doc().GetTable()->SetRowFlag(0, false);
    // With row 0 unmarked six rows remain, which fill 2 pages exactly; no empty third page may
    // follow.
    EXPECT_EQ(doc().GetPrintPageCount(), 2) << "6 rows, 3 a page";
    book->m_nRows = 0;
    EXPECT_EQ(doc().GetPrintPageCount(), 6) << "a table object of no rows counts as one a page";

    doc().SetTableObjectPrintedAsShown(true);
    // Column 0 means the text is not linked, so nothing differs between records and one page is
    // enough even with rows marked.
    linked->m_nLinkColumn = 0;
    EXPECT_EQ(doc().GetPrintPageCount(), 1) << "no linked text";
    linked->m_nLinkColumn = 2;
    for (int row = 0; row < 9; ++row) doc().GetTable()->SetRowFlag(row, false);
    EXPECT_EQ(doc().GetPrintPageCount(), 1) << "nothing marked";
    doc().GetTable()->SetRowFlag(0, true);
    doc().SetImage(nullptr);
    EXPECT_EQ(doc().GetPrintPageCount(), 1) << "no background";
}

// The images the PDF's pages draw: one entry for each time a page draws one, with the number of
// the object that holds its pixels.
std::vector<int> PdfImageObjects(const QString& path)
{
    std::vector<int> objects;
    const QStringList lines = ToolOutput(QStringLiteral("pdfimages"), {"-list", path}).split(u'\n', Qt::SkipEmptyParts);
    // Two heading lines; the object number is the eleventh column.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u' ', Qt::SkipEmptyParts);
        // Shorter lines are passed over, since they have no eleventh column to read.
        if (fields.size() > 10) objects.push_back(fields[10].toInt());
    }
    return objects;
}

// The grey level of a point of a page rendered at 10 dpi, given in tenths of an inch.
int PdfPageGreyAt(const QString& path, int page, QPoint tenths)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // At 10 dpi one pixel is a tenth of an inch, so the point serves as the pixel position
    // unchanged: {10, 100} is 1 inch in and 10 inches down.
    ToolOutput(QStringLiteral("pdftoppm"),
               {"-r", "10", "-gray", "-singlefile", "-f", QString::number(page), "-l", QString::number(page), path, stem});
    const QImage rendered(stem + QStringLiteral(".pgm"));
    // A page that was not rendered, or a point outside it, gives -1, which is no grey level.
    return rendered.valid(tenths) ? qGray(rendered.pixel(tenths)) : -1;
}

TEST_F(PrintForm, PdfPrinterWritesOnePagePerMarkedRowAndLeavesTheDocumentAlone)
{
    // The picture's bottom three inches are black at the left, so a page drawn upside down shows.
    QImage picture(1654, 2339, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // At 200 dpi 600 pixels are three inches; the black starts at row 1739, about 8.7 inches down.
    QPainter(&picture).fillRect(0, 2339 - 600, 600, 600, Qt::black);
    // 7874 pixels per metre are 200 dpi (7874 * 0.0254 = 199.9996), which makes the picture the
    // size of an A4 page.
    const GlobalBlock dib = PackedDibFromImage(picture, 7874, 7874);
    auto background = std::make_unique<CImage>();
    background->SetDIB(&dib);
    doc().SetImage(std::move(background));
    const Snapshot before = Take();
    const QString printerBefore = CurrentPrinter::Instance().Name();
    const QString path = WritePdf(QStringLiteral("merge.pdf"));

    ASSERT_EQ(PdfPageCount(path), 7);
    for (int k = 1; k <= 7; ++k) {
        // Pages count from 1 as MarkedRow does: page 3 carries row 3, because row 2 is unmarked,
        // and reads R3C2.
        const QString text = PdfPageText(path, k);
        EXPECT_EQ(text, CellValue(MarkedRow(k), 2)) << "page " << k;
    }
    const std::vector<int> images = PdfImageObjects(path);
    // Sorted and stripped of duplicates, the list names each stored image once. A background kept
    // as 3 bands gives 3 numbers and 21 draws; a copy stored for each page would give more
    // numbers, each drawn once.
    std::vector<int> embedded = images;
    std::sort(embedded.begin(), embedded.end());
    embedded.erase(std::unique(embedded.begin(), embedded.end()), embedded.end());
    ASSERT_FALSE(embedded.empty()) << "the pages draw the background";
    EXPECT_EQ(images.size(), 7 * embedded.size());
    // The total alone could come out right with one band drawn too often and another left out, so
    // each is counted as well.
    for (const int object : embedded)
        EXPECT_EQ(std::count(images.begin(), images.end(), object), 7) << "every page draws each embedded band of the picture, object " << object;
    // Ten inches down lies in the black and two inches down in the white above it; on a page drawn
    // upside down the two would change places.
    for (int k : {1, 7}) {
        EXPECT_LT(PdfPageGreyAt(path, k, {10, 100}), 64) << "page " << k << ", 1 inch in, 10 inches down";
        EXPECT_GT(PdfPageGreyAt(path, k, {10, 20}), 192) << "page " << k << ", 1 inch in, 2 inches down";
    }
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(CurrentPrinter::Instance().Name(), printerBefore);
}

TEST_F(PrintForm, CupsQueueGetsTheMergedPagesAsPdf)
{
    const Snapshot before = Take();
    ASSERT_TRUE(view().PrintWithoutPrompt());
    // The document is taken from the spool, so the checks cover what reached the queue.
    const QString spooled = Scheduler().NewestJobDocument(kPdfQueue);
    ASSERT_TRUE(QFile::exists(spooled));
    ASSERT_EQ(PdfPageCount(spooled), 7);
    // The fourth marked row is row 4 (after 0, 1 and 3), so the text is R4C2.
    EXPECT_EQ(PdfPageText(spooled, 4), CellValue(MarkedRow(4), 2));
    EXPECT_EQ(Take(), before);
}

TEST_F(PrintForm, TableObjectPagesByItsGroupsAndNothingMarkedPrintsOnePage)
{
    doc().SetTableObjectPrintedAsShown(false);
    AddTableObject(3);
    const Snapshot before = Take();
    EXPECT_EQ(PdfPageCount(WritePdf(QStringLiteral("groups.pdf"))), 3);
    EXPECT_EQ(Take(), before);

    // This changes the marks on purpose, so it comes after the snapshots have been compared.
    for (int row = 0; row < 9; ++row) doc().GetTable()->SetRowFlag(row, false);
    doc().SetTableObjectPrintedAsShown(true);
    const QString path = WritePdf(QStringLiteral("none.pdf"));
    EXPECT_EQ(PdfPageCount(path), 1);
    EXPECT_EQ(PdfPageText(path, 1), QString()) << "a linked text without records prints empty";
}

TEST_F(PrintForm, PdfKeepsATitleOf31BytesAndReplacesALongerOneForTheJob)
{
    struct Case {
        QString title;
        QString pdfTitle;
    };
    // The limit counts bytes, not characters: 31 one-byte letters are kept and 32 are too long,
    // but so are sixteen kana, each of which takes at least two bytes.
    const Case cases[] = {
        {QString(31, u'a'), QString(31, u'a')},
        {QString(32, u'a'), QString::fromUtf8(u8"ミルテアPRO3ドキュメント")},
        {QString(16, u'あ'), QString::fromUtf8(u8"ミルテアPRO3ドキュメント")},
    };
    for (const Case& c : cases) {
        doc().SetTitle(c.title);
        const QString path = WritePdf(QStringLiteral("title.pdf"));
        EXPECT_EQ(PdfInfoField(path, QStringLiteral("Title")), c.pdfTitle) << c.title.toStdString();
        EXPECT_EQ(doc().GetTitle(), c.title);
    }
}

TEST_F(PrintForm, CancelledPdfFileLeavesPrinterAndDocumentAsTheyWere)
{
    const Snapshot before = Take();
    // Not the queue the fixture selected, so a printer left switched or put back to the default
    // would show.
    CurrentPrinter::Instance().SetPrinterName(kRawQueue);
    ModalResponder modal;
    modal.AnswerDialog([](QDialog&) { return int(IDCANCEL); });
    view().OnSaveAsPdf();
    EXPECT_EQ(CurrentPrinter::Instance().Name(), kRawQueue);
    EXPECT_EQ(Take(), before);
}

TEST_F(PrintForm, PrintAsksToConfirmTheOffsetsOnlyAfterAJobPrinted)
{
    doc().Settings().printCorrectionUnconfirmed = true;
    doc().Settings().print.horMove = 1.5;
    {
        // Each job has a responder of its own, so its list of message boxes starts empty.
        ModalResponder modal;
        modal.AnswerDialog([](QDialog&) { return int(IDCANCEL); });
        view().DoFilePrint();
        EXPECT_TRUE(modal.MessageBoxes().empty()) << "a cancelled print dialog asks nothing";
    }
    {
        ModalResponder modal;
        modal.AnswerDialog([](QDialog&) { return int(IDOK); });
        // No leaves the correction unconfirmed, and the next printed job asks again.
        modal.AnswerMessageBox(IDNO);
        view().DoFilePrint();
        ASSERT_EQ(modal.MessageBoxes().size(), 1u);
        EXPECT_TRUE(doc().Settings().printCorrectionUnconfirmed);
    }
    ModalResponder modal;
    modal.AnswerDialog([](QDialog&) { return int(IDOK); });
    modal.AnswerMessageBox(IDYES);
    view().DoFilePrint();
    EXPECT_FALSE(doc().Settings().printCorrectionUnconfirmed);
    EXPECT_DOUBLE_EQ(doc().Settings().confirmedOffsets.horizontal, 1.5);
}

TEST_F(PrintForm, WithoutAPrinterPrintingIsRefused)
{
    CurrentPrinter::Instance().SetPrinterName(QString());
    // The scheduler's default queue would be taken up again: take the scheduler's queues away
    // by looking through a socket that answers nothing.
    const QByteArray server = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", m_files.filePath(QStringLiteral("none.sock")).toLocal8Bit());
    // Null makes CUPS choose its server afresh from the environment, so the variable has to be set
    // first.
    cupsSetServer(nullptr);
    ModalResponder modal;
    modal.AnswerMessageBox(IDOK);
    view().DoFilePrint();
    modal.AnswerMessageBox(IDOK);
    view().OnSavePrintImage();
    // Put back before the ASSERT below, which leaves the test at once when it fails and would keep
    // later tests from reaching the scheduler.
    qputenv("CUPS_SERVER", server);
    cupsSetServer(nullptr);
    ASSERT_EQ(modal.MessageBoxes().size(), 2u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, res::LoadString(IDS_NO_PRINTER));
    EXPECT_EQ(modal.MessageBoxes()[1].text, res::LoadString(IDS_NO_PRINTER_FOR_IMAGE));
}

} // namespace
