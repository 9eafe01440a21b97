/*
 * Drives table printing through the print dialog to PDF files, through the settings sheet into the
 * table's layout, and through the preview. The fixture's helpers queue an answer in a
 * ModalResponder before opening the modal dialog, because the opening call returns only once the
 * dialog is closed. Cell texts of the form R4C2 (row 4, column 2) show which cells reached which
 * page. Several tests compare a Snapshot or the layout before and after, to prove that a job or a
 * refused setting leaves nothing behind.
 */
#include "dialogs/filter_edits.h"
#include "foundation/paper_codes.h"
#include "platform/print_abort_window.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "res/string_table.h"
#include "table/cv_setup_sheet.h"
#include "table/table_print.h"
#include "table/table_print_dialogs.h"
#include "table/table_view.h"
#include "tests/printing/cups_environment.h"
#include "tests/printing/print_form_fixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>

namespace {

class TablePrint : public PrintForm {
protected:
    CTable& table() { return *doc().GetTable(); }
    CTableView& tableView() { return *doc().GetTableView(); }

    // Prints the table to a PDF file through the print dialog, as the dialog's answer sets it up.
    QString PrintToPdf(const QString& name, const std::function<void(QPrinter&)>& choose = {})
    {
        // The path comes back even when no file was written, which lets the cancel test check that
        // none exists.
        const QString path = m_files.filePath(name);
        ModalResponder modal;
        modal.AnswerDialog([&](QDialog& dialog) {
            QPrinter& printer = *dynamic_cast<QPrintDialog&>(dialog).printer();
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(u8"表ﾃﾞｰﾀ印刷"));
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            if (choose) choose(printer);
            return int(IDOK);
        });
        tableView().PrintTable();
        return path;
    }

    // Opens the settings sheet and runs check while it is up; check's return value ends the sheet
    // and is what DoModal gives back. The responder is passed along so that check can queue
    // answers to message boxes the sheet raises.
    template <typename Check>
    int RunSheet(Check check)
    {
        CCVSetupSheet sheet(&table(), QString::fromUtf8(u8"表データ印刷設定"), nullptr);
        ModalResponder modal;
        modal.AnswerDialog([&](QDialog&) { return check(sheet, modal); });
        return sheet.DoModal();
    }
};

TEST(TableMargins, WholeMillimetresInTwips)
{
    // The fraction of a millimetre is dropped before the conversion and the twips are cut down
    // too: 25.4 becomes 25, and 25 * 1440 / 25.4 = 1417.3 gives 1417, where the full 25.4 would
    // give 1440.
    const std::pair<double, int> cases[] = {{10.9, 566}, {10.0, 566}, {0.0, 0}, {25.4, 1417}, {0.99, 0}};
    for (const auto& [mm, twips] : cases) EXPECT_EQ(MarginTwips(mm), twips) << mm;
}

TEST_F(TablePrint, FieldNameRowPrintsAsTheFirstRow)
{
    table().SetHeaderRowMode();
    const QString pdf = PrintToPdf(QStringLiteral("names.pdf"));
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const QString text = PdfPageText(pdf, 1);
    ASSERT_TRUE(text.contains(QStringLiteral("R0C1"))) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("R0C1")), text.indexOf(QStringLiteral("R1C1")));
}

TEST_F(TablePrint, ColumnBreakDoublesThePagesAndPageRangePicksOne)
{
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_EQ(tableView().LoadPrintSheet(table(), printer), 1);
    // The break stands before column 2: page 1 keeps column 1, page 2 gets columns 2 and 3.
    table().GetColBreaks() = {2};
    EXPECT_EQ(tableView().LoadPrintSheet(table(), printer), 2);
    const QString both = PrintToPdf(QStringLiteral("both.pdf"));
    ASSERT_EQ(PdfPageCount(both), 2);
    EXPECT_TRUE(PdfPageText(both, 1).contains(QStringLiteral("R4C1")));
    EXPECT_FALSE(PdfPageText(both, 1).contains(QStringLiteral("R4C2")));
    EXPECT_TRUE(PdfPageText(both, 2).contains(QStringLiteral("R4C3")));

    const QString second = PrintToPdf(QStringLiteral("second.pdf"), [](QPrinter& p) {
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(2, 2);
    });
    // The file holds just the chosen page, so the table's page 2 is read back as page 1 of the
    // PDF.
    ASSERT_EQ(PdfPageCount(second), 1);
    EXPECT_TRUE(PdfPageText(second, 1).contains(QStringLiteral("R4C2")));
}

