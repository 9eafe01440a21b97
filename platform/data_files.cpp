/*
 * Tries the program's own folder before the installed share folder, so a copy beside the program
 * wins. Directories are passed over, and the path returned has links and \"..\" resolved.
 */
#include "platform/data_files.h"

#include <QDir>
#include <QFileInfo>

QString FindDataFileIn(const QString& programFolder, const QString& name)
{
    const QDir folder(programFolder);
    const QString candidates[] = {
        folder.filePath(name),
        folder.filePath(QStringLiteral("../share/milteapro3/") + name),
    };
    for (const QString& candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile())
            return file.canonicalFilePath();
    }
    return QString();
}
