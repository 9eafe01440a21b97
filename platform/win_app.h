#pragma once

// Base of the application object: the last command target on the route, the main window's owner's
// view of it, and the run of the event loop between InitInstance and ExitInstance.

#include "platform/cmd_target.h"

#include <QString>

class CFrameWnd;

class CWinApp : public CCmdTarget {
public:
    // The name is the application's title: the caption of message boxes and the profile's key.
    explicit CWinApp(const QString& appName);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    ~CWinApp() override;

    virtual bool InitInstance() { return true; }
    // Returns the program's exit code.
    virtual int ExitInstance() { return 0; }
    // Runs the event loop until the main window closes, then ExitInstance.
    int Run();

    CFrameWnd* m_pMainWnd = nullptr;
    const QString m_pszAppName;

protected:
    void OnAppExit();

    DECLARE_COMMAND_MAP()
};

// The one application object, or null when there is none.
CWinApp* AfxGetApp();