TEST_F(TablePrint, SelectionFromTheFirstDataColumnPrintsThatColumn)
{
    // Control coordinates: column 2 is the table's first column.
    tableView().SetRecordedBlock({.col = 2, .col2 = 2, .row = 3, .row2 = 4});
    // Rows are shifted as well: control rows 3 and 4 are table rows 2 and 3, so the block covers
    // R2C1 and R3C1 only.
    const QString pdf = PrintToPdf(QStringLiteral("selection.pdf"), [](QPrinter& p) { p.setPrintRange(QPrinter::Selection); });
    const QString text = PdfPageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("R2C1")) && text.contains(QStringLiteral("R3C1"))) << text.toStdString();
    for (const char* absent : {"R2C2", "R1C1", "R4C1"}) EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
}

TEST_F(TablePrint, TablePaperGoesOnTheJobOnlyAndNothingChanges)
{
    table().GetPrintLayout().paperSize = DMPAPER_A5;
    table().GetPrintLayout().orientation = DMORIENT_LANDSCAPE;
    // Taken after the layout is set, so the comparison below sees just what printing changed.
    const Snapshot before = Take();
    const QString pdf = PrintToPdf(QStringLiteral("a5.pdf"));
    // A5 is 148 by 210 mm, about 420 by 595 points, with the long side first in landscape.
    EXPECT_EQ(PdfInfoField(pdf, QStringLiteral("Page size")), QStringLiteral("595 x 420 pts (A5)"));
    EXPECT_EQ(CurrentPrinter::Instance().PaperCode(), DMPAPER_A4);
    EXPECT_EQ(CurrentPrinter::Instance().PageOrientation(), QPageLayout::Portrait);
    EXPECT_EQ(Take(), before);
}

TEST_F(TablePrint, CancelPrintsNothingButKeepsTheSheetLoaded)
{
    ModalResponder modal;
    modal.AnswerDialog([](QDialog&) { return int(IDCANCEL); });
    tableView().PrintTable();
    // The sheet is filled even though the dialog was cancelled. Its column 2 is table column 2,
    // but its row 5 is table row 4, one further down.
    EXPECT_EQ(tableView().GetPrintSheet().GetText(2, 5), QStringLiteral("R4C2"));
    EXPECT_EQ(tableView().GetPrintSheet().LookAt(1, 1).fontName, TableFontName());
}

// Watches the table job's cancel window page by page and presses Cancel before `cancelAt`.
class AbortWatch {
public:
    // Page numbers start at 1, so the default 0 never matches and the job runs to its end.
    explicit AbortWatch(int cancelAt = 0)
    {
        // The observer captures this, so it must not outlive the watch; the destructor puts the
        // previous one back. text and visible keep the state at the last page seen.
        m_previous = SetPrintAbortObserver([this, cancelAt](CPrintAbortWindow& window, int page) {
            pages.push_back(page);
            text = window.findChild<QLabel*>(QStringLiteral("abortText"))->text();
            visible = window.isVisible();
            if (page == cancelAt) window.CancelButton()->click();
        });
    }
    ~AbortWatch() { SetPrintAbortObserver(m_previous); }
    std::vector<int> pages;
    QString text;
    bool visible = false;

private:
    PrintAbortObserver m_previous;
};

