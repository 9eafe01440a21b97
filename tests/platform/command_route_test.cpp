/*
 * Sends command ids through a frame and checks which target carries them out: the active view, its
 * document, the frame or the application. Each target has a command map that names its base
 * class's map and ties ids to command handlers and update handlers. The command handlers write to
 * g_log, so a test reads back who ran and in what order. An update handler runs before its command
 * and can stop it, and the same handlers set the state of menu items and toolbar buttons. The last
 * test covers how the window title is put together.
 */
#include "platform/cmd_ui.h"
#include "platform/document.h"
#include "platform/frame_wnd.h"
#include "platform/view.h"
#include "platform/win_app.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ids and what each level of the route has for them.
enum : unsigned {
    kEveryone = 40001,   // command at view, document, frame and application
    kDocFrameApp = 40002,
    kFrameApp = 40003,
    kAppOnly = 40004,
    kNobody = 40005,
    kDisabledByView = 40006, // view's update disables it; the document would carry it out
    kCheckedByView = 40007,  // view's update only checks it; the document carries it out
    kRenamedByFrame = 40008, // frame's update renames it; the app carries it out
    kRange = 40010,          // 40010..40012 handled by the document as a range
};

// Shared by all targets and outlives each test, so it has to be cleared before a new sequence is
// compared.
std::vector<std::string> g_log;

class RouteDoc : public CDocument {
    void Everyone() { g_log.push_back("doc"); }
    void DisabledByView() { g_log.push_back("doc disabled"); }
    void CheckedByView() { g_log.push_back("doc checked"); }
    // One handler serves the whole range, so it is given the id to tell the commands apart.
    void Range(unsigned id) { g_log.push_back("doc range " + std::to_string(id)); }
    DECLARE_COMMAND_MAP()
};

const CommandMap& RouteDoc::ClassCommandMap()
{
    // Built once, on the first call. The same handler stands under two ids, so both log "doc".
    static const CommandMap map(&CDocument::ClassCommandMap(), {
        cmd::Command(kEveryone, &RouteDoc::Everyone),
        cmd::Command(kDocFrameApp, &RouteDoc::Everyone),
        cmd::Command(kDisabledByView, &RouteDoc::DisabledByView),
        cmd::Command(kCheckedByView, &RouteDoc::CheckedByView),
        cmd::CommandRange(kRange, kRange + 2, &RouteDoc::Range),
    });
    return map;
}

class RouteView : public QWidget, public CView {
public:
    // The frame becomes the widget's Qt parent and so deletes the view along with itself.
    RouteView(CDocument& document, CFrameWnd& frame) : QWidget(&frame), CView(document, frame) {}
    bool m_disable = true;

private:
    void Everyone() { g_log.push_back("view"); }
    void UpdateEveryone(CCmdUI*) { g_log.push_back("view update"); }
    void UpdateDisabled(CCmdUI* ui) { ui->Enable(!m_disable); }
    // Leaves the enabled state alone, so that it depends on whether some target handles the
    // command.
    void UpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_COMMAND_MAP()
};

const CommandMap& RouteView::ClassCommandMap()
{
    static const CommandMap map(&CView::ClassCommandMap(), {
        cmd::Command(kEveryone, &RouteView::Everyone),
        cmd::Update(kEveryone, &RouteView::UpdateEveryone),
        cmd::Update(kDisabledByView, &RouteView::UpdateDisabled),
        cmd::Update(kCheckedByView, &RouteView::UpdateChecked),
    });
    return map;
}

class RouteFrame : public CFrameWnd {
    void Frame() { g_log.push_back("frame"); }
    void UpdateRenamed(CCmdUI* ui) { ui->SetText(QStringLiteral("renamed")); }
    DECLARE_COMMAND_MAP()
};

const CommandMap& RouteFrame::ClassCommandMap()
{
    static const CommandMap map(&CFrameWnd::ClassCommandMap(), {
        cmd::Command(kEveryone, &RouteFrame::Frame),
        cmd::Command(kDocFrameApp, &RouteFrame::Frame),
        cmd::Command(kFrameApp, &RouteFrame::Frame),
        cmd::Update(kRenamedByFrame, &RouteFrame::UpdateRenamed),
    });
    return map;
}

