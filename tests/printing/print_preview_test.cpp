/*
 * Drives a form's print preview, its printing window and its output to queues and files, and
 * checks them against what reaches the scheduler or the PDF file. A test first queues answers on a
 * ModalResponder, then presses a toolbar button or key that opens the modal window. Checks inside
 * an answer run while that window is open, those after the click once it has gone. Pictures are
 * compared by drawing the printed PDF at the preview's own resolution and measuring how much ink
 * differs. Snapshots taken before and after show whether the form came back unchanged.
 */
#include "tests/printing/print_form_fixture.h"

#include "foundation/paper_codes.h"
#include "platform/print_abort_window.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "table/table_print_dialogs.h"
#include "table/table_view.h"
#include "view/main_frame.h"
#include "view/print_preview_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <cmath>
#include <map>

namespace {

// A page of a PDF file as pdftoppm draws it, in grey, at `dpi`.
QImage PdfPageAt(const QString& path, int page, int dpi, const QString& folder)
{
    // With -singlefile pdftoppm adds only the extension to the base name, so each call for the
    // same folder writes page.pgm over the last one; the picture is loaded before the next call.
    const QString base = folder + QStringLiteral("/page");
    ToolOutput(QStringLiteral("pdftoppm"), {"-gray", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                                            QString::number(page), "-singlefile", path, base});
    // A file that cannot be read gives a null image, which the conversion leaves null, so a caller
    // can test isNull().
    return QImage(base + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The share of the pixels inked on either picture that the other leaves white or nearly, after
// both are blurred a little so that a glyph's edges drawn by two renderers still meet.
double InkMismatch(const QImage& shown, const QImage& printed)
{
    // Two renderings of one page can differ by a pixel through rounding, so both are brought to
    // one common size. Halving that size also does the blurring, because smooth scaling averages
    // neighbouring pixels.
    const QSize size = shown.size().boundedTo(printed.size());
    const QImage a = shown.convertToFormat(QImage::Format_Grayscale8).scaled(size / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = printed.scaled(size / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int inked = 0;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            // Grey runs from 0 for black to 255 for white. A pixel above 200 on both pictures is
            // blank paper and is not counted, so wide margins do not thin out the ratio.
            if (rowA[x] > 200 && rowB[x] > 200) continue;
            ++inked;
            // Greys of 40 and 180 are 140 apart and count as differing; 40 and 120 are 80 apart
            // and do not.
            if (std::abs(int(rowA[x]) - int(rowB[x])) > 96) ++differing;
        }
    }
    // Two blank pictures give 1.0, a full mismatch, so a preview that drew nothing cannot pass as
    // equal to an empty page; this also avoids dividing by zero.
    return inked == 0 ? 1.0 : double(differing) / inked;
}

// Goes through the frame's toolbars, as widgetForAction answers null for a bar that lacks the
// action. The first bar holding it wins, and null comes back when none does.
QWidget* ToolButtonOf(CMainFrame& frame, unsigned id)
{
    QAction& action = frame.CommandAction(id);
    for (QToolBar* bar : frame.findChildren<QToolBar*>())
        if (QWidget* button = bar->widgetForAction(&action)) return button;
    return nullptr;
}

// Declared ahead because the fixture's AnswerPreview calls it, while its body stands below the
// class.
void ShowAtKnownSize(CPrintPreviewWindow& preview);

// Adds a shown and active main window to PrintForm, so that clicks and keys take the way a user's
// would. Its Answer helpers only queue an answer; they must be called before the click or key that
// opens the window.
class PrintPreview : public PrintForm {
protected:
    void SetUp() override
    {
        PrintForm::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be asked for here before the frame and the view are used.
        if (IsSkipped() || HasFatalFailure()) return;
        frame().show();
        // Qt delivers a window's shortcuts only while that window is active, so Ctrl+P needs the
        // frame active as well as the focus in the view.
        QApplication::setActiveWindow(&frame());
        view().setFocus();
    }

    // The cast is unchecked, so the form's view must sit in a CMainFrame.
    CMainFrame& frame() { return static_cast<CMainFrame&>(view().GetParentFrame()); }
    void PressPrintKey() { QTest::keySequence(&view(), QKeySequence(QStringLiteral("Ctrl+P"))); }

    // Clicks the main window's toolbar button of the command.
    void ClickToolButton(unsigned id)
    {
        QWidget* button = ToolButtonOf(frame(), id);
        // A failed assertion leaves this helper without a click but does not end the calling test,
        // which goes on with no window opened.
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The print dialog's answer sends the job to the file.
    static void AnswerPrintDialogToFile(ModalResponder& modal, const QString& path)
    {
        modal.AnswerDialog([path](QDialog& dialog) {
            // Changes the printer the dialog itself works on, in place of what a user would pick
            // there. The reference cast throws if some other dialog turns up.
            QPrinter& printer = *dynamic_cast<QPrintDialog&>(dialog).printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return int(IDOK);
        });
    }

    // The form's preview, when the toolbar opens it, is shown at a known size and handed to
    // `use`, whose answer ends it.
    static void AnswerPreview(ModalResponder& modal, std::function<int(CPrintPreviewWindow&)> use)
    {
        // `use` is moved into the stored answer because the dialog opens only after this function
        // has returned. Whatever it captures by reference must still be alive then.
        modal.AnswerDialog([use = std::move(use)](QDialog& dialog) {
            auto& preview = dynamic_cast<CPrintPreviewWindow&>(dialog);
            ShowAtKnownSize(preview);
            return use(preview);
        });
    }
};

// Whole pages then fill the window at some 100 dpi, whatever the screen.
void ShowAtKnownSize(CPrintPreviewWindow& preview)
{
    // A maximized or full-screen window takes its size from the screen, so that state is cleared
    // before the resize.
    preview.setWindowState(Qt::WindowNoState);
    preview.resize(1000, 1300);
    preview.show();
}

// What a window shows once it is painted.
void Paint(QWidget& window)
{
    // grab() renders the widget at once, so its paint handler has run when this returns, with no
    // wait for the event loop.
    window.grab();
}

// Page numbers that have a picture, among 1..last.
std::vector<int> PagesHeld(const CPrintPreviewWindow& preview, int last)
{
    std::vector<int> held;
    for (int page = 1; page <= last; ++page)
        if (preview.PageImage(page)) held.push_back(page);
    return held;
}

// The job printed first is the reference. Pages 1, 4 and 7 of the preview must match the same
// pages of its PDF and clearly differ from a neighbouring page, which shows that the measure can
// tell pages apart.
TEST_F(PrintPreview, ShowsEachPageAsItIsPrinted)
{
    ASSERT_TRUE(view().PrintWithoutPrompt());
    const QString pdf = Scheduler().NewestJobDocument(kPdfQueue);
    ASSERT_EQ(PdfPageCount(pdf), 7);
    std::map<int, QImage> shown;
    ModalResponder modal;
    AnswerPreview(modal, [&](CPrintPreviewWindow& preview) {
            // Two steps reach the last zoom level. A zoomed page is shown alone, so each SetPage
            // below puts exactly one page in view.
            preview.ZoomIn();
            preview.ZoomIn();
            for (int page : {1, 4, 7}) {
                preview.SetPage(page);
                Paint(preview);
                // The picture is copied because the preview drops a page that leaves the view, and
                // the comparisons run after the preview has ended.
                if (const QImage* image = preview.PageImage(page)) shown[page] = image->copy();
            }
            return int(IDCANCEL);
        });
    ClickToolButton(ID_FORM_PRINT_PREVIEW);
    // A page without a picture never enters the map, so the count catches it. Stopping here also
    // keeps shown[1] below from inserting an empty image.
    ASSERT_EQ(shown.size(), 3u);

    // Dots per metre times 0.0254 metres per inch: 3937 gives 99.9998, which rounds to 100. The
    // PDF is then drawn at the resolution the preview used.
    const int dpi = qRound(shown[1].dotsPerMeterX() * 0.0254);
    for (const auto& [page, image] : shown) {
        const QImage printed = PdfPageAt(pdf, page, dpi, m_files.path());
        ASSERT_FALSE(printed.isNull());
        const double same = InkMismatch(image, printed);
        EXPECT_LT(same, 0.1) << "page " << page;
        // A page of another row differs in its linked text.
        const QImage other = PdfPageAt(pdf, page == 1 ? 2 : page - 1, dpi, m_files.path());
        // The wrong page is page 2 for page 1, which has none before it, and otherwise the page
        // before: 3 for 4, 6 for 7. It must differ by more than twice the right page's share plus
        // 0.05, so a share of 0.04 asks for more than 0.13.
        EXPECT_GT(InkMismatch(image, other), 2 * same + 0.05) << "page " << page;
    }
}

// Moving or zooming only changes which pages are in view; the next paint draws those that have no
// picture yet. That is why Paint comes before each check of pictures or of RenderCount.
TEST_F(PrintPreview, DrawsOnlyThePagesInViewAndGivesTheFormBack)
{
    const Snapshot before = Take();
    ModalResponder modal;
    AnswerPreview(modal, [&](CPrintPreviewWindow& preview) {
            EXPECT_EQ(preview.PageCount(), 7);
            EXPECT_EQ(preview.RenderCount(), 0) << "nothing is drawn before it is shown";
            Paint(preview);
            EXPECT_EQ(preview.RenderCount(), 1);
            Paint(preview);
            EXPECT_EQ(preview.RenderCount(), 1) << "a page in view is drawn once";
            EXPECT_EQ(preview.StatusText(), QString::fromUtf8(u8"ﾍﾟｰｼﾞ 1"));
            EXPECT_FALSE(preview.PreviousButton()->isEnabled());
            EXPECT_FALSE(preview.ZoomOutButton()->isEnabled());

            QTest::mouseClick(preview.NextButton(), Qt::LeftButton);
            Paint(preview);
            // Page 1 lost its picture when it left the view, so the preview holds no more pictures
            // than it shows.
            EXPECT_EQ(PagesHeld(preview, 7), std::vector<int>{2});
            EXPECT_EQ(preview.RenderCount(), 2);

            // The button names the view it switches to: it offers two pages while one is shown,
            // and one page after the click.
            EXPECT_EQ(preview.PageCountButton()->text(), QString::fromUtf8(u8"2ページ"));
            QTest::mouseClick(preview.PageCountButton(), Qt::LeftButton);
            Paint(preview);
            EXPECT_EQ(preview.PageCountButton()->text(), QString::fromUtf8(u8"1ページ"));
            EXPECT_EQ(preview.StatusText(), QString::fromUtf8(u8"ﾍﾟｰｼﾞ 2-3"));
            // The extra parentheses keep the preprocessor from taking the comma inside the braces
            // as the end of a macro argument.
            EXPECT_EQ(PagesHeld(preview, 7), (std::vector<int>{2, 3}));
            // Kept as a base, so that the check after End counts one further drawing whether or
            // not the change to two pages drew page 2 again.
            const int twoPages = preview.RenderCount();

            QTest::keyClick(&preview, Qt::Key_End);
            Paint(preview);
            // With two pages to a view, End shows page 7 alone, as there is no page 8 to stand
            // beside it.
            EXPECT_EQ(preview.StatusText(), QString::fromUtf8(u8"ﾍﾟｰｼﾞ 7"));
            EXPECT_EQ(PagesHeld(preview, 7), std::vector<int>{7});
            EXPECT_EQ(preview.RenderCount(), twoPages + 1) << "pages passed over are never drawn";
            EXPECT_FALSE(preview.NextButton()->isEnabled());

            QTest::mouseClick(preview.ZoomInButton(), Qt::LeftButton);
            Paint(preview);
            EXPECT_EQ(preview.ZoomLevel(), 1);
            EXPECT_FALSE(preview.PageCountButton()->isEnabled()) << "a zoomed page is shown alone";
            EXPECT_EQ(PagesHeld(preview, 7), std::vector<int>{7});
            QTest::mouseClick(preview.ZoomInButton(), Qt::LeftButton);
            // Level 2 is the last, so no further step in is offered, and one step out leads back
            // to level 1.
            EXPECT_FALSE(preview.ZoomInButton()->isEnabled());
            QTest::mouseClick(preview.ZoomOutButton(), Qt::LeftButton);
            EXPECT_EQ(preview.ZoomLevel(), 1);

            // While the preview is open the objects show the page last drawn; never the table.
            EXPECT_EQ(linked->m_strText, CellValue(MarkedRow(7), 2));
            QTest::mouseClick(preview.CloseButton(), Qt::LeftButton);
            // The Close button has already ended the dialog, so its own result is passed on
            // instead of a new one.
            return preview.result();
        });
    ClickToolButton(ID_FORM_PRINT_PREVIEW);
    EXPECT_EQ(modal.DialogCount(), 1);
    // Drawing a page puts its row's cells into the linked objects, so the form matches its first
    // snapshot only if closing the preview gave their own texts back.
    EXPECT_EQ(Take(), before);
}

TEST_F(PrintPreview, PageKeysGoThroughThePagesWhereverTheKeyboardIs)
{
    ModalResponder modal;
    AnswerPreview(modal, [](CPrintPreviewWindow& preview) {
        preview.activateWindow();
        // The window system grants activation some time after it is asked for, and keys find a
        // focused widget only in an active window, so the test waits before sending them.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&preview));
        // The steps build on one another from page 1: down to 2, down to 3, back to 2, then the
        // last page and the first. Changing one step shifts what the later page keys show.
        const struct {
            Qt::Key key;
            const char8_t* shown;
        } steps[] = {
            {Qt::Key_PageDown, u8"ﾍﾟｰｼﾞ 2"}, {Qt::Key_PageDown, u8"ﾍﾟｰｼﾞ 3"}, {Qt::Key_PageUp, u8"ﾍﾟｰｼﾞ 2"},
            {Qt::Key_End, u8"ﾍﾟｰｼﾞ 7"},      {Qt::Key_Home, u8"ﾍﾟｰｼﾞ 1"},
        };
        for (const auto& step : steps) {
            // The key goes to the window, not to a chosen widget, so Qt passes it to whichever
            // child has the focus, as it does with real typing.
            QTest::keyClick(preview.windowHandle(), step.key);
            EXPECT_EQ(preview.StatusText(), QString::fromUtf8(step.shown)) << "after key " << step.key;
        }
        return int(IDCANCEL);
    });
    ClickToolButton(ID_FORM_PRINT_PREVIEW);
    EXPECT_EQ(modal.DialogCount(), 1);
}

TEST_F(PrintPreview, PrintButtonClosesThePreviewAndOpensThePrintDialog)
{
    ModalResponder modal;
    // The answers are used in the order they are queued: the first is for the preview, which its
    // Print button ends, the second for the print dialog that follows.
    AnswerPreview(modal, [](CPrintPreviewWindow& preview) {
        QTest::mouseClick(preview.PrintButton(), Qt::LeftButton);
        return preview.result();
    });
    modal.AnswerDialog([&](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<QPrintDialog*>(&dialog), nullptr);
        EXPECT_EQ(linked->m_strText, QStringLiteral("Own")) << "the preview closed first and gave the texts back";
        return int(IDCANCEL);
    });
    ClickToolButton(ID_FORM_PRINT_PREVIEW);
    EXPECT_EQ(modal.DialogCount(), 2);
}

// Watches the printing window page by page; presses its Cancel before `cancelAt`.
class PrintingWindowWatch {
public:
    // The observer is called before a page goes out, and pages count from 1, so a `cancelAt` of 0
    // never presses Cancel and 3 lets pages 1 and 2 out. The callback holds `this`, so the watch
    // must stay alive and in place while a job runs.
    PrintingWindowWatch(int cancelAt, std::function<void()> atFirstPage = {})
    {
        // The observer replaced here is put back by the destructor, so a watch must not outlast
        // the scope of the job it follows.
        m_previous = SetPrintAbortObserver([this, cancelAt, atFirstPage](CPrintAbortWindow& window, int page) {
            pages.push_back(page);
            // The texts are copied at each page because the window has gone by the time a test
            // reads them; what remains is the state at the last page seen.
            pageText = window.PageText();
            document = window.findChild<QLabel*>(QStringLiteral("document"))->text();
            printer = window.findChild<QLabel*>(QStringLiteral("printer"))->text();
            visible = window.isVisible();
            // Runs ahead of the Cancel click, so with `cancelAt` 1 both would still happen, in
            // this order.
            if (page == 1 && atFirstPage) atFirstPage();
            if (page == cancelAt) QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
        });
    }
    ~PrintingWindowWatch() { SetPrintAbortObserver(m_previous); }
    std::vector<int> pages;
    QString pageText;
    QString document;
    QString printer;
    bool visible = false;

private:
    PrintAbortObserver m_previous;
};

// Each of the three ways to start a job is cancelled at page 3, when two pages have already gone
// out. Even so, no file, no new document in the queue and no change to the form may remain.
TEST_F(PrintPreview, CancelInThePrintingWindowStopsBeforeTheNextPageAndLeavesNothing)
{
    doc().SetTitle(QStringLiteral("form.cv3"));
    const Snapshot before = Take();
    const QString path = m_files.filePath(QStringLiteral("cancelled.pdf"));
    // `toFile` decides which printer name the printing window must show: the path of the file, or
    // the queue.
    struct Way {
        const char* name;
        std::function<void(ModalResponder&)> start;
        bool toFile;
    };
    const Way ways[] = {
        {"print dialog to a file", [&](ModalResponder& modal) {
             AnswerPrintDialogToFile(modal, path);
             PressPrintKey();
         }, true},
        {"PDF output", [&](ModalResponder& modal) {
             AnswerPdfFile(modal, path);
             ClickToolButton(ID_SAVE_AS_PDF);
         }, true},
        {"printer queue", [&](ModalResponder& modal) {
             modal.AnswerDialog([](QDialog&) { return int(IDOK); });
             PressPrintKey();
         }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The keys reach the main window again once a job's window has gone.
        QApplication::setActiveWindow(&frame());
        view().setFocus();
        // The same answer after the job shows that the cancelled one left no newer document in the
        // queue.
        const QString newestJob = Scheduler().NewestJobDocument(kPdfQueue);
        // No count of dialogs is -1, so the comparison after the job fails if the first-page
        // callback never ran.
        int dialogsDuringJob = -1;
        ModalResponder modal;
        {
            // A command asked for while the pages go out does not run inside the job.
            PrintingWindowWatch watch(3, [&] {
                PressPrintKey();
                EXPECT_FALSE(frame().OnCommand(ID_FORM_PRINT_PREVIEW));
                // Taken after both requests and compared once the job is over, so a command that
                // was merely put off until then would show as one dialog more.
                dialogsDuringJob = modal.DialogCount();
            });
            way.start(modal);
            // Page 3 is listed because the watch notes a page before it presses Cancel; that no 4
            // follows shows the job stopped there.
            EXPECT_EQ(watch.pages, (std::vector<int>{1, 2, 3}));
            EXPECT_TRUE(watch.visible);
            EXPECT_EQ(watch.pageText, QString::fromUtf8(u8"ﾍﾟｰｼﾞ 3"));
            EXPECT_EQ(watch.document, QStringLiteral("form.cv3"));
            EXPECT_EQ(watch.printer, way.toFile ? path : kPdfQueue);
        }
        EXPECT_EQ(modal.DialogCount(), dialogsDuringJob);
        EXPECT_TRUE(modal.MessageBoxes().empty()) << "a cancelled job asks nothing afterwards";
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(Scheduler().NewestJobDocument(kPdfQueue), newestJob);
        EXPECT_EQ(Take(), before);
    }
}

// The file is all or nothing: a cancelled job leaves the old bytes, or no file where there was
// none, and a completed one replaces the contents but keeps the permissions.
TEST_F(PrintPreview, AJobWritingAFileReplacesItOnlyWhenEveryPageWentOut)
{
    const QByteArray oldBytes("%PDF-1.4 the file chosen to be overwritten\n");
    // Mode 0640. A new file under the common umask 022 gets 0644, so a replacement that lost the
    // old permissions would show.
    constexpr QFile::Permissions kOldPermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    // What a file the program writes afresh is given.
    QFile fresh(m_files.filePath(QStringLiteral("fresh")));
    ASSERT_TRUE(fresh.open(QIODevice::WriteOnly));
    // The process's umask decides these, so they are read from a file just created instead of
    // being written down as a constant.
    const QFile::Permissions freshPermissions = fresh.permissions();
    const auto pdfOutput = [&](ModalResponder& modal, const QString& path) {
        AnswerPdfFile(modal, path);
        ClickToolButton(ID_SAVE_AS_PDF);
    };
    const auto printToFile = [&](ModalResponder& modal, const QString& path) {
        AnswerPrintDialogToFile(modal, path);
        PressPrintKey();
    };
    // The table's printout is a single page, so its cases cancel at page 1 and expect 1 page when
    // completed.
    const auto tableToFile = [&](ModalResponder& modal, const QString& path) {
        AnswerPrintDialogToFile(modal, path);
        doc().GetTableView()->PrintTable();
    };
    struct Case {
        const char* name;
        std::function<void(ModalResponder&, const QString&)> start;
        bool existing;
        int cancelAt;  // 0: never
        int pagesWritten;  // 0: the old file, or none, stays
    };
    const Case cases[] = {
        {"PDF output cancelled after page 2 over a file", pdfOutput, true, 3, 0},
        {"print to file cancelled after page 2 over a file", printToFile, true, 3, 0},
        {"table printed to a file cancelled over a file", tableToFile, true, 1, 0},
        {"PDF output cancelled after page 2, no file before", pdfOutput, false, 3, 0},
        {"PDF output completed over a file", pdfOutput, true, 0, 7},
        {"print to file completed, no file before", printToFile, false, 0, 7},
        {"table printed to a file completed over a file", tableToFile, true, 0, 1},
    };
    int folderNumber = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QApplication::setActiveWindow(&frame());
        view().setFocus();
        // Each case gets a numbered folder of its own, so a file left over by one case cannot be
        // taken for another's.
        const QDir folder(m_files.filePath(QString::number(++folderNumber)));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        const QString path = folder.filePath(QStringLiteral("out.pdf"));
        if (test.existing) {
            // The file is closed at the end of this block, which puts the bytes on disk before the
            // job starts.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(oldBytes);
            old.setPermissions(kOldPermissions);
        }
        // Read back from the file instead of using kOldPermissions, because Qt also reports the
        // current user's own rights, which that constant does not name.
        const QFile::Permissions permissionsBefore = test.existing ? QFile::permissions(path) : freshPermissions;
        {
            ModalResponder modal;
            PrintingWindowWatch watch(test.cancelAt);
            test.start(modal, path);
            EXPECT_EQ(watch.printer, path) << "the window names the file chosen";
        }
        // Hidden files are listed too, so that a temporary file whose name starts with a dot is
        // noticed if a job leaves one behind.
        const QStringList left = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        // `pagesWritten` and `existing` choose the checks: 7 pages expect a new PDF, 0 with an old
        // file expects the old bytes, and 0 without one expects an empty folder.
        if (test.pagesWritten > 0) {
            EXPECT_EQ(left, QStringList{QStringLiteral("out.pdf")});
            EXPECT_EQ(PdfPageCount(path), test.pagesWritten);
            EXPECT_EQ(QFile::permissions(path), permissionsBefore);
        } else if (test.existing) {
            EXPECT_EQ(left, QStringList{QStringLiteral("out.pdf")});
            QFile old(path);
            EXPECT_TRUE(old.open(QIODevice::ReadOnly) && old.readAll() == oldBytes);
        } else {
            EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
        }
    }
}

TEST_F(PrintPreview, TablePreviewIsThePrintoutWithTheFieldNamesInRowOne)
{
    doc().GetTable()->SetHeaderRowMode();
    ModalResponder modal;
    modal.AnswerDialog([](QDialog&) { return int(IDOK); });
    doc().GetTableView()->PrintTable();
    const QString pdf = Scheduler().NewestJobDocument(kPdfQueue);
    ASSERT_EQ(PdfPageCount(pdf), 1);

    // The preview is built directly and only shown, never run as a modal dialog, so it needs no
    // queued answer and still owns the picture while it is compared below.
    CTablePrintPreviewDlg preview(*doc().GetTable(), 100, nullptr);
    ShowAtKnownSize(preview);
    preview.ZoomIn();
    preview.ZoomIn();
    Paint(preview);
    const QImage* shown = preview.PageImage(1);
    ASSERT_NE(shown, nullptr);
    const int dpi = qRound(shown->dotsPerMeterX() * 0.0254);
    EXPECT_LT(InkMismatch(*shown, PdfPageAt(pdf, 1, dpi, m_files.path())), 0.1);
}

TEST_F(PrintPreview, TablePrintingStartsOnThePrintersDefaultPaper)
{
    // The PDF printer's papers with A4 as the paper it holds; Letter comes first in its list.
    QFile generic(kPdfPpd);
    ASSERT_TRUE(generic.open(QIODevice::ReadOnly));
    QByteArray ppd = generic.readAll();
    // replace() changes nothing when the text is not found, so the PPD must spell this line
    // exactly so for the new queue to default to A4.
    ppd.replace("*DefaultPageSize: Letter", "*DefaultPageSize: A4");
    QFile a4Ppd(m_files.filePath(QStringLiteral("a4.ppd")));
    ASSERT_TRUE(a4Ppd.open(QIODevice::WriteOnly) && a4Ppd.write(ppd) == ppd.size());
    // Closing writes out the buffered bytes, so the file is complete when the queue is made from
    // it.
    a4Ppd.close();
    // Declared before `removal`, which points to it: locals are destroyed in reverse order, so the
    // name is still there when the queue is removed.
    const QString queue = QStringLiteral("FormA4");
    ASSERT_TRUE(Scheduler().AddFileQueue(queue, a4Ppd.fileName()));
    // The other tests see the scheduler's two queues alone.
    const std::unique_ptr<const QString, void (*)(const QString*)> removal(&queue, [](const QString* name) {
        // Runs when the test's scope ends, after a failed assertion too. The current printer is
        // moved back to the usual queue before this one is removed.
        UseCurrentPrinter(kPdfQueue, QPageSize::A4);
        Scheduler().RemoveQueue(*name);
    });
    ASSERT_EQ(PaperCodeFromPageSize(QPrinterInfo::printerInfo(queue).supportedPageSizes().first()), DMPAPER_LETTER);

    // Letter is now both the current paper and the first in the queue's list, so an answer of A4
    // shows that neither of them was taken.
    UseCurrentPrinter(queue, QPageSize::Letter);
    EXPECT_EQ(CTable().GetPrintLayout().paperSize, DMPAPER_A4);
}

} // namespace