TEST_F(TablePrint, TheCancelWindowShowsTheAbortTextWhileEachPagePrints)
{
    table().GetColBreaks() = {2, 3};
    AbortWatch watch;
    const QString pdf = PrintToPdf(QStringLiteral("all.pdf"));
    EXPECT_EQ(PdfPageCount(pdf), 3);
    EXPECT_EQ(watch.pages, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(watch.visible);
    EXPECT_EQ(watch.text, QString::fromUtf8(u8"印刷を中止するためにはは、[ｷｬﾝｾﾙ]をｸﾘｯｸしてください。"));
}

TEST_F(TablePrint, CancelStopsTheJobBeforeTheNextPageAndChangesNothing)
{
    table().GetColBreaks() = {2, 3};
    const Snapshot before = Take();
    {
        AbortWatch watch(2);
        const QString pdf = PrintToPdf(QStringLiteral("cancelled.pdf"));
        EXPECT_EQ(watch.pages, (std::vector<int>{1, 2}));
        EXPECT_FALSE(QFile::exists(pdf)) << "a cancelled file job leaves no file";
    }
    {
        // On a printer queue the cancelled job never reaches the spooler.
        const QString newestJob = Scheduler().NewestJobDocument(kPdfQueue);
        AbortWatch watch(1);
        ModalResponder modal;
        // The printer is accepted as it stands; PrintToPdf would redirect the job to a file and
        // bypass the queue.
        modal.AnswerDialog([](QDialog&) { return int(IDOK); });
        tableView().PrintTable();
        EXPECT_EQ(watch.pages, (std::vector<int>{1}));
        EXPECT_EQ(Scheduler().NewestJobDocument(kPdfQueue), newestJob);
    }
    EXPECT_EQ(Take(), before);
}

TEST_F(TablePrint, PrintSheetUsesTheSizesOfFullZoom)
{
    tableView().SetZoom(200);
    const double width = table().GetSheet()->GetColWidth(3);
    const double height = table().GetSheet()->GetRowHeight(2);
    QPrinter printer(QPrinter::HighResolution);
    tableView().LoadPrintSheet(table(), printer);
    // At zoom 200 the view's sizes are twice those of full zoom, hence the halves. The view's
    // column 3 is column 2 of the print sheet, which lacks the view's leading column; row 2 is the
    // same in both.
    EXPECT_DOUBLE_EQ(tableView().GetPrintSheet().GetColWidth(2), width / 2);
    EXPECT_DOUBLE_EQ(tableView().GetPrintSheet().GetRowHeight(2), height / 2);
}

TEST_F(TablePrint, PreviewStepsAndZooms)
{
    CTablePrintPreviewDlg one(table(), 100, nullptr);
    EXPECT_EQ(one.PageCount(), 1);
    EXPECT_FALSE(one.NextButton()->isEnabled());
    EXPECT_FALSE(one.PreviousButton()->isEnabled());
    // The preview opens at its lowest zoom, so zooming out needs one step in first.
    EXPECT_FALSE(one.ZoomOutButton()->isEnabled());
    one.ZoomIn();
    EXPECT_TRUE(one.ZoomOutButton()->isEnabled());

    table().GetRowBreaks() = {4, 7};
    CTablePrintPreviewDlg three(table(), 100, nullptr);
    ASSERT_EQ(three.PageCount(), 3);
    EXPECT_TRUE(three.NextButton()->isEnabled());
    // Two clicks reach page 3; the third finds the button disabled, and Qt ignores click() on a
    // disabled button.
    for (int step = 0; step < 3; ++step) three.NextButton()->click();
    EXPECT_EQ(three.CurrentPage(), 3);
    EXPECT_FALSE(three.NextButton()->isEnabled());
    EXPECT_TRUE(three.PreviousButton()->isEnabled());
}

TEST_F(TablePrint, SettingsSheetUnknownPaperSelectsTheFirst)
{
    table().GetPrintLayout().paperSize = DMPAPER_B4; // not on the PDF queue's list
    EXPECT_EQ(RunSheet([](CCVSetupSheet& sheet, ModalResponder&) {
        EXPECT_EQ(sheet.PageSetupPage().PrinterLabel()->text(), kPdfQueue);
        // The fallback to the first entry is display only: cancelling must leave B4 in the layout.
        EXPECT_EQ(sheet.PageSetupPage().PaperList()->currentIndex(), 0);
        return int(IDCANCEL);
    }), IDCANCEL);
    EXPECT_EQ(table().GetPrintLayout().paperSize, DMPAPER_B4);
}

TEST_F(TablePrint, SettingsSheetRefusesMarginsAndStaysOpen)
{
    TablePrintLayout& layout = table().GetPrintLayout();
    layout.paperSize = DMPAPER_A4;
    const TablePrintLayout before = layout;
    // Rows: left, right, expected message; the sheet stays open each time and writes nothing.
    // Landscape A4 is 297 mm wide and 210 mm high.
    const struct {
        const char* left;
        const char* right;
        const char* top;
        QString message;
    } refused[] = {{"100", "120", "150", res::LoadString(IDS_MARGINS_TOO_LARGE)},
                   {"-1", "10", "10", res::LoadString(AFX_IDP_PARSE_REAL_RANGE).arg(QStringLiteral("0"), QStringLiteral("297"))},
                   {"x", "10", "10", res::LoadString(AFX_IDP_PARSE_REAL)}};
    // Row 1 fails on height alone: 100 + 120 = 220 fits in 297, but 150 plus the 70 in edit 1 is
    // 220, over 210. Row 2 leaves the range 0 to 297, whose upper end is the landscape width, and
    // row 3 is no number.
    for (const auto& row : refused) {
        RunSheet([&](CCVSetupSheet& sheet, ModalResponder& modal) {
            CCVPageSetupPage& page = sheet.PageSetupPage();
            page.OrientationButtons()->button(1)->click(); // landscape: must be taken back with the rest
            page.MarginEdit(2)->setText(QLatin1String(row.left));
            page.MarginEdit(3)->setText(QLatin1String(row.right));
            page.MarginEdit(0)->setText(QLatin1String(row.top));
            page.MarginEdit(1)->setText(QStringLiteral("70"));
            // The answer is queued before accept(), which raises the message box and waits for it.
            modal.AnswerMessageBox(IDOK);
            sheet.accept();
            // Rejected is also the result of a dialog not yet closed, so this shows that accept()
            // did not go through.
            EXPECT_EQ(sheet.result(), QDialog::Rejected) << row.left;
            EXPECT_EQ(modal.MessageBoxes().size(), 1u);
            if (!modal.MessageBoxes().empty()) {
                EXPECT_EQ(modal.MessageBoxes()[0].text, row.message) << row.left;
            }
            return int(IDCANCEL);
        });
        EXPECT_EQ(layout, before) << row.left;
    }
    // Landscape A4 has room for 100 + 120 mm.
    EXPECT_EQ(RunSheet([](CCVSetupSheet& sheet, ModalResponder&) {
        CCVPageSetupPage& page = sheet.PageSetupPage();
        page.OrientationButtons()->button(1)->click();
        page.PageOrderButtons()->button(2)->click();
        page.MarginEdit(2)->setText(QStringLiteral("100"));
        page.MarginEdit(3)->setText(QStringLiteral("120"));
        sheet.accept();
        // No message box is expected; a refusal would leave the result at Rejected and come back
        // as IDCANCEL.
        return sheet.result() == QDialog::Accepted ? int(IDOK) : int(IDCANCEL);
    }), IDOK);
    EXPECT_EQ(layout.leftMargin, 100.0);
    EXPECT_EQ(layout.rightMargin, 120.0);
    EXPECT_EQ(layout.orientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(layout.pageOrder, 2);
    EXPECT_EQ(layout.paperSize, DMPAPER_A4);
    EXPECT_EQ(layout.columnBreaks, before.columnBreaks);
}

TEST_F(TablePrint, SettingsSheetBreaksAndFlags)
{
    TablePrintLayout& layout = table().GetPrintLayout();
    // With 12 rows, 10 is a valid break and 13 is the first number past the range.
    table().SetRowCount(12);
    EXPECT_EQ(RunSheet([&](CCVSetupSheet& sheet, ModalResponder& modal) {
        sheet.SetActivePage(1);
        CCVBreakPage& page = sheet.BreakPage();
        // With three columns, 0 and 4 lie just outside the range 1 to 3; each raises one message.
        for (const char* column : {"0", "4"}) {
            page.ColumnEdit()->setText(QLatin1String(column));
            modal.AnswerMessageBox(IDOK);
            page.OnAddColumnBreak();
        }
        for (const char* row : {"2", "10", "3"}) {
            page.RowEdit()->setText(QLatin1String(row));
            page.OnAddRowBreak();
        }
        page.RowEdit()->setText(QStringLiteral("10"));
        modal.AnswerMessageBox(IDOK);
        page.OnAddRowBreak();
        page.RowEdit()->setText(QStringLiteral("13"));
        modal.AnswerMessageBox(IDOK);
        page.OnAddRowBreak();
        const std::vector<QString> expected = {res::LoadString(IDS_COLUMN_BREAK_RANGE).arg(1).arg(3),
                                               res::LoadString(IDS_COLUMN_BREAK_RANGE).arg(1).arg(3),
                                               res::LoadString(IDS_ROW_BREAK_TWICE).arg(10),
                                               res::LoadString(IDS_ROW_BREAK_RANGE).arg(1).arg(12)};
        EXPECT_EQ(modal.MessageBoxes().size(), expected.size());
        for (std::size_t i = 0; i < std::min(expected.size(), modal.MessageBoxes().size()); ++i)
            EXPECT_EQ(modal.MessageBoxes()[i].text, expected[i]);
        sheet.SetActivePage(2);
        // Box 1 stands for grid; sheetBorder must keep its value.
        sheet.SheetPage().FlagBox(1)->setChecked(false);
        sheet.accept();
        return int(IDOK);
    }), IDOK);
    // The list sorts as text.
    EXPECT_EQ(layout.rowBreaks, (std::vector<int>{10, 2, 3}));
    EXPECT_TRUE(layout.columnBreaks.empty());
    EXPECT_FALSE(layout.grid);
    EXPECT_TRUE(layout.sheetBorder);

    layout.rowBreaks = {};
    // A break added on the page reaches the layout only through accept(), so cancelling drops it.
    RunSheet([](CCVSetupSheet& sheet, ModalResponder&) {
        sheet.SetActivePage(1);
        CCVBreakPage& page = sheet.BreakPage();
        page.RowEdit()->setText(QStringLiteral("2"));
        page.OnAddRowBreak();
        return int(IDCANCEL);
    });
    EXPECT_TRUE(layout.rowBreaks.empty());
}

} // namespace