class RouteApp : public CWinApp {
public:
    RouteApp() : CWinApp(QCoreApplication::applicationName()) {}

private:
    void App() { g_log.push_back("app"); }
    DECLARE_COMMAND_MAP()
};

const CommandMap& RouteApp::ClassCommandMap()
{
    static const CommandMap map(&CWinApp::ClassCommandMap(), {
        cmd::Command(kEveryone, &RouteApp::App),
        cmd::Command(kDocFrameApp, &RouteApp::App),
        cmd::Command(kFrameApp, &RouteApp::App),
        cmd::Command(kAppOnly, &RouteApp::App),
        cmd::Command(kRenamedByFrame, &RouteApp::App),
    });
    return map;
}

class CommandRoute : public ::testing::Test {
protected:
    // The view needs both the document and the frame, so `view` must stay declared after `doc` and
    // `frame`.
    CommandRoute() : frame(new RouteFrame), view(new RouteView(doc, *frame))
    {
        frame->SetActiveView(view);
        g_log.clear();
    }
    // Deletes the view too, as the frame's child; deleting it again afterwards would free it
    // twice. The document and application are members, so they are still alive while this runs.
    ~CommandRoute() override { delete frame; }

    RouteApp app;
    RouteDoc doc;
    RouteFrame* frame;
    RouteView* view;
};

TEST_F(CommandRoute, TheFirstTargetOnTheRouteViewDocumentFrameApplicationCarriesItOut)
{
    struct Case {
        unsigned id;
        std::vector<std::string> log;
        bool carried;
    };
    // For kEveryone the view's update handler runs, then its command; the other three also handle
    // the id but stay silent. 40013 lies just past the range, so nobody takes it.
    const Case cases[] = {
        {kEveryone, {"view update", "view"}, true},
        {kDocFrameApp, {"doc"}, true},
        {kFrameApp, {"frame"}, true},
        {kAppOnly, {"app"}, true},
        {kNobody, {}, false},
        {kRange + 1, {"doc range 40011"}, true},
        {kRange + 3, {}, false},
    };
    for (const Case& c : cases) {
        g_log.clear();
        EXPECT_EQ(frame->OnCommand(c.id), c.carried) << c.id;
        EXPECT_EQ(g_log, c.log) << c.id;
    }
}

TEST_F(CommandRoute, ACommandItsUpdateHandlerDisablesIsNotCarriedOut)
{
    // The view only has an update handler for this id, yet that is enough to keep the document's
    // command from running.
    EXPECT_FALSE(frame->OnCommand(kDisabledByView));
    EXPECT_TRUE(g_log.empty());

    view->m_disable = false;
    EXPECT_TRUE(frame->OnCommand(kDisabledByView));
    EXPECT_EQ(g_log, std::vector<std::string>{"doc disabled"});
}

TEST_F(CommandRoute, WhileAGateIsSetOnlyTheCommandsItLetsThroughAreCarriedOutOrShownEnabled)
{
    frame->SetCommandGate([](unsigned id) { return id == kAppOnly; });
    EXPECT_FALSE(frame->OnCommand(kEveryone));
    // Even the view's update handler has not logged, so a closed gate stops the command before the
    // route is tried.
    EXPECT_TRUE(g_log.empty());
    CCmdUI closed(kFrameApp);
    frame->UpdateCommandUI(closed);
    // The frame has a handler for this id, so only the gate can have disabled it.
    EXPECT_FALSE(closed.IsEnabled());
    EXPECT_TRUE(frame->OnCommand(kAppOnly));

    // An empty function takes the gate away, and commands run as before.
    frame->SetCommandGate({});
    g_log.clear();
    EXPECT_TRUE(frame->OnCommand(kFrameApp));
    EXPECT_EQ(g_log, std::vector<std::string>{"frame"});
}

TEST_F(CommandRoute, WithoutAnActiveViewTheDocumentIsNotOnTheRoute)
{
    frame->SetActiveView(nullptr);
    // The document handles this id as well, but it is reached through the active view, so the
    // frame is now first.
    EXPECT_TRUE(frame->OnCommand(kDocFrameApp));
    EXPECT_EQ(g_log, std::vector<std::string>{"frame"});
}

