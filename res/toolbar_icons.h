#pragma once

// The pictures of the toolbar buttons, drawn in code at 16 and 24 pixels.

#include <QIcon>
#include <QString>

namespace res {

QIcon ToolBarIcon(unsigned commandId);
// The tip of a button whose command has no menu item to name it; empty for the others.
QString ToolBarTip(unsigned commandId);

} // namespace res
