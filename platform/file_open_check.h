#pragma once

// Why a file cannot be opened for reading, in the terms of the causes the program tells the
// user about. The check opens nothing that could block: a pipe or a device is not a file.

#include <QString>

enum class FileOpenRefusal {
    None,             // the file can be opened
    NotFound,         // no such file
    AccessDenied,     // a folder, or no right to read it
    InvalidFile,      // something that is not a file: a pipe, a socket, a device
    SharingViolation, // another program holds a write lock on it
    Other,            // any other cause
};

FileOpenRefusal CheckFileOpensForReading(const QString& path);
