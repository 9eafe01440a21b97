#include "app/corvane_doc.h"
#include "platform/cmd_ui.h"
#include "platform/profile.h"
#include "platform/standard_ids.h"
#include "platform/status_bar.h"
#include "res/command_ids.h"
#include "tests/view/main_frame_fixture.h"
#include "view/main_frame.h"

#include <QAction>
#include <QSplitter>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST_F(MainFrameTest, HidingTheStatusBarIsRememberedForTheNextStart)
{
    WriteProfileInt("Environ", "View_StatusBar", 1);
    {
        auto frame = MakeFrame();
        EXPECT_TRUE(frame->GetStatusBar().isVisible());
        EXPECT_TRUE(IsChecked(*frame, ID_VIEW_STATUS_BAR));
        EXPECT_TRUE(frame->OnCommand(ID_VIEW_STATUS_BAR));
        EXPECT_FALSE(frame->GetStatusBar().isVisible());
    }
    EXPECT_EQ(GetProfileInt("Environ", "View_StatusBar", 1), 0);
    auto frame = MakeFrame();
    EXPECT_FALSE(frame->GetStatusBar().isVisible());
    EXPECT_FALSE(IsChecked(*frame, ID_VIEW_STATUS_BAR));
}

TEST_F(MainFrameTest, PaneLayoutsAndTheTablePaneKeepingItsWidthOnResize)
{
    auto frame = MakeFrame();
    QSplitter& splitter = frame->GetSplitter();

    frame->OnCommand(ID_WINDOW_BOTH);
    EXPECT_EQ(splitter.sizes().value(0), frame->width() / 2);
    EXPECT_EQ(frame->m_nRightPaneWidth, frame->width() / 2);
    EXPECT_TRUE(IsChecked(*frame, ID_WINDOW_BOTH));
    EXPECT_FALSE(IsChecked(*frame, ID_WINDOW_TABLE_ONLY));

    // Dragging the bar to x remembers width - x for the table pane, which a resize keeps.
    Q_EMIT splitter.splitterMoved(460, 1);
    EXPECT_EQ(frame->m_nRightPaneWidth, 300);
    frame->resize(700, 600);
    EXPECT_EQ(splitter.sizes().value(0), 400);
    // A frame narrower than the table pane leaves the form view no width.
    frame->m_nRightPaneWidth = 1300;
    frame->resize(760, 600);
    EXPECT_EQ(splitter.sizes().value(0), 0);

    frame->OnCommand(ID_WINDOW_TABLE_ONLY);
    EXPECT_EQ(splitter.sizes().value(0), 0);
    EXPECT_TRUE(IsChecked(*frame, ID_WINDOW_TABLE_ONLY));
    // The table pane keeps the desktop's width, so the form view stays without width.
    frame->resize(700, 600);
    EXPECT_EQ(splitter.sizes().value(0), 0);

    frame->OnCommand(ID_WINDOW_BACKGROUND_ONLY);
    EXPECT_EQ(frame->m_nRightPaneWidth, 0);
    EXPECT_EQ(splitter.sizes().value(1), 0);
    EXPECT_FALSE(IsChecked(*frame, ID_WINDOW_TABLE_ONLY));
}

} // namespace
