/*
 * Starts the application under varied stored settings, command lines and program folders, and
 * checks the windows, lists and settings that result. Settings are seeded before the start that
 * reads them and looked up again after ExitInstance has written them. AppFixture empties the
 * settings and the data folder before each AppStart test, so values come from the test itself or
 * from defaults. Tests that need to look between InitApplication and InitInstance use MakeApp and
 * call both themselves, in that order; the others use StartApp.
 */
#include "app/corvane_doc.h"
#include "app/logo.h"
#include "foundation/current_printer.h"
#include "foundation/printer_utilities.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/recent_file_list.h"
#include "platform/standard_ids.h"
#include "platform/status_bar.h"
#include "res/string_table.h"
#include "table/table_view.h"
#include "tests/app/app_fixture.h"
#include "tests/app/document_file_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>

#include <vector>

namespace {

const QString kInitPath = QStringLiteral("InitPath");
const QString kRecentFiles = QStringLiteral("Recent File List");

QStringList MenuTitles(const QMenuBar& bar)
{
    QStringList titles;
    for (const QAction* action : bar.actions())
        titles << action->text();
    return titles;
}

// Reads the stored entries File1 to File4 straight from the settings, past the application's own
// list, so a test can tell what is saved from what is in use.
QStringList StoredRecentFiles()
{
    QStringList files;
    for (int entry = 1; entry <= 4; ++entry)
        files << GetProfileString(kRecentFiles, QStringLiteral("File%1").arg(entry));
    return files;
}

// Entry names count from 1 while the list counts from 0, so files[0] becomes File1. Entries beyond
// the given list are left as they were.
void StoreRecentFiles(const QStringList& files)
{
    for (qsizetype i = 0; i < files.size(); ++i)
        WriteProfileString(kRecentFiles, QStringLiteral("File%1").arg(i + 1), files[i]);
}

// Reads the list in use, blank slots included: with two files remembered the result still has
// every slot of the list.
QStringList RecentFiles(const CWinApp& app)
{
    QStringList files;
    for (int i = 0; i < app.m_pRecentFileList->GetSize(); ++i)
        files << (*app.m_pRecentFileList)[i];
    return files;
}

// Records the documents the start asks to open and answers with the result it is given.
class OpenRecordingApp : public CCorvaneApp {
public:
    using CCorvaneApp::CCorvaneApp;

    CDocument* OpenDocumentFile(const QString& path) override
    {
        opened << path;
        // Taken at the moment of the call, because the window is visible after the start in any
        // case and a later look would not prove the order.
        mainWindowShownAtOpen = GetMainFrame() && GetMainFrame()->isVisible();
        // A null answer stands for a failed open; no file is touched either way, so the paths in
        // the tests need not exist.
        return opens ? GetDocument() : nullptr;
    }

    bool opens = true;
    QStringList opened;
    bool mainWindowShownAtOpen = false;
};

using AppStart = AppFixture;

TEST_F(AppStart, ShowsTheSplashThenTheEmptyDocumentInTheMaximisedMainWindowAndQuitsWhenItCloses)
{
    // The two start steps are called one by one because the splash exists only between them:
    // InitApplication puts it up and InitInstance takes it down.
    std::unique_ptr<CCorvaneApp> app = MakeApp();
    ASSERT_TRUE(app->InitApplication());
    ASSERT_NE(app->GetSplash(), nullptr);
    EXPECT_TRUE(app->GetSplash()->isVisible());
    EXPECT_TRUE(app->GetSplash()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(app->GetSplash()->size(), QSize(480, 280));

    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(app->GetSplash(), nullptr);
    EXPECT_EQ(AfxGetApp(), app.get());
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("BRISVANE"));
    EXPECT_EQ(QCoreApplication::applicationName(), QString::fromUtf8(u8"ミルテアPRO3"));

    CMainFrame* frame = app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(app->m_pMainWnd, frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(u8"無題 - ミルテアPRO3"));

    QSplitter& splitter = frame->GetSplitter();
    ASSERT_EQ(splitter.count(), 2);
    // The left pane holds the form view with its scroll bars.
    EXPECT_EQ(splitter.widget(0), frame->GetFormView()->parentWidget());
    EXPECT_EQ(splitter.widget(1), frame->GetTableView());
    EXPECT_EQ(frame->GetActiveView(), frame->GetFormView());
    EXPECT_EQ(frame->GetFormView()->GetDocument(), app->GetDocument());
    EXPECT_EQ(frame->GetTableView()->GetDocument(), app->GetDocument());
    // The start shows the form view alone.
    EXPECT_EQ(splitter.sizes().value(1), 0);

    // The expected titles are split at the commas, so the comparison covers both the wording and
    // the order of the menus.
    EXPECT_EQ(MenuTitles(*frame->menuBar()),
              QString::fromUtf8(u8"ファイル(&F),編集(&E),表示(&V),背景画像(&I),オブジェクト(&O),表データ(&D),ウィンドウ(&W),ヘルプ(&H)").split(','));
    CStatusBar& status = frame->GetStatusBar();
    // Panes 1 to 3 show image size, resolution and data size; with the empty document their
    // numbers are 0, padded to a fixed width.
    ASSERT_EQ(status.GetPaneCount(), 8);
    EXPECT_EQ(status.GetPaneText(1), QString::fromUtf8(u8" 背景画像のｻｲｽﾞ = 0    x    0 "));
    EXPECT_EQ(status.GetPaneText(2), QString::fromUtf8(u8" 解像度(dpi) = 0   "));
    EXPECT_EQ(status.GetPaneText(3), QString::fromUtf8(u8" データ ｻｲｽﾞ = 0    x    0 "));

    // The exit command closes the main window, which ends the event loop.
    ModalResponder modal;
    // The exit command asks a question first, so the answer must be queued before the event loop
    // starts, or the loop would not end.
    modal.AnswerMessageBox(IDYES);
    // Run blocks until the window closes, so the command is posted with a zero timer and fires
    // once the loop is running.
    QTimer::singleShot(0, frame, [frame] { frame->OnCommand(ID_APP_EXIT); });
    EXPECT_EQ(app->Run(), 0);
    EXPECT_FALSE(frame->isVisible());
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, res::LoadString(61454));
}

