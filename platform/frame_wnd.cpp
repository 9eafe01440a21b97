#include "platform/frame_wnd.h"

#include "platform/document.h"
#include "platform/print_abort_window.h"
#include "platform/view.h"
#include "platform/win_app.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>

#include <vector>

namespace {

// The key names of the menu texts, as a key sequence: "DEL" is the Delete key, "Enter" the Return
// key of the main keyboard (the one Alt+Enter is pressed with).
QKeySequence MenuShortcut(QString keys)
{
    keys.replace(QStringLiteral("DEL"), QStringLiteral("Del"));
    keys.replace(QStringLiteral("Enter"), QStringLiteral("Return"));
    return QKeySequence(keys, QKeySequence::PortableText);
}

} // namespace

CFrameWnd::CFrameWnd()
{
    // Toolbar buttons follow their commands' state whenever the application has nothing else to do.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CFrameWnd::UpdateToolBarCommands);
}

CFrameWnd::~CFrameWnd() = default;

void CFrameWnd::SetActiveView(CView* view)
{
    m_pActiveView = view;
    OnUpdateFrameTitle();
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pActiveView ? m_pActiveView->GetDocument() : nullptr;
}

bool CFrameWnd::OnCmdMsg(unsigned id, CmdAction action, CCmdUI* ui)
{
    if (m_pActiveView && m_pActiveView->OnCmdMsg(id, action, ui))
        return true;
    if (CCmdTarget::OnCmdMsg(id, action, ui))
        return true;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, action, ui);
}

bool CFrameWnd::OnCommand(unsigned id)
{
    // A print job lets events through between its pages for its Cancel button; a command that
    // arrives then would run inside the job.
    if (CPrintAbortWindow::IsPrinting())
        return false;
    if (m_commandGate && !m_commandGate(id))
        return false;
    CCmdUI state(id);
    OnCmdMsg(id, CmdAction::Update, &state);
    if (!state.IsEnabled())
        return false;
    return OnCmdMsg(id, CmdAction::Execute, nullptr);
}

void CFrameWnd::UpdateCommandUI(CCmdUI& ui)
{
    OnCmdMsg(ui.m_nID, CmdAction::Update, &ui);
    if (!ui.EnableChanged())
        ui.Enable(OnCmdMsg(ui.m_nID, CmdAction::Probe, nullptr));
    if (m_commandGate && !m_commandGate(ui.m_nID))
        ui.Enable(false);
}

QAction& CFrameWnd::CommandAction(unsigned id)
{
    QAction*& action = m_actions[id];
    if (!action) {
        action = new QAction(this);
        action->setData(id);

        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    return *action;
}

void CFrameWnd::LoadMenuBar(std::span<const res::MenuEntry> entries)
{
    QMenuBar* bar = menuBar();
    bar->clear();
    std::vector<QMenu*> open;
    for (const res::MenuEntry& entry : entries) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(entry.text));
        switch (entry.kind) {
        case res::MenuEntry::Popup: {
            QMenu* menu = open.empty() ? bar->addMenu(text) : open.back()->addMenu(text);
            connect(menu, &QMenu::aboutToShow, this, [this, menu] {
                OnInitMenu(*menu);
                UpdateMenuCommands(*menu);
            });
            open.push_back(menu);
            break;
        }
        case res::MenuEntry::Item: {
            QAction& action = CommandAction(entry.id);
            action.setText(text);
            open.back()->addAction(&action);
            if (const qsizetype tab = text.indexOf(QLatin1Char('\t')); tab >= 0) {
                action.setShortcut(MenuShortcut(text.mid(tab + 1)));
                // The frame's own: the key works wherever the focus is in the window, menu open or not.
                action.setShortcutContext(Qt::WindowShortcut);
                addAction(&action);
            }
            break;
        }
        case res::MenuEntry::Separator:
            open.back()->addSeparator();
            break;
        case res::MenuEntry::End:
            open.pop_back();
            break;
        }
    }
}

void CFrameWnd::SetTitle(const QString& title)
{
    m_strTitle = title;
    OnUpdateFrameTitle();
}

void CFrameWnd::OnUpdateFrameTitle()
{
    const CDocument* document = GetActiveDocument();
    setWindowTitle(document ? document->GetTitle() + QStringLiteral(" - ") + m_strTitle : m_strTitle);
}

void CFrameWnd::UpdateMenuCommands(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        if (action->data().isValid())
            UpdateAction(*action);
    }
}

void CFrameWnd::UpdateToolBarCommands()
{
    // A shortcut of a command that was disabled when it was last looked at would not fire.
    for (const auto& [id, action] : m_actions) {
        if (!action->shortcut().isEmpty())
            UpdateAction(*action);
    }
    for (QToolBar* bar : findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            if (action->data().isValid())
                UpdateAction(*action);
        }
    }
}

void CFrameWnd::UpdateAction(QAction& action)
{
    CCmdUI ui(action.data().toUInt(), &action);
    UpdateCommandUI(ui);
}

void CFrameWnd::closeEvent(QCloseEvent* event)
{
    if (CDocument* document = GetActiveDocument(); document && !document->CanCloseFrame(*this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CFrameWnd::DragAcceptFiles(bool accept)
{
    setAcceptDrops(accept);
}

namespace {

// The first local file among the dropped items; a single-document window opens one.
QString DroppedFile(const QMimeData* data)
{
    if (data == nullptr)
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

void CFrameWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CFrameWnd::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    if (CWinApp* app = AfxGetApp())
        app->OpenDocumentFile(path);
}
