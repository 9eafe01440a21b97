#pragma once

#include <QString>

// The user's folder of the program's own files, in the desktop's per-user data folder (the
// program's folder is read-only once installed), without a trailing separator. It holds the
// folders "Table", "Image" and "Data" that the file dialogs open in by default.
QString UserDataFolder();

// Creates "Table", "Image" and "Data" in the folder (and the folder itself), each when it is not
// there yet. A name already taken by a file is left alone.
void CreateDataFolders(const QString& dataFolder);