TEST_F(AppStart, ReadsTheRecentFilesThePreviewPagesAndTheDialogFoldersAndMakesTheDataFolders)
{
    StoreRecentFiles({"/forms/a.cv3", "/forms/b.cv3"});
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"), 2);
    WriteProfileString(kInitPath, QStringLiteral("ImagePath"), QStringLiteral("/scans/"));
    WriteProfileInt(kInitPath, QStringLiteral("ImageFilter"), 2);
    // No TableFilter is stored beside this path, so the filter index is expected to fall back to
    // 1. The leading backslash places the folder below the data folder: \Table\old becomes
    // data/Table/old.
    WriteProfileString(kInitPath, QStringLiteral("TablePath"), QStringLiteral("\\Table\\old"));

    std::unique_ptr<CCorvaneApp> app = StartApp();
    // Two stored files fill the first two of four slots; the rest stay blank.
    EXPECT_EQ(RecentFiles(*app), QStringList({"/forms/a.cv3", "/forms/b.cv3", "", ""}));
    EXPECT_EQ(app->m_nNumPreviewPages, 2);

    const QString data = UserDataFolder();
    EXPECT_TRUE(data.startsWith(qEnvironmentVariable("XDG_DATA_HOME"))) << data.toStdString();
    // SetUp removed the data folder, so the folders found here were made by this start.
    for (const char* folder : {"Table", "Image", "Data"})
        EXPECT_TRUE(QFileInfo(data + '/' + folder).isDir()) << folder;

    const DialogFolders& folders = RememberedDialogFolders();
    struct Case {
        // Refers into the remembered folders instead of copying, so the cases must not outlive
        // them.
        const FileDialogChoice& choice;
        QString folder;
        int filterIndex;
    };
    // Image has both values stored and table only its path. The last three have nothing stored and
    // take the folder of their kind with filter 1.
    const Case cases[] = {
        {folders.image, "/scans/", 2},
        {folders.table, data + "/Table/old", 1},
        {folders.data, data + "/Data", 1},
        {folders.imageObject, data + "/Image", 1},
        {folders.printToImage, data + "/Image", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.choice.folder, c.folder);
        EXPECT_EQ(c.choice.filterIndex, c.filterIndex) << c.folder.toStdString();
    }
}

