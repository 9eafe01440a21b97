/*
 * Tries the program folder first and the share folder second, so a file beside the executable
 * hides an installed one of the same name.
 */
#include "foundation/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString DataFilePath(const QString& fileName)
{
    return DataFilePathIn(QCoreApplication::applicationDirPath(), fileName);
}

QString DataFilePathIn(const QString& programFolder, const QString& fileName)
{
    const QDir folder(programFolder);
    const QString candidates[] = {
        folder.filePath(fileName),
        folder.filePath(QStringLiteral("../share/milteapro3/") + fileName),
    };
    for (const QString& candidate : candidates) {
        // A folder of that name does not count.
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}
