/*
 * Ties Qt's event loop to the start and end of the application object. The constructor publishes
 * the object through AfxGetApp and the destructor withdraws it, so the code expects one instance
 * at a time. LoadStdProfileSettings makes the recent-file list; until it has run, the methods that
 * use the list find a null pointer and do without. Run stays inside Qt's loop, and once that
 * returns ExitInstance writes the settings back to the profile.
 */
#include "platform/win_app.h"

#include "platform/frame_wnd.h"
#include "platform/profile.h"
#include "platform/recent_file_list.h"
#include "platform/standard_ids.h"

#include <QApplication>

#include <csignal>

namespace {

CWinApp* g_app = nullptr;

const QString kSettingsSection = QStringLiteral("Settings");
const QString kPreviewPagesEntry = QStringLiteral("PreviewPages");

} // namespace

// Qt's application object must exist before this one, since QCoreApplication::arguments() has no
// command line to return until then.
CWinApp::CWinApp(const QString& appName) : m_pszAppName(appName), m_arguments(QCoreApplication::arguments())
{
    g_app = this;
    QCoreApplication::setApplicationName(appName);
    // A file-size limit would otherwise kill the program in the middle of a save; ignored, the
    // write fails with EFBIG and the save is reported as failed.
    std::signal(SIGXFSZ, SIG_IGN);
}

CWinApp::~CWinApp()
{
    g_app = nullptr;
}

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(kSettingsSection, kPreviewPagesEntry, m_nNumPreviewPages);
    return 0;
}

int CWinApp::Run()
{
    // The result of exec is dropped: the exit code is whatever ExitInstance returns, 0 unless a
    // derived class overrides it.
    QApplication::exec();
    return ExitInstance();
}

CDocument* CWinApp::OpenDocumentFile(const QString&)
{
    return nullptr;
}

void CWinApp::AddToRecentFileList(const QString& path)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(path);
}

void CWinApp::LoadStdProfileSettings(int maxRecentFiles, int maxDisplayLength)
{
    m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, QStringLiteral("Recent File List"),
                                                          QStringLiteral("File%d"), maxRecentFiles, maxDisplayLength);
    m_pRecentFileList->ReadList();
    m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->close();
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui)
{
    if (m_pRecentFileList && m_pMainWnd)
        m_pRecentFileList->UpdateMenu(*ui, *m_pMainWnd);
    else
        ui->Enable(false);
}

const CommandMap& CWinApp::ClassCommandMap()
{
    static const CommandMap map(&CCmdTarget::ClassCommandMap(), {
        cmd::Command(ID_APP_EXIT, &CWinApp::OnAppExit),
        cmd::Update(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu),
    });
    return map;
}

CWinApp* AfxGetApp()
{
    return g_app;
}