TEST(StoredFolder, EmptyMeansTheKindsFolderALeadingBackslashTheDataFolderAndAnythingElseItself)
{
    struct Case {
        QString stored;
        QString folder;
    };
    const Case cases[] = {
        {"", "/data/Image"},
        {"\\Image", "/data/Image"},
        {"\\forms\\scans\\", "/data/forms/scans/"},
        {"/home/user/scans/", "/home/user/scans/"},
        {"relative", "relative"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveStoredFolder(c.stored, "/data", "Image"), c.folder) << c.stored.toStdString();
}

TEST_F(AppStart, TheEndWritesTheDialogFoldersAndRecentFilesThatTheNextStartReads)
{
    std::unique_ptr<CCorvaneApp> first = StartApp();
    // The start alone does not store the page count; the entry found further down comes from
    // ExitInstance.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Settings/PreviewPages")));
    DialogFolders& folders = RememberedDialogFolders();
    // Filled by position, in the order image, table, data, image object, print to image. Each
    // entry gets its own folder, so a mix-up between the stored keys would show.
    folders = {
        {"/scans/", 2}, {"/forms/", 1}, {QString::fromUtf8(u8"/表データ/"), 3}, {"/pictures/", 2}, {"/prints/", 1},
    };
    first->AddToRecentFileList(QStringLiteral("/forms/a.cv3"));
    first->m_nNumPreviewPages = 3;
    EXPECT_EQ(first->ExitInstance(), 0);
    // The first application goes before the second is made, so that the two never exist side by
    // side.
    first.reset();

    const struct {
        const char* path;
        const char* filter;
        QString folder;
        int filterIndex;
    } stored[] = {
        {"ImagePath", "ImageFilter", "/scans/", 2},
        {"TablePath", "TableFilter", "/forms/", 1},
        {"DataPath", "DataFilter", QString::fromUtf8(u8"/表データ/"), 3},
        {"ImageObjOpenPath", "ImageObjOpenFilter", "/pictures/", 2},
        {"PrintToImagePath", "PrintToImageFilter", "/prints/", 1},
    };
    for (const auto& entry : stored) {
        EXPECT_EQ(GetProfileString(kInitPath, entry.path), entry.folder);
        // The fallback of -1 is no valid filter index, so a missing entry cannot pass for a stored
        // one.
        EXPECT_EQ(GetProfileInt(kInitPath, entry.filter, -1), entry.filterIndex) << entry.filter;
    }
    EXPECT_EQ(GetProfileInt(QStringLiteral("Settings"), QStringLiteral("PreviewPages"), 0), 3);

    // Wipes the remembered folders, which outlive the first application, so the values checked
    // below can only come from the settings.
    folders = {};
    std::unique_ptr<CCorvaneApp> second = StartApp();
    EXPECT_EQ(RememberedDialogFolders().data.folder, QString::fromUtf8(u8"/表データ/"));
    EXPECT_EQ(RememberedDialogFolders().data.filterIndex, 3);
    EXPECT_EQ(RememberedDialogFolders().imageObject.folder, QStringLiteral("/pictures/"));
    EXPECT_EQ(RecentFiles(*second), QStringList({"/forms/a.cv3", "", "", ""}));
    EXPECT_EQ(second->m_nNumPreviewPages, 3);
}

TEST_F(AppStart, AMissingWidthMapEndsTheStartWithItsMessage)
{
    struct Case {
        const char* missing;
        unsigned message;
    };
    // One map is missing in each pass, and each has its own message: 62032 for FtoH.map and 62031
    // for HtoF.map.
    for (const Case c : {Case{"FtoH.map", 62032}, Case{"HtoF.map", 62031}}) {
        const QString map = ProgramFile(c.missing);
        ASSERT_TRUE(QFile::rename(map, map + ".away"));
        std::unique_ptr<CCorvaneApp> app = MakeApp();
        // Still succeeds without the map; the failure comes from InitInstance, when the splash is
        // already up.
        ASSERT_TRUE(app->InitApplication());
        ModalResponder responder;
        responder.AnswerMessageBox(IDOK);
        EXPECT_FALSE(app->InitInstance()) << c.missing;
        ASSERT_EQ(responder.MessageBoxes().size(), 1u);
        EXPECT_EQ(responder.MessageBoxes()[0].text, res::LoadString(c.message));
        // The message is not left behind the splash window, and no main window comes.
        EXPECT_EQ(app->GetSplash(), nullptr);
        EXPECT_EQ(app->GetMainFrame(), nullptr);
        // Put back so that the next pass lacks only its own map.
        ASSERT_TRUE(QFile::rename(map + ".away", map));
    }
}

TEST_F(AppStart, ADocumentOnTheCommandLineOpensAfterTheEmptyOneUnlessAnotherProgramStartedIt)
{
    const QString form = QStringLiteral("/forms/a.cv3");
    struct Case {
        QStringList arguments;
        bool opens;
        bool started;
        QStringList opened;
    };
    // The last two rows carry a switch that tells of a start by another program, once before and
    // once after the document, with either prefix. The document is then not opened and
    // InitInstance returns false, though the window and the empty document are there.
    const Case cases[] = {
        {{"milteapro3"}, true, true, {}},
        {{"milteapro3", form}, true, true, {form}},
        // The open has said why it failed; the program stays up with the empty document.
        {{"milteapro3", form}, false, true, {form}},
        {{"milteapro3", "/Embedding", form}, false, true, {}},
        {{"milteapro3", form, "-Automation"}, false, true, {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<OpenRecordingApp> app = MakeApp<OpenRecordingApp>(c.arguments);
        // Must be set before InitInstance, which makes the call that it answers.
        app->opens = c.opens;
        ASSERT_TRUE(app->InitApplication());
        EXPECT_EQ(app->InitInstance(), c.started) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(app->opened, c.opened) << c.arguments.join(' ').toStdString();
        // The empty document and its window are there first in every case.
        ASSERT_NE(app->GetMainFrame(), nullptr);
        EXPECT_TRUE(app->GetMainFrame()->isVisible());
        EXPECT_TRUE(app->GetDocument()->IsEmpty());
        // Without an open the flag keeps its initial false and says nothing, so it is checked only
        // for rows that open a document.
        if (!c.opened.isEmpty()) {
            EXPECT_TRUE(app->mainWindowShownAtOpen);
        }
    }
}

// The start used to end after the message, taking the program with it.
TEST_F(AppStart, ACommandLineDocumentThatCannotBeReadIsReportedAndTheProgramStaysUp)
{
    // Uses the real application class, so the open is truly tried and fails with its own message,
    // unlike in the recording test above.
    std::unique_ptr<CCorvaneApp> app = MakeApp({"milteapro3", "/forms/a.cv3"});
    ASSERT_TRUE(app->InitApplication());
    ModalResponder modal;
    modal.AnswerMessageBox(IDOK);
    EXPECT_TRUE(app->InitInstance());
    EXPECT_TRUE(app->GetMainFrame()->isVisible());
    EXPECT_TRUE(app->GetDocument()->IsEmpty());
    // The name from the command line is kept even though the open failed.
    EXPECT_EQ(app->GetStartFileName(), QStringLiteral("/forms/a.cv3"));
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, res::LoadString(61668));
}

TEST_F(AppStart, AnAddedPathIsStoredAtOnceOnlyWhenNewAndTheEndStoresTheListInUse)
{
    StoreRecentFiles({"/a.cv3", "/b.cv3", "/c.cv3", "/d.cv3"});
    std::unique_ptr<CCorvaneApp> app = StartApp();

    // /b.cv3 is already stored, so the settings keep their order and only the list in use moves it
    // to the top.
    app->AddToRecentFileList(QStringLiteral("/b.cv3"));
    EXPECT_EQ(StoredRecentFiles(), QStringList({"/a.cv3", "/b.cv3", "/c.cv3", "/d.cv3"}));
    EXPECT_EQ(RecentFiles(*app), QStringList({"/b.cv3", "/a.cv3", "/c.cv3", "/d.cv3"}));

    // A new path is put before the stored entries, not before the list in use. The settings had a,
    // b, c, d and become e, a, b, c; the list had b, a, c, d and becomes e, b, a, c. The oldest
    // entry, d, drops out of both.
    app->AddToRecentFileList(QStringLiteral("/e.cv3"));
    EXPECT_EQ(StoredRecentFiles(), QStringList({"/e.cv3", "/a.cv3", "/b.cv3", "/c.cv3"}));
    EXPECT_EQ(RecentFiles(*app), QStringList({"/e.cv3", "/b.cv3", "/a.cv3", "/c.cv3"}));

    // Letter case tells paths apart.
    app->AddToRecentFileList(QStringLiteral("/E.cv3"));
    EXPECT_EQ(StoredRecentFiles().first(), QStringLiteral("/E.cv3"));

    // The end writes the list in use over the stored one, so the order built up in memory wins: E,
    // e, b, a.
    app->ExitInstance();
    EXPECT_EQ(StoredRecentFiles(), QStringList({"/E.cv3", "/e.cv3", "/b.cv3", "/a.cv3"}));
}

// The menu that holds the first recent-file item, brought up to date as when it opens.
QMenu& OpenedRecentFileMenu(CMainFrame& frame)
{
    QAction& first = frame.CommandAction(ID_FILE_MRU_FILE1);
    // Finds the menu through the action itself, so the test does not depend on where the recent
    // files stand in the menu bar.
    QMenu* menu = qobject_cast<QMenu*>(first.associatedObjects().value(0));
    EXPECT_NE(menu, nullptr);
    // The signal is sent by hand, which has the items updated without showing the menu.
    Q_EMIT menu->aboutToShow();
    return *menu;
}

QStringList RecentFileItems(QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions()) {
        // Recent-file items are told apart from the menu's other actions by the command id in
        // their data, within a span of 16 ids. A disabled item gets a suffix so that one string
        // comparison covers text and state.
        const unsigned id = action->data().toUInt();
        if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + 16)
            items << action->text() + (action->isEnabled() ? "" : " (disabled)");
    }
    return items;
}