TEST_F(CommandRoute, OpeningAMenuUpdatesItsItemsAndDisablesWhatNothingCarriesOut)
{
    // A flat list in which Popup opens a level and End closes the innermost open one, so each
    // Popup needs its own End.
    static const res::MenuEntry menu[] = {
        {res::MenuEntry::Popup, 0, u8"Menu"},
            {res::MenuEntry::Item, kAppOnly, u8"app only"},
            {res::MenuEntry::Item, kNobody, u8"nobody"},
            {res::MenuEntry::Item, kDisabledByView, u8"disabled"},
            {res::MenuEntry::Separator, 0, u8""},
            {res::MenuEntry::Popup, 0, u8"Sub"},
                {res::MenuEntry::Item, kCheckedByView, u8"checked"},
                {res::MenuEntry::Item, kRenamedByFrame, u8"renamed later"},
            {res::MenuEntry::End, 0, u8""},
        {res::MenuEntry::End, 0, u8""},
    };
    frame->LoadMenuBar(menu);
    QMenu* top = frame->menuBar()->actions().value(0)->menu();
    ASSERT_NE(top, nullptr);
    // Index 4 because the separator counts as an action: three items, the separator, then the
    // submenu.
    QMenu* sub = top->actions().value(4)->menu();
    ASSERT_NE(sub, nullptr);
    // Qt emits this signal just before a menu is shown. Emitting it by hand runs the updates
    // without opening a window, and the submenu needs its own signal.
    Q_EMIT top->aboutToShow();
    Q_EMIT sub->aboutToShow();

    EXPECT_TRUE(frame->CommandAction(kAppOnly).isEnabled());
    EXPECT_FALSE(frame->CommandAction(kNobody).isEnabled());
    EXPECT_FALSE(frame->CommandAction(kDisabledByView).isEnabled());
    // An update handler that only sets the check leaves the enabling to the command's presence.
    EXPECT_TRUE(frame->CommandAction(kCheckedByView).isEnabled());
    EXPECT_TRUE(frame->CommandAction(kCheckedByView).isChecked());
    // The frame supplies the text and the application the command, so the item is both renamed and
    // enabled.
    EXPECT_EQ(frame->CommandAction(kRenamedByFrame).text(), QStringLiteral("renamed"));
    EXPECT_TRUE(frame->CommandAction(kRenamedByFrame).isEnabled());
    EXPECT_TRUE(g_log.empty()) << "updating carried a command out";

    // Triggering the item carries the command out along the same route.
    frame->CommandAction(kAppOnly).trigger();
    EXPECT_EQ(g_log, std::vector<std::string>{"app"});
}

TEST_F(CommandRoute, ToolbarButtonsAreUpdatedWheneverTheEventLoopFallsIdle)
{
    auto* bar = frame->addToolBar(QStringLiteral("bar"));
    bar->addAction(&frame->CommandAction(kDisabledByView));
    frame->show();
    QAction& button = frame->CommandAction(kDisabledByView);
    // The button must start out enabled, or the check after the idle signal would prove nothing.
    ASSERT_TRUE(button.isEnabled());

    // The event dispatcher emits this before it waits for new events, so emitting it here plays an
    // idle moment without running a loop.
    Q_EMIT QAbstractEventDispatcher::instance()->aboutToBlock();
    EXPECT_FALSE(button.isEnabled());

    view->m_disable = false;
    Q_EMIT QAbstractEventDispatcher::instance()->aboutToBlock();
    EXPECT_TRUE(button.isEnabled());
}

TEST_F(CommandRoute, TheTitleIsTheDocumentTitleThenTheFrameTitle)
{
    frame->SetTitle(QStringLiteral("App"));
    doc.SetDefaultTitle(QString());
    // With an empty default title the document shows as 無題. The later SetTitle reaches the window
    // title without another call on the frame.
    EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(u8"無題 - App"));
    doc.SetTitle(QStringLiteral("form.cv3"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("form.cv3 - App"));
}

} // namespace
