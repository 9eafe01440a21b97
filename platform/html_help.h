#pragma once

// Help files, opened in the desktop's viewer for their type.

#include <QString>

// Hands the file to the desktop when it exists; otherwise nothing happens. True when it was
// handed over (whether a viewer then shows it is the desktop's affair).
bool OpenHelpFile(const QString& path);