TEST_F(AppStart, TheFileMenuShowsTheRecentFilesAndAFileThatCannotBeOpenedLeavesTheList)
{
    StoreRecentFiles({"/forms/a.cv3", "/forms/R&D.cv3"});
    std::unique_ptr<CCorvaneApp> app = StartApp();
    CMainFrame& frame = *app->GetMainFrame();
    // The menu doubles the ampersand in R&D, since a single one would mark a shortcut key; the one
    // before the number is meant as such.
    EXPECT_EQ(RecentFileItems(OpenedRecentFileMenu(frame)), QStringList({"&1 /forms/a.cv3", "&2 /forms/R&&D.cv3"}));

    // Neither file is there, and the empty document stays: the entry goes.
    ModalResponder modal;
    // One answer for each of the two opens that fail below. The last command needs none, because
    // it is refused.
    modal.AnswerMessageBox(IDOK);
    modal.AnswerMessageBox(IDOK);
    // Takes the second entry first, so the remaining one must keep place 1.
    EXPECT_TRUE(frame.OnCommand(ID_FILE_MRU_FILE1 + 1));
    EXPECT_EQ(RecentFileItems(OpenedRecentFileMenu(frame)), QStringList({"&1 /forms/a.cv3"}));
    EXPECT_TRUE(frame.OnCommand(ID_FILE_MRU_FILE1));
    EXPECT_EQ(RecentFileItems(OpenedRecentFileMenu(frame)), QStringList({QString::fromUtf8(u8"最近使ったファイル (disabled)")}));
    // With the list empty the item is a disabled placeholder, and its command is no longer carried
    // out.
    EXPECT_FALSE(frame.OnCommand(ID_FILE_MRU_FILE1));
}

