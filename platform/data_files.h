#pragma once

// Read-only data of the program (width maps, help, pictures): beside the executable in the build
// tree, under <prefix>/share/milteapro3 once installed.

#include <QString>

// The full path of the named data file, or an empty string when neither place has it.
QString FindDataFile(const QString& name);

// The same for a program standing in `programFolder`.
QString FindDataFileIn(const QString& programFolder, const QString& name);
