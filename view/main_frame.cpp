/*
 * Builds the main window's status bar and splitter and runs the commands that divide its width
 * between the form and the table. The state they share is m_nRightPaneWidth: the pane commands and
 * a drag of the bar set it, and resizeEvent works out the form's column from it. The update
 * handlers take the pane check marks from the splitter's real sizes, not from a stored mode. The
 * flags for status bar, icon size and tutorial are read from the profile in the constructor and
 * written back in the destructor.
 */
#include "view/main_frame.h"

#include "app/corvane_doc.h"
#include "platform/cmd_ui.h"
#include "platform/html_help.h"
#include "platform/modal_seam.h"
#include "platform/profile.h"
#include "platform/standard_ids.h"
#include "platform/status_bar.h"
#include "res/command_ids.h"
#include "res/toolbars.h"
#include "table/table_view.h"
#include "view/corvane_view.h"
#include "view/font_toolbar.h"
#include "view/form_pane.h"
#include "view/ruler_bar.h"
#include "view/splitter_key_tracker.h"

#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>

#include <algorithm>

namespace {

const QString kEnviron = QStringLiteral("Environ");
const QString kViewStatusBar = QStringLiteral("View_StatusBar");
const QString kToolbar = QStringLiteral("Toolbar");
const QString kInitSize = QStringLiteral("InitSize");
const QString kTutorial = QStringLiteral("Tutorial");
const QString kShowAtFirst = QStringLiteral("ShowAtFirst");
const QString kTutorialFile = QStringLiteral("MilteaPro3_Tutorial.chm");

enum : unsigned {
    ID_SPLIT_WINDOW = 33052,
    ID_TOGGLE_LARGE_ICONS = 33097,
    ID_RESET_TOOLBARS = 33103,
    ID_TUTORIAL_AT_START = 33105,
};

constexpr unsigned kStatusPanes[] = {
    AFX_IDS_IDLEMESSAGE, IDS_STATUS_IMAGE_SIZE, IDS_STATUS_RESOLUTION, IDS_STATUS_TABLE_SIZE,
    ID_INDICATOR_KANA, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
};
// Index of ID_INDICATOR_KANA in kStatusPanes, after the four text panes 0 to 3. It has to move
// along when a pane is put in before the indicators.
constexpr int kFirstKeyIndicatorPane = 4;

// The pane commands use this as a width larger than needed, which SetFormColumnWidth cuts down to
// what the splitter has. Without a screen it is 0.
int DesktopWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 0;
}

} // namespace

CMainFrame::CMainFrame(CCorvaneDoc& document)
    : m_bLargeIcons(GetProfileInt(kToolbar, kInitSize, 1) != 0),
      m_bTutorialAtStart(GetProfileInt(kTutorial, kShowAtFirst, 1) != 0),
      m_bStatusBarShown(GetProfileInt(kEnviron, kViewStatusBar, 1) != 0)
{
    if (m_bTutorialAtStart) OnOpenTutorial();
    LoadMenuBar(res::MainMenu());
    // The order matters: the table view is given m_pDataBar, so the toolbars come before the
    // client area. LoadBarState runs last, because restoreState can place only bars that exist,
    // and because CreateToolBars must first have recorded the initial layout.
    CreateToolBars(document);
    CreateStatusBar();
    CreateClient(document);
    m_pTableView->SetZoomToolBar(m_pDataBar);
    LoadBarState();
}