// Choosing the second entry used to leave the list naming the first file twice.
TEST_F(AppStart, ARecentFileChosenFromTheMenuMovesToTheTopAndTheOthersKeepTheirOrder)
{
    QTemporaryDir folder;
    QStringList paths;
    for (const char* name : {"a.cv3", "b.cv3", "c.cv3"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The files need real form content, because an open that fails would take the entry off
        // the list instead of moving it up.
        file.write(BackgroundImageFile().Bytes());
        paths << file.fileName();
    }
    const QString &a = paths[0], &b = paths[1], &c = paths[2];
    StoreRecentFiles({c, b, a});
    std::unique_ptr<CCorvaneApp> app = StartApp();
    CMainFrame& frame = *app->GetMainFrame();
    // Places count from 0, so place 2 is the third entry. The item is triggered as a click would
    // do it, and the path of the document then open is returned.
    const auto choose = [&](int place) {
        QMenu& menu = OpenedRecentFileMenu(frame);
        for (QAction* action : menu.actions())
            if (action->data().toUInt() == ID_FILE_MRU_FILE1 + static_cast<unsigned>(place)) action->trigger();
        return app->GetDocument()->GetPathName();
    };
    struct Step {
        int place;
        QString opened;
        QStringList list;
    };
    // Each step starts from the list the step before it left. From c, b, a, place 2 opens a and
    // gives a, c, b; place 1 then opens c and gives c, a, b. The fourth slot stays blank
    // throughout.
    const Step steps[] = {
        {2, a, {a, c, b, ""}},
        {1, c, {c, a, b, ""}},
        {2, b, {b, c, a, ""}},
        {2, a, {a, b, c, ""}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(choose(step.place), step.opened);
        EXPECT_EQ(RecentFiles(*app), step.list);
    }
    app->ExitInstance();
    EXPECT_EQ(StoredRecentFiles(), steps[3].list);
}

TEST_F(AppStart, TheEndMakesThePrinterOfTheStartCurrentAgain)
{
    CurrentPrinter& current = CurrentPrinter::Instance();
    // The current printer outlives the test, so its name is kept and set again at the end.
    const QString before = current.Name();
    // Chosen before the start, because the start records the name that ExitInstance later brings
    // back.
    current.SetPrinterName(PdfPrinterName());
    std::unique_ptr<CCorvaneApp> app = StartApp();
    EXPECT_EQ(app->GetStartPrinterName(), PdfPrinterName());
    // Stands for a change made while the program runs; the end must undo it.
    current.SetPrinterName(QStringLiteral("Elsewhere"));
    app->ExitInstance();
    EXPECT_EQ(current.Name(), PdfPrinterName());
    current.SetPrinterName(before);
}

} // namespace
