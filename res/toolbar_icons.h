#pragma once

// The pictures of the toolbar buttons: the icon theme's for the commands every program has, our
// own drawings for the rest.

#include <QIcon>
#include <QString>

namespace res {

// Makes the theme the pictures come from the application's, so they do not depend on the desktop.
void UseToolBarIconTheme();
QIcon ToolBarIcon(unsigned commandId);
// The tip of a button whose command has no menu item to name it; empty for the others.
QString ToolBarTip(unsigned commandId);

} // namespace res
