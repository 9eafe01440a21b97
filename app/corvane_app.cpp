#include "app/corvane_app.h"

#include "app/command_line.h"
#include "app/corvane_doc.h"
#include "app/date_formats.h"
#include "app/dialog_folders.h"
#include "app/document_lock.h"
#include "app/logo.h"
#include "app/user_data_folder.h"
#include "foundation/printer_utilities.h"
#include "foundation/width_maps.h"
#include "platform/data_files.h"
#include "platform/html_help.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/qt_translations.h"
#include "platform/recent_file_list.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "res/splash_picture.h"
#include "res/string_table.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kRecentFileCount = 4;
constexpr int kRecentFileDisplayLength = 120;
constexpr unsigned kLastRecentFileId = ID_FILE_MRU_FILE1 + 15;

// Substring `index` of the document template's string: window title, document name, ...
QString TemplateString(int index)
{
    return res::LoadString(IDR_MAINFRAME).split(QLatin1Char('\n')).value(index);
}

} // namespace

CCorvaneApp::CCorvaneApp(const QString& programFolder)
    : CWinApp(res::LoadString(AFX_IDS_APP_TITLE)), m_programFolder(programFolder)
{
    GetDefaultPrinterName(m_startPrinterName);
}

CCorvaneApp::~CCorvaneApp() = default;

bool CCorvaneApp::InitApplication()
{
    m_pSplash = std::make_unique<CLogo>();
    m_pSplash->Show(SplashPicture());
    return CWinApp::InitApplication();
}

bool CCorvaneApp::InitInstance()
{
    // Text editing, OLE and the control container are Qt's own or not needed: nothing to load.
    SetRegistryKey(QStringLiteral("BRISVANE"));
    LoadQtTranslations();
    LoadStdProfileSettings(kRecentFileCount, kRecentFileDisplayLength);
    LoadDateFormats();
    CreateDataFolders();
    ReadDialogFolders(UserDataFolder());
    if (!LoadWidthMaps())
        return false;

    // A document named on the command line is opened only once the start is complete; the start
    // itself always makes a new one.
    const CCommandLineInfo commandLine = ParseCommandLine(m_arguments);
    m_startFileName = commandLine.m_strFileName;

    WaitWithSplash();
    m_document = std::make_unique<CCorvaneDoc>();
    m_mainFrame = std::make_unique<CMainFrame>(*m_document);
    m_mainFrame->SetTitle(TemplateString(0));
    m_document->SetDefaultTitle(TemplateString(1));
    m_pMainWnd = m_mainFrame.get();
    CloseSplash();
    ShowMainWindow();
    m_mainFrame->DragAcceptFiles();

    // Without OLE there is no server to register: a start for another program ends here, with
    // the empty document.
    if (commandLine.m_bRunEmbedded || commandLine.m_bRunAutomated)
        return true;
    // A document that cannot be opened has said why; the program stays up with the empty one.
    if (!m_startFileName.isEmpty())
        OpenDocumentFile(m_startFileName);
    return true;
}

bool CCorvaneApp::LoadWidthMaps()
{
    unsigned failure = 0;
    if (::LoadWidthMaps(m_programFolder, &failure))
        return true;
    // The splash window stays above every other window, so it would hide the message.
    CloseSplash();
    AfxMessageBox(failure);
    return false;
}

void CCorvaneApp::WaitWithSplash()
{
    if (m_splashTime <= std::chrono::milliseconds::zero())
        return;
    QEventLoop wait;
    QTimer::singleShot(m_splashTime, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void CCorvaneApp::ShowMainWindow()
{
    // Without a window manager to honour it, maximised alone would leave the window at its least size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_mainFrame->setGeometry(screen->availableGeometry());
    m_mainFrame->showMaximized();
    m_mainFrame->OnCommand(ID_RESTORE_BAR_LAYOUT);
    m_mainFrame->OnCommand(ID_WINDOW_BACKGROUND_ONLY);
}

int CCorvaneApp::ExitInstance()
{
    MakePrinterDefault(m_startPrinterName);
    CWinApp::ExitInstance();
    WriteDialogFolders();
    return 0;
}

void CCorvaneApp::CloseSplash()
{
    m_pSplash.reset();
}

void CCorvaneApp::LoadDateFormats()
{
    m_dateFormats = BuildDateFormatList();
}

void CCorvaneApp::CreateDataFolders()
{
    ::CreateDataFolders(UserDataFolder());
}

void CCorvaneApp::WinHelp()
{
    OpenHelpFile(FindDataFileIn(m_programFolder, QStringLiteral("MilteaPro3.chm")));
}

void CCorvaneApp::AddToRecentFileList(const QString& path)
{
    // The profile has the path at once, so that it is not lost should the program not end normally.
    if (m_pRecentFileList) {
        CRecentFileList stored = *m_pRecentFileList;
        stored.ReadList();
        if (!stored.Contains(path)) {
            stored.Add(path);
            stored.WriteList();
        }
    }
    CWinApp::AddToRecentFileList(path);
}

void CCorvaneApp::EndTextEditing()
{
    CCorvaneView* view = m_mainFrame ? m_mainFrame->GetFormView() : nullptr;
    if (view && view->IsEditingText())
        view->EndTextEdit();
}

void CCorvaneApp::OnOpenRecentFile(unsigned id)
{
    EndTextEditing();
    if (!m_pRecentFileList)
        return;
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (index >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[index].isEmpty())
        return;
    // A file that cannot be opened goes from the list while nothing else is on show.
    if (!OpenDocumentFile((*m_pRecentFileList)[index]) && m_document && m_document->IsEmpty())
        m_pRecentFileList->Remove(index);
}

void CCorvaneApp::OnFileNew()
{
    if (m_document)
        m_document->OnNewDocument();
}

CDocument* CCorvaneApp::OpenDocumentFile(const QString& path)
{
    if (!m_document)
        return nullptr;
    // The canonical paths compare here, so no other spelling of the open file reads it again.
    if (IsSameDocumentPath(path, m_document->GetPathName()))
        return m_document.get();
    const bool wasModified = m_document->IsModified();
    if (wasModified && !m_document->AskToSaveChanges())
        return nullptr;
    if (m_document->PrepareOpen(path) != 0) {
        m_document->SetModifiedFlag(wasModified);
        return nullptr;
    }
    m_document->SetModifiedFlag(false);
    if (!m_document->OnOpenDocument(path)) {
        // The edits are still on screen: they stay flagged, or they would be lost at exit.
        m_document->SetModifiedFlag(wasModified);
        return nullptr;
    }
    m_document->SetPathName(path);
    return m_document.get();
}

const CommandMap& CCorvaneApp::ClassCommandMap()
{
    static const CommandMap map(&CWinApp::ClassCommandMap(), {
        cmd::CommandRange(ID_FILE_MRU_FILE1, kLastRecentFileId, &CCorvaneApp::OnOpenRecentFile),
        cmd::Command(ID_APP_ABOUT, &CCorvaneApp::OnAppAbout),
        cmd::Command(ID_ATTR_DEFAULTS, &CCorvaneApp::OnAttrDefaults),
        cmd::Command(ID_FILE_PRINT_SETUP, &CCorvaneApp::OnFilePrintSetup),
    });
    return map;
}
