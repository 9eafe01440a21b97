#pragma once

// Base of the application object: the last command target on the route, the main window's owner's
// view of it, and the run of the event loop between InitInstance and ExitInstance. It keeps the
// framework's standard profile settings: the recent-file list and the number of preview pages.

#include "platform/cmd_target.h"

#include <QString>
#include <QStringList>

#include <memory>

class CDocument;
class CFrameWnd;
class CRecentFileList;

class CWinApp : public CCmdTarget {
public:
    // The name is the application's title: the caption of message boxes and the profile's key.
    explicit CWinApp(const QString& appName);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    ~CWinApp() override;

    // The first step of the start, before InitInstance; false ends the program at once.
    virtual bool InitApplication() { return true; }
    virtual bool InitInstance() { return true; }
    // Saves the standard profile settings. Returns the program's exit code.
    virtual int ExitInstance();
    // Runs the event loop until the main window closes, then ExitInstance.
    int Run();

    // Opens the document file at the path; null when it could not be opened. The base has no
    // documents to open.
    virtual CDocument* OpenDocumentFile(const QString& path);
    // Puts the path first in the recent-file list.
    virtual void AddToRecentFileList(const QString& path);

    // Makes the recent-file list of `maxRecentFiles` places (section "Recent File List", entries
    // "File%d", commands from ID_FILE_MRU_FILE1) and reads it, then the number of preview pages.
    void LoadStdProfileSettings(int maxRecentFiles, int maxDisplayLength);

    CFrameWnd* m_pMainWnd = nullptr;
    const QString m_pszAppName;
    // The command line: the program, then its arguments.
    QStringList m_arguments;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    // Pages the print preview shows side by side; 0 lets it choose.
    int m_nNumPreviewPages = 0;

protected:
    void OnAppExit();
    void OnUpdateRecentFileMenu(CCmdUI* ui);

    DECLARE_COMMAND_MAP()
};

// The one application object, or null when there is none.
CWinApp* AfxGetApp();
