/*
 * Builds the main window's toolbars and looks after their visibility, icon size and docking.
 * AddToolBar enters each bar in m_bars, the list that the toggles, the icon size and the lookup by
 * id go through. CreateToolBars ends by recording the layout that a reset returns to, before
 * LoadBarState applies the one kept from an earlier run. An accepted close writes the layout that
 * the next start reads.
 */
#include "view/main_frame.h"

#include "app/corvane_doc.h"
#include "dialogs/color_menu.h"
#include "image/zoom_toolbar.h"
#include "platform/cmd_ui.h"
#include "platform/profile.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "res/toolbar_icons.h"
#include "res/toolbars.h"
#include "table/table_zoom_toolbar.h"
#include "view/corvane_view.h"
#include "view/font_toolbar.h"
#include "view/ruler_bar.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QToolBar>

#include <algorithm>

namespace {

const QString kBarStateSection = QStringLiteral("BarState");
const QString kBarStateEntry = QStringLiteral("Layout");

constexpr int kLargeIconSize = 24;
constexpr int kSmallIconSize = 16;

} // namespace

void CMainFrame::CreateToolBars(CCorvaneDoc& document)
{
    res::UseToolBarIconTheme();
    // In the rows they start in: each bar of a row to the right of the one before.
    AddToolBar(*new QToolBar(this), res::IDR_MAIN_BAR, ID_VIEW_TOOLBAR, false);
    AddToolBar(*new QToolBar(this), res::IDR_EDIT_BAR, res::ID_VIEW_EDIT_BAR, true);
    m_pImageBar = new CZoomToolBar(*this);
    AddToolBar(*m_pImageBar, res::IDR_IMAGE_BAR, res::ID_VIEW_IMAGE_BAR, false);
    // Comes after AddToolBar, when the bar has the buttons and separators the combo sits among.
    m_pImageBar->LayoutCombo();
    m_pDataBar = new CTableZoomToolBar(document, *this);
    AddToolBar(*m_pDataBar, res::IDR_DATA_BAR, res::ID_VIEW_DATA_BAR, true);
    m_pDataBar->RepositionCombo();
    AddToolBar(*new QToolBar(this), res::IDR_OBJECT_BAR, res::ID_VIEW_OBJECT_BAR, false);
    AddToolBar(*new QToolBar(this), res::IDR_ALIGN_BAR, res::ID_VIEW_ALIGN_BAR, true);
    m_pFontBar = new CFontToolBar(*this);
    AddToolBar(*m_pFontBar, res::IDR_FONT_BAR, res::ID_VIEW_FONT_BAR, false);
    m_pFontBar->LayoutCombos();
    // Docked left or right, the bar would turn vertical.
    m_pFontBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    AddToolBar(*new QToolBar(this), res::IDR_PDF_BAR, res::ID_VIEW_PDF_BAR, false);
    // Has to follow the last AddToolBar, as it reaches only bars already in m_bars.
    ApplyIconSize();

    // The bars that hold boxes follow the document whenever the application falls idle.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, m_pImageBar, [this] {
        if (m_pImageBar->isVisible()) m_pImageBar->OnUpdateCmdUI();
    });
    // With the bar as context object the connection ends when the bar is deleted, so the idle call
    // cannot reach a bar the destructor has removed.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, m_pDataBar, [this] {
        if (m_pDataBar->isVisible()) m_pDataBar->OnUpdateCmdUI();
    });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, m_pFontBar, [this] {
        if (m_pFontBar->isVisible()) m_pFontBar->OnUpdateCmdUI();
    });
    m_initialDockState = saveState();
}

void CMainFrame::AddToolBar(QToolBar& bar, unsigned barId, unsigned toggleId, bool sameRow)
{
    // The saved layout finds each bar by its name.
    bar.setObjectName(QString::number(barId));
    // The title is the toggle command's text without its mnemonic: "Edit(&E)" loses the ampersand,
    // then everything from the bracket on, and leaves "Edit".
    bar.setWindowTitle(CommandAction(toggleId).text().remove(QLatin1Char('&')).section(QLatin1Char('('), 0, 0));
    for (unsigned id : res::ToolBarButtons(barId)) {
        // An id of 0 in the button list stands for a separator.
        if (id == 0) {
            bar.addSeparator();
            continue;
        }
        QAction& action = CommandAction(id);
        action.setIcon(res::ToolBarIcon(id));
        // The action belongs to the command and can sit in a menu too, where the icon set for the
        // bar would otherwise appear.
        action.setIconVisibleInMenu(false);
        if (action.text().isEmpty()) action.setText(res::ToolBarTip(id));
        bar.addAction(&action);
    }
    // The break makes the next bar start a new row; the very first bar needs none.
    if (!sameRow && !m_bars.empty()) addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, &bar);
    m_bars.push_back({barId, toggleId, &bar, true});
}

