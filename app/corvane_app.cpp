#include "app/corvane_app.h"

#include "app/command_line.h"
#include "app/corvane_doc.h"
#include "platform/profile.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "res/string_table.h"
#include "view/main_frame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Substring `index` of the document template's string: window title, document name, ...
QString TemplateString(int index)
{
    return res::LoadString(IDR_MAINFRAME).split(QLatin1Char('\n')).value(index);
}

} // namespace

CCorvaneApp::CCorvaneApp() : CWinApp(res::LoadString(AFX_IDS_APP_TITLE))
{
}

CCorvaneApp::~CCorvaneApp() = default;

bool CCorvaneApp::InitInstance()
{
    SetRegistryKey(QStringLiteral("BRISVANE"));
    m_startFileName = DocumentNameFromCommandLine(QCoreApplication::arguments());

    m_document = std::make_unique<CCorvaneDoc>();
    m_mainFrame = std::make_unique<CMainFrame>(*m_document);
    m_mainFrame->SetTitle(TemplateString(0));
    m_document->SetDefaultTitle(TemplateString(1));
    m_pMainWnd = m_mainFrame.get();

    // Without a window manager to honour it, maximised alone would leave the window at its least size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_mainFrame->setGeometry(screen->availableGeometry());
    m_mainFrame->showMaximized();
    m_mainFrame->OnCommand(ID_RESTORE_BAR_LAYOUT);
    m_mainFrame->OnCommand(ID_WINDOW_BACKGROUND_ONLY);
    return true;
}
