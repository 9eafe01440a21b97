#pragma once

// Base of the main window. It owns one action per command id (menu items and toolbar buttons of the
// same command share it), routes commands active view -> its document -> frame -> application, runs
// the update handlers before carrying a command out, when a menu opens and, for toolbar buttons
// and shortcuts, whenever the event loop falls idle, and keeps the title as document title " - " frame title.

#include "platform/cmd_target.h"
#include "res/menu.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <span>

class CDocument;
class CView;
class QAction;
class QMenu;

class CFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT

public:
    CFrameWnd();
    ~CFrameWnd() override;

    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* view);
    CDocument* GetActiveDocument() const;

    bool OnCmdMsg(unsigned id, CmdAction action, CCmdUI* ui) override;

    // Carries the command out as a menu choice or a sent command would: its update handler runs
    // first and a command it disables is not carried out. True when something carried it out.
    bool OnCommand(unsigned id);

    // Runs the command's update handler; when that leaves the enabled state alone (or there is
    // none), the command is enabled exactly when something would carry it out.
    void UpdateCommandUI(CCmdUI& ui);

    // The action of a command id, made on first use; triggering it carries the command out.
    QAction& CommandAction(unsigned id);

    // While a gate is set, only the commands it lets through can be carried out, and every other
    // one shows disabled; an empty gate lets everything through again.
    void SetCommandGate(std::function<bool(unsigned)> gate) { m_commandGate = std::move(gate); }

    // Builds the menu bar; the key written after a tab in an item's text becomes the shortcut of
    // the item's command, so it works whether or not the menu is open.
    void LoadMenuBar(std::span<const res::MenuEntry> entries);

    // Files dropped on the window then open as the application's File Open would open them.
    void DragAcceptFiles(bool accept = true);

    void SetTitle(const QString& title);
    const QString& GetTitle() const { return m_strTitle; }
    void OnUpdateFrameTitle();

protected:
    // The document that the window shows decides whether it may close.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void UpdateMenuCommands(QMenu& menu);
    // A menu of the menu bar is about to open, before its commands are updated.
    virtual void OnInitMenu(QMenu& /*menu*/) {}
    void UpdateToolBarCommands();

private:
    void UpdateAction(QAction& action);

    CView* m_pActiveView = nullptr;
    QString m_strTitle;
    std::map<unsigned, QAction*> m_actions;
    std::function<bool(unsigned)> m_commandGate;
};
