#pragma once

// Menus and buttons of a shown window, used as a person uses them: clicks on its window.

#include <QPoint>
#include <QString>
#include <Qt>

#include <set>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

// The command ids of the menu's items and of its submenus' items.
void AddMenuIds(const QMenu& menu, std::set<unsigned>& ids);

// Clicks the window at the point and returns the command ids of the menu that opens there,
// closing it unchosen.
std::set<unsigned> PopupIdsAt(QWidget& window, QPoint at, Qt::MouseButton button = Qt::RightButton);

// Clicks the window where the widget's point lies.
void ClickAt(QWidget& window, const QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// Opens the menu-bar menu with the title by a click on it.
QMenu& OpenMenuBarMenu(QMainWindow& window, const QString& title);

// The open menu's item of the command; null when it has none.
QAction* ItemOf(const QMenu& menu, unsigned id);

// Clicks the command's item in the open menu, in its submenu with the title when one is given.
void ChooseItem(QMenu& menu, unsigned id, const QString& submenu = {});
