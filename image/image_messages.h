#pragma once

#include <QString>

// Message 61672 for the file: its name without folder, then that it cannot be read.
QString CannotReadFileMessage(const QString& path);
