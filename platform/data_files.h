#pragma once

// Read-only data of the program (width maps, help, pictures): beside the executable in the build
// tree, under <prefix>/share/milteapro3 once installed.

#include <QString>

// The full path of the named data file of a program standing in `programFolder`, or an empty
// string when neither place has it.
QString FindDataFileIn(const QString& programFolder, const QString& name);
