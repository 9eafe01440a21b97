/*
 * Checks the order in which the sheet tells its listener of right-button events and of the menu
 * key. A recorder turns the callbacks into a list of words, which is compared after the press,
 * after the release and after a keyboard menu event.
 */
#include "platform/spread_sheet7.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct MouseRecorder : SpreadSheetListener {
    void OnMouseDown(Qt::MouseButton, int, QPoint) override { events.push_back("down"); }
    void OnMouseUp(Qt::MouseButton, int, QPoint) override { events.push_back("up"); }
    void OnContextMenu(QPoint) override { events.push_back("menu"); }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// The table pane starts a column drag with the right button; a menu opened by the press would end it.
TEST(SpreadSheetMouse, TheRightButtonOpensTheContextMenuOnReleaseAndTheMenuKeyAtOnce)
{
    CSpreadSheet7 sheet;
    MouseRecorder recorder;
    sheet.SetListener(&recorder);
    sheet.resize(300, 200);
    sheet.show();
    // Mouse events go to the window, not straight to the viewport, so that they pass through Qt's
    // own window handling, which is where it makes context menu events. The handle exists only
    // after show.
    QWindow* window = sheet.windowHandle();
    ASSERT_TRUE(window);
    const QPoint at = sheet.viewport()->mapTo(&sheet, QPoint(60, 10));

    QTest::mousePress(window, Qt::RightButton, {}, at);
    EXPECT_EQ(recorder.events, (Events{"down"}));
    QTest::mouseRelease(window, Qt::RightButton, {}, at);
    EXPECT_EQ(recorder.events, (Events{"down", "up", "menu"}));

    recorder.events.clear();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), sheet.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(sheet.viewport(), &menuKey);
    EXPECT_EQ(recorder.events, (Events{"menu"}));
}

} // namespace