QToolBar* CMainFrame::GetToolBar(unsigned barId) const
{
    const auto slot = std::find_if(m_bars.begin(), m_bars.end(), [barId](const BarSlot& s) { return s.barId == barId; });
    return slot == m_bars.end() ? nullptr : slot->bar;
}

void CMainFrame::ApplyIconSize()
{
    const int size = m_bLargeIcons ? kLargeIconSize : kSmallIconSize;
    for (const BarSlot& slot : m_bars) slot.bar->setIconSize(QSize(size, size));
}

void CMainFrame::OnToggleBar(unsigned toggleId)
{
    for (BarSlot& slot : m_bars) {
        if (slot.toggleId != toggleId) continue;
        // Turns the stored flag, not the bar's real state, so it depends on OnUpdateToggleBar
        // having matched the two. With a stale true for a closed bar, the toggle would only hide
        // it again.
        slot.shown = !slot.shown;
        slot.bar->setVisible(slot.shown);
    }
}

// Asks isHidden because that concerns the bar itself; isVisible would also be false while the
// frame is not shown.
void CMainFrame::OnUpdateToggleBar(CCmdUI* ui)
{
    for (BarSlot& slot : m_bars) {
        if (slot.toggleId != ui->m_nID) continue;
        // A bar closed by other means is shown again by the next toggle.
        slot.shown = !slot.bar->isHidden();
        ui->SetCheck(slot.shown);
    }
}

void CMainFrame::OnToggleLargeIcons()
{
    m_bLargeIcons = !m_bLargeIcons;
    ApplyIconSize();
    // Bars docked at a side change width with their icons, and the splitter with them, so the
    // form's column is worked out again from the table's kept width.
    SetFormColumnWidth(std::max(0, width() - m_nRightPaneWidth));
}

void CMainFrame::OnUpdateToggleLargeIcons(CCmdUI* ui)
{
    ui->SetCheck(m_bLargeIcons);
}

void CMainFrame::OnFontColorDropDown()
{
    // A menu of its own, not one of the menu bar's: text being edited stays open under it, so the
    // chosen colour can go to the text.
    CColorMenu menu(this);
    const QWidget* button = m_pFontBar->widgetForAction(&CommandAction(ID_FONT_COLOR_BUTTON));
    // Without a widget for the action, the menu opens at the bar's top left corner.
    const QPoint at = button ? button->mapToGlobal(button->rect().bottomLeft()) : m_pFontBar->mapToGlobal(QPoint());
    // 0 means that nothing was chosen; an id takes the same route as any other command.
    if (const unsigned id = menu.Choose(at)) OnCommand(id);
}

void CMainFrame::OnResetToolbars()
{
    // The `shown` flags are not touched here; OnUpdateToggleBar reads them back from the bars.
    restoreState(m_initialDockState);
    if (m_pFormView) m_pFormView->ShowRulers(m_pFormView->GetDocument()->IsRulerShown());
}

void CMainFrame::LoadBarState()
{
    const QByteArray saved = GetProfileBinary(kBarStateSection, kBarStateEntry);
    // With nothing stored, as on a first start, the bars stay as they are.
    if (!saved.isEmpty()) restoreState(saved);
}

void CMainFrame::OnRestoreBarLayout()
{
    LoadBarState();
    // The form view shows them again by the document's flag once it has a picture.
    m_pHorzRuler->hide();
    m_pVertRuler->hide();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The base class goes first because it may refuse the close, and then no layout is written.
    // The destructor would be too late, since it deletes the bars.
    CFrameWnd::closeEvent(event);
    if (event->isAccepted()) WriteProfileBinary(kBarStateSection, kBarStateEntry, saveState());
}
