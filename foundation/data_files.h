#pragma once

#include <QString>

// Where a read-only data file of the program lies: beside the executable in the build tree, or
// in share/milteapro3 of the install. Empty when it is in neither.
QString DataFilePath(const QString& fileName);

// The same for a program standing in `programFolder`.
QString DataFilePathIn(const QString& programFolder, const QString& fileName);
