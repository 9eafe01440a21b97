#include "app/corvane_app.h"
#include "app/corvane_doc.h"
#include "platform/standard_ids.h"
#include "platform/status_bar.h"
#include "table/table_view.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QStringList MenuTitles(const QMenuBar& bar)
{
    QStringList titles;
    for (const QAction* action : bar.actions())
        titles << action->text();
    return titles;
}

TEST(AppStart, ShowsTheEmptyDocumentInTheMaximisedMainWindowAndQuitsWhenItCloses)
{
    CCorvaneApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("BRISVANE"));
    EXPECT_EQ(QCoreApplication::applicationName(), QString::fromUtf8(u8"ミルテアPRO3"));

    CMainFrame* frame = app.GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(app.m_pMainWnd, frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(u8"無題 - ミルテアPRO3"));

    QSplitter& splitter = frame->GetSplitter();
    ASSERT_EQ(splitter.count(), 2);
    EXPECT_EQ(splitter.widget(0), frame->GetFormView());
    EXPECT_EQ(splitter.widget(1), frame->GetTableView());
    EXPECT_EQ(frame->GetActiveView(), frame->GetFormView());
    EXPECT_EQ(frame->GetFormView()->GetDocument(), app.GetDocument());
    EXPECT_EQ(frame->GetTableView()->GetDocument(), app.GetDocument());
    // The start shows the form view alone.
    EXPECT_EQ(splitter.sizes().value(1), 0);

    EXPECT_EQ(MenuTitles(*frame->menuBar()),
              QString::fromUtf8(u8"ファイル(&F),編集(&E),表示(&V),背景画像(&I),オブジェクト(&O),表データ(&D),ウィンドウ(&W),ヘルプ(&H)").split(','));
    CStatusBar& status = frame->GetStatusBar();
    ASSERT_EQ(status.GetPaneCount(), 8);
    EXPECT_EQ(status.GetPaneText(1), QString::fromUtf8(u8" 背景画像のｻｲｽﾞ = 0    x    0 "));
    EXPECT_EQ(status.GetPaneText(2), QString::fromUtf8(u8" 解像度(dpi) = 0   "));
    EXPECT_EQ(status.GetPaneText(3), QString::fromUtf8(u8" データ ｻｲｽﾞ = 0    x    0 "));

    // The exit command closes the main window, which ends the event loop.
    QTimer::singleShot(0, frame, [frame] { frame->OnCommand(ID_APP_EXIT); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(frame->isVisible());
}

} // namespace
