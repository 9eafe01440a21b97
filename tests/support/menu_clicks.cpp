/*
 * Sends synthetic mouse clicks to the native window handles and reads the command ids that menu
 * actions carry in their data. OpenMenuBarMenu leaves its menu open, and that open menu is what
 * ItemOf searches and ChooseItem clicks in. PopupIdsAt instead deals with a menu that blocks the
 * caller until it closes.
 */
#include "tests/support/menu_clicks.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

void AddMenuIds(const QMenu& menu, std::set<unsigned>& ids)
{
    // An action that has a submenu contributes the submenu's ids and not its own; an item without
    // data is skipped.
    for (const QAction* action : menu.actions()) {
        if (action->menu()) AddMenuIds(*action->menu(), ids);
        else if (action->data().isValid()) ids.insert(action->data().toUInt());
    }
}

std::set<unsigned> PopupIdsAt(QWidget& window, QPoint at, Qt::MouseButton button)
{
    std::set<unsigned> ids;
    // The menu runs its own loop; this is the first thing that happens in it.
    QTimer::singleShot(0, [&ids] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            AddMenuIds(*popup, ids);
            popup->close();
        }
    });
    QTest::mouseClick(window.windowHandle(), button, {}, at);
    // When the click opened no menu, the timer may still be pending. It has to fire here, while
    // the ids it refers to still exist.
    QCoreApplication::processEvents();
    return ids;
}

void ClickAt(QWidget& window, const QWidget& widget, QPoint at, Qt::MouseButton button)
{
    QTest::mouseClick(window.windowHandle(), button, {}, widget.mapTo(&window, at));
}

QMenu& OpenMenuBarMenu(QMainWindow& window, const QString& title)
{
    QMenuBar& bar = *window.menuBar();
    for (QAction* action : bar.actions()) {
        if (action->text() != title) continue;
        ClickAt(window, bar, bar.actionGeometry(action).center());
        EXPECT_TRUE(action->menu()->isVisible()) << title.toStdString();
        return *action->menu();
    }
    // ADD_FAILURE does not leave the function, and a reference must be returned, so the caller
    // gets a new, empty menu.
    ADD_FAILURE() << "no menu " << title.toStdString();
    return *bar.addMenu(title);
}

QAction* ItemOf(const QMenu& menu, unsigned id)
{
    // Searches this level only. The validity check keeps an item without data from matching id 0,
    // which toUInt would give for it.
    for (QAction* action : menu.actions())
        if (action->data().isValid() && action->data().toUInt() == id) return action;
    return nullptr;
}

void ChooseItem(QMenu& menu, unsigned id, const QString& submenu)
{
    QMenu* target = &menu;
    if (!submenu.isEmpty()) {
        for (QAction* action : menu.actions()) {
            if (action->menu() && action->text() == submenu) {
                QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, menu.actionGeometry(action).center());
                target = action->menu();
            }
        }
        // An unchanged target means that no submenu had the title; the assertion returns before
        // anything is clicked in the wrong menu.
        ASSERT_NE(target, &menu) << "no submenu " << submenu.toStdString();
        ASSERT_TRUE(target->isVisible());
    }
    QAction* item = ItemOf(*target, id);
    ASSERT_NE(item, nullptr) << id;
    ASSERT_TRUE(item->isEnabled()) << id;
    QTest::mouseClick(target->windowHandle(), Qt::LeftButton, {}, target->actionGeometry(item).center());
}
