#include "view/main_frame.h"

#include "app/corvane_doc.h"
#include "platform/profile.h"
#include "platform/standard_ids.h"
#include "platform/status_bar.h"
#include "res/accelerators.h"
#include "res/command_ids.h"
#include "table/table_view.h"
#include "view/corvane_view.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

#include <algorithm>

namespace {

const QString kEnviron = QStringLiteral("Environ");
const QString kViewStatusBar = QStringLiteral("View_StatusBar");

constexpr unsigned kStatusPanes[] = {
    AFX_IDS_IDLEMESSAGE, IDS_STATUS_IMAGE_SIZE, IDS_STATUS_RESOLUTION, IDS_STATUS_TABLE_SIZE,
    ID_INDICATOR_KANA, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
};
constexpr int kFirstKeyIndicatorPane = 4;

int DesktopWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 0;
}

} // namespace

CMainFrame::CMainFrame(CCorvaneDoc& document) : m_bStatusBarShown(GetProfileInt(kEnviron, kViewStatusBar, 1) != 0)
{
    LoadMenuBar(res::MainMenu());
    LoadAccelerators(res::MainAccelerators());
    CreateStatusBar();
    CreateClient(document);
}

CMainFrame::~CMainFrame()
{
    WriteProfileInt(kEnviron, kViewStatusBar, m_bStatusBarShown ? 1 : 0);
}

void CMainFrame::CreateStatusBar()
{
    m_pStatusBar = new CStatusBar(this);
    m_pStatusBar->SetIndicators(kStatusPanes);
    // The lock-key state is not known here; the indicator panes keep their place, empty.
    for (int pane = kFirstKeyIndicatorPane; pane < m_pStatusBar->GetPaneCount(); ++pane)
        m_pStatusBar->SetPaneText(pane, QString());
    setStatusBar(m_pStatusBar);
    m_pStatusBar->setVisible(m_bStatusBarShown);
}

void CMainFrame::CreateClient(CCorvaneDoc& document)
{
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pFormView = new CCorvaneView(document, *this, m_pSplitter);
    m_pTableView = new CTableView(document, *this, m_pSplitter);
    m_pSplitter->addWidget(m_pFormView);
    m_pSplitter->addWidget(m_pTableView);
    // Dragging the bar decides how wide the table pane stays.
    connect(m_pSplitter, &QSplitter::splitterMoved, this, [this](int position) { m_nRightPaneWidth = width() - position; });
    setCentralWidget(m_pSplitter);
    SetActiveView(m_pFormView);
}

int CMainFrame::FormColumnWidth() const
{
    return m_pSplitter->sizes().value(0);
}

void CMainFrame::SetFormColumnWidth(int width)
{
    const int available = std::max(0, m_pSplitter->width() - m_pSplitter->handleWidth());
    const int form = std::min(width, available);
    m_pSplitter->setSizes({form, available - form});
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    CFrameWnd::resizeEvent(event);
    SetFormColumnWidth(std::max(0, width() - m_nRightPaneWidth));
}

void CMainFrame::OnViewStatusBar()
{
    m_bStatusBarShown = !m_bStatusBarShown;
    m_pStatusBar->setVisible(m_bStatusBarShown);
}

void CMainFrame::OnUpdateViewStatusBar(CCmdUI* ui)
{
    ui->SetCheck(m_bStatusBarShown);
}

void CMainFrame::OnBackgroundPaneOnly()
{
    m_nRightPaneWidth = 0;
    SetFormColumnWidth(DesktopWidth());
}

void CMainFrame::OnTablePaneOnly()
{
    m_nRightPaneWidth = DesktopWidth();
    SetFormColumnWidth(0);
}

void CMainFrame::OnUpdateTablePaneOnly(CCmdUI* ui)
{
    ui->SetCheck(FormColumnWidth() < 2);
}

void CMainFrame::OnBothPanes()
{
    m_nRightPaneWidth = width() / 2;
    SetFormColumnWidth(width() / 2);
}

void CMainFrame::OnUpdateBothPanes(CCmdUI* ui)
{
    ui->SetCheck(FormColumnWidth() == width() / 2);
}

const CommandMap& CMainFrame::ClassCommandMap()
{
    static const CommandMap map(&CFrameWnd::ClassCommandMap(), {
        cmd::Command(ID_VIEW_STATUS_BAR, &CMainFrame::OnViewStatusBar),
        cmd::Update(ID_VIEW_STATUS_BAR, &CMainFrame::OnUpdateViewStatusBar),
        cmd::Command(ID_WINDOW_BACKGROUND_ONLY, &CMainFrame::OnBackgroundPaneOnly),
        cmd::Command(ID_WINDOW_TABLE_ONLY, &CMainFrame::OnTablePaneOnly),
        cmd::Update(ID_WINDOW_TABLE_ONLY, &CMainFrame::OnUpdateTablePaneOnly),
        cmd::Command(ID_WINDOW_BOTH, &CMainFrame::OnBothPanes),
        cmd::Update(ID_WINDOW_BOTH, &CMainFrame::OnUpdateBothPanes),
    });
    return map;
}
