#pragma once

#include <QStringList>

// The document named on the command line (arguments as QCoreApplication::arguments gives them,
// the program first), or an empty string. Options ("-x", and the switches "/Embedding" and
// "/Automation" that the desktop may pass) are skipped; any other argument is a file name, so an
// absolute path is never taken for a switch.
QString DocumentNameFromCommandLine(const QStringList& arguments);
