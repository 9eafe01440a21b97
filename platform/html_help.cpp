#include "platform/html_help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool OpenHelpFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    // A file URL goes to the desktop as a file to open, never through a shell command line.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
