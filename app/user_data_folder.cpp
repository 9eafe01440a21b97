/*
 * Asks Qt for the per-user data folder; mkpath also creates missing parents and accepts folders
 * that already exist, so repeated calls are harmless.
 */
#include "app/user_data_folder.h"

#include <QDir>
#include <QStandardPaths>

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void CreateDataFolders(const QString& dataFolder)
{
    const QDir folder(dataFolder);
    for (const char* name : {"Table", "Image", "Data"})
        folder.mkpath(QLatin1String(name));
}
