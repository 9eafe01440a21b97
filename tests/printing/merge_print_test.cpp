#include "tests/printing/print_form_fixture.h"

#include "foundation/printer_utilities.h"
#include "res/command_ids.h"
#include "res/string_table.h"

#include <QFile>

#include <cups/cups.h>

namespace {

TEST_F(PrintForm, PageCountFollowsTheMarksTheTableObjectAndTheLinks)
{
    EXPECT_EQ(doc().GetPrintPageCount(), 7) << "linked text, option on";

    doc().SetTableObjectPrintedAsShown(false);
    EXPECT_EQ(doc().GetPrintPageCount(), 1) << "option off without a table object";
    CDrawBook* book = AddTableObject(3);
    EXPECT_EQ(doc().GetPrintPageCount(), 3) << "7 rows, 3 a page";
    doc().GetTable()->SetRowFlag(0, false);
    EXPECT_EQ(doc().GetPrintPageCount(), 2) << "6 rows, 3 a page";
    book->m_nRows = 0;
    EXPECT_EQ(doc().GetPrintPageCount(), 6) << "a table object of no rows counts as one a page";

    doc().SetTableObjectPrintedAsShown(true);
    linked->m_nLinkColumn = 0;
    EXPECT_EQ(doc().GetPrintPageCount(), 1) << "no linked text";
    linked->m_nLinkColumn = 2;
    for (int row = 0; row < 9; ++row) doc().GetTable()->SetRowFlag(row, false);
    EXPECT_EQ(doc().GetPrintPageCount(), 1) << "nothing marked";
    doc().GetTable()->SetRowFlag(0, true);
    doc().SetImage(nullptr);
    EXPECT_EQ(doc().GetPrintPageCount(), 1) << "no background";
}

TEST_F(PrintForm, PdfPrinterWritesOnePagePerMarkedRowAndLeavesTheDocumentAlone)
{
    const Snapshot before = Take();
    const QString printerBefore = CurrentPrinter::Instance().Name();
    const QString path = WritePdf(QStringLiteral("merge.pdf"));

    ASSERT_EQ(PdfPageCount(path), 7);
    for (int k = 1; k <= 7; ++k) {
        const QString text = PdfPageText(path, k);
        EXPECT_EQ(text, CellValue(MarkedRow(k), 2)) << "page " << k;
    }
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(CurrentPrinter::Instance().Name(), printerBefore);
}

TEST_F(PrintForm, CupsQueueGetsTheMergedPagesAsPdf)
{
    const Snapshot before = Take();
    ASSERT_TRUE(view().PrintWithoutPrompt());
    const QString spooled = Scheduler().NewestJobDocument(kPdfQueue);
    ASSERT_TRUE(QFile::exists(spooled));
    ASSERT_EQ(PdfPageCount(spooled), 7);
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
        ModalResponder modal;
        modal.AnswerDialog([](QDialog&) { return int(IDCANCEL); });
        view().DoFilePrint();
        EXPECT_TRUE(modal.MessageBoxes().empty()) << "a cancelled print dialog asks nothing";
    }
    {
        ModalResponder modal;
        modal.AnswerDialog([](QDialog&) { return int(IDOK); });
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
    cupsSetServer(nullptr);
    ModalResponder modal;
    modal.AnswerMessageBox(IDOK);
    view().DoFilePrint();
    modal.AnswerMessageBox(IDOK);
    view().OnSavePrintImage();
    qputenv("CUPS_SERVER", server);
    cupsSetServer(nullptr);
    ASSERT_EQ(modal.MessageBoxes().size(), 2u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, res::LoadString(IDS_NO_PRINTER));
    EXPECT_EQ(modal.MessageBoxes()[1].text, res::LoadString(IDS_NO_PRINTER_FOR_IMAGE));
}

} // namespace