CMainFrame::~CMainFrame()
{
    // The bars ask the frame and its views for their state; they go while those are whole.
    for (const BarSlot& slot : m_bars) delete slot.bar;
    // Emptied so that GetToolBar finds nothing instead of handing out a deleted bar.
    m_bars.clear();
    WriteProfileInt(kEnviron, kViewStatusBar, m_bStatusBarShown ? 1 : 0);
    WriteProfileInt(kToolbar, kInitSize, m_bLargeIcons ? 1 : 0);
    WriteProfileInt(kTutorial, kShowAtFirst, m_bTutorialAtStart ? 1 : 0);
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
    auto* formPane = new CFormPane(m_pSplitter);
    m_pFormView = new CCorvaneView(document, *this, formPane);
    // The rulers lie along the form's top and left edges, so that they line up with it.
    m_pHorzRuler = new CHorzRuler(*this, formPane);
    m_pVertRuler = new CVertRuler(*this, formPane);
    m_pHorzRuler->hide();
    m_pVertRuler->hide();
    formPane->SetParts(m_pFormView, m_pHorzRuler, m_pVertRuler, &m_pFormView->GetHorzScrollBar(), &m_pFormView->GetVertScrollBar());
    m_pTableView = new CTableView(document, *this, m_pSplitter);
    // The form must stay at index 0 and the table at index 1: FormColumnWidth reads the first
    // size, and SetFormColumnWidth gives its sizes in this order.
    m_pSplitter->addWidget(formPane);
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
    // The handle takes its share before the panes do. With a splitter of 1000 and a handle of 5,
    // 995 is left: a request for 600 gives 600 and 395, and one for 1920 gives 995 and 0.
    const int available = std::max(0, m_pSplitter->width() - m_pSplitter->handleWidth());
    const int form = std::min(width, available);
    // setSizes does not emit splitterMoved, so a width cut down here leaves m_nRightPaneWidth as
    // it was.
    m_pSplitter->setSizes({form, available - form});
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    CFrameWnd::resizeEvent(event);
    // The table keeps its width and the form takes up the difference. With 300 kept for the table,
    // growing the window from 1000 to 1200 moves the form's column from 700 to 900; a window
    // narrower than 300 leaves the form 0.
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

// The number passed to ApplyWindowLayout names the arrangement: 0 for the form alone, 1 for the
// table alone, 2 for both at half width and 3 for a freely placed bar.
void CMainFrame::OnBackgroundPaneOnly()
{
    m_nRightPaneWidth = 0;
    SetFormColumnWidth(DesktopWidth());
    m_pFormView->ApplyWindowLayout(0);
}

void CMainFrame::OnTablePaneOnly()
{
    // With the whole desktop width kept for the table, resizeEvent arrives at 0 for the form as
    // long as the window is no wider than that.
    m_nRightPaneWidth = DesktopWidth();
    SetFormColumnWidth(0);
    m_pFormView->ApplyWindowLayout(1);
}

void CMainFrame::OnUpdateTablePaneOnly(CCmdUI* ui)
{
    // A column of 0 or 1 pixel counts as closed; OnUpdateSplitWindow starts at 2 to match.
    ui->SetCheck(FormColumnWidth() < 2);
}

void CMainFrame::OnUpdateBackgroundPaneOnly(CCmdUI* ui)
{
    // The table pane has no width left.
    ui->SetCheck(FormColumnWidth() >= m_pSplitter->width() - m_pSplitter->handleWidth());
}

void CMainFrame::OnSplitWindow()
{
    // A position the tracker reports is stored just as a drag is, so the next resize keeps the
    // bar's distance from the right edge.
    new SplitterKeyTracker(*m_pSplitter, [this](int position) { m_nRightPaneWidth = width() - position; });
    m_pFormView->ApplyWindowLayout(3);
}

void CMainFrame::OnUpdateSplitWindow(CCmdUI* ui)
{
    const int column = FormColumnWidth();
    // Checked for what the other three arrangements leave over. With window and splitter 1000 wide
    // and a handle of 5, a column of 700 is checked here, while 500 belongs to both panes, 1 to
    // the table alone and 995 to the form alone.
    ui->SetCheck(column != width() / 2 && column >= 2 && column < m_pSplitter->width() - m_pSplitter->handleWidth());
}

void CMainFrame::OnOpenTutorial()
{
    // Looked up beside the executable, so the current directory has no influence.
    OpenHelpFile(QDir(QCoreApplication::applicationDirPath()).filePath(kTutorialFile));
}

void CMainFrame::OnToggleTutorialAtStart()
{
    m_bTutorialAtStart = !m_bTutorialAtStart;
}

void CMainFrame::OnUpdateToggleTutorialAtStart(CCmdUI* ui)
{
    ui->SetCheck(m_bTutorialAtStart);
}

void CMainFrame::OnInitMenu(QMenu& /*menu*/)
{
    // The form view is null until CreateClient, which runs after the menu bar has been loaded.
    if (m_pFormView && m_pFormView->IsEditingText()) m_pFormView->EndTextEdit();
}

void CMainFrame::OnBothPanes()
{
    // The halves hold for the present width only, since a resize keeps the table's width. From
    // 1000 to 1200 the form grows from 500 to 700, which is no longer half.
    m_nRightPaneWidth = width() / 2;
    SetFormColumnWidth(width() / 2);
    m_pFormView->ApplyWindowLayout(2);
}

void CMainFrame::OnUpdateBothPanes(CCmdUI* ui)
{
    ui->SetCheck(FormColumnWidth() == width() / 2);
}

const CommandMap& CMainFrame::ClassCommandMap()
{
    // Built once, on first use, with the CFrameWnd map as its base. The bar toggles are ranges of
    // a single id because OnToggleBar takes the id as its argument; that lets one handler serve
    // all eight bars.
    static const CommandMap map(&CFrameWnd::ClassCommandMap(), {
        cmd::CommandRange(ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR, &CMainFrame::OnToggleBar),
        cmd::Update(ID_VIEW_TOOLBAR, &CMainFrame::OnUpdateToggleBar),
        cmd::CommandRange(res::ID_VIEW_EDIT_BAR, res::ID_VIEW_EDIT_BAR, &CMainFrame::OnToggleBar),
        cmd::Update(res::ID_VIEW_EDIT_BAR, &CMainFrame::OnUpdateToggleBar),
        cmd::CommandRange(res::ID_VIEW_IMAGE_BAR, res::ID_VIEW_IMAGE_BAR, &CMainFrame::OnToggleBar),
        cmd::Update(res::ID_VIEW_IMAGE_BAR, &CMainFrame::OnUpdateToggleBar),
        cmd::CommandRange(res::ID_VIEW_DATA_BAR, res::ID_VIEW_DATA_BAR, &CMainFrame::OnToggleBar),
        cmd::Update(res::ID_VIEW_DATA_BAR, &CMainFrame::OnUpdateToggleBar),
        cmd::CommandRange(res::ID_VIEW_OBJECT_BAR, res::ID_VIEW_OBJECT_BAR, &CMainFrame::OnToggleBar),
        cmd::Update(res::ID_VIEW_OBJECT_BAR, &CMainFrame::OnUpdateToggleBar),
        cmd::CommandRange(res::ID_VIEW_ALIGN_BAR, res::ID_VIEW_ALIGN_BAR, &CMainFrame::OnToggleBar),
        cmd::Update(res::ID_VIEW_ALIGN_BAR, &CMainFrame::OnUpdateToggleBar),
        cmd::CommandRange(res::ID_VIEW_FONT_BAR, res::ID_VIEW_FONT_BAR, &CMainFrame::OnToggleBar),
        cmd::Update(res::ID_VIEW_FONT_BAR, &CMainFrame::OnUpdateToggleBar),
        cmd::CommandRange(res::ID_VIEW_PDF_BAR, res::ID_VIEW_PDF_BAR, &CMainFrame::OnToggleBar),
        cmd::Update(res::ID_VIEW_PDF_BAR, &CMainFrame::OnUpdateToggleBar),
        cmd::Command(ID_TOGGLE_LARGE_ICONS, &CMainFrame::OnToggleLargeIcons),
        cmd::Update(ID_TOGGLE_LARGE_ICONS, &CMainFrame::OnUpdateToggleLargeIcons),
        cmd::Command(ID_RESET_TOOLBARS, &CMainFrame::OnResetToolbars),
        cmd::Command(ID_FONT_COLOR_BUTTON, &CMainFrame::OnFontColorDropDown),
        cmd::Command(ID_RESTORE_BAR_LAYOUT, &CMainFrame::OnRestoreBarLayout),
        cmd::Command(ID_SPLIT_WINDOW, &CMainFrame::OnSplitWindow),
        cmd::Update(ID_SPLIT_WINDOW, &CMainFrame::OnUpdateSplitWindow),
        cmd::Command(ID_TUTORIAL_AT_START, &CMainFrame::OnToggleTutorialAtStart),
        cmd::Update(ID_TUTORIAL_AT_START, &CMainFrame::OnUpdateToggleTutorialAtStart),
        cmd::Update(ID_WINDOW_BACKGROUND_ONLY, &CMainFrame::OnUpdateBackgroundPaneOnly),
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

int CMainFrame::RunBesideFontBar(QDialog& dialog)
{
    // While the dialog runs, the gate lets through just the colour button and the ids from
    // ID_COLOR_FIRST to ID_COLOR_CUSTOM, which OnFontColorDropDown can send.
    SetCommandGate([](unsigned id) { return id == ID_FONT_COLOR_BUTTON || (id >= ID_COLOR_FIRST && id <= ID_COLOR_CUSTOM); });
    const int result = RunModalDialogBeside(dialog, {m_pFontBar});
    // The empty gate has to follow once the dialog has ended, or the frame would go on holding
    // back its other commands.
    SetCommandGate({});
    return result;
}
