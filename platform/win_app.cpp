#include "platform/win_app.h"

#include "platform/frame_wnd.h"
#include "platform/standard_ids.h"

#include <QApplication>

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(const QString& appName) : m_pszAppName(appName)
{
    g_app = this;
    QCoreApplication::setApplicationName(appName);
}

CWinApp::~CWinApp()
{
    g_app = nullptr;
}

int CWinApp::Run()
{
    QApplication::exec();
    return ExitInstance();
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->close();
}

const CommandMap& CWinApp::ClassCommandMap()
{
    static const CommandMap map(&CCmdTarget::ClassCommandMap(), {
        cmd::Command(ID_APP_EXIT, &CWinApp::OnAppExit),
    });
    return map;
}

CWinApp* AfxGetApp()
{
    return g_app;
}
