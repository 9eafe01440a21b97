#pragma once

// Raised when a file cannot be opened, read or written.

#include <QString>

#include <stdexcept>

class CFileException : public std::runtime_error {
public:
    enum Cause {
        openFailed,   // the file cannot be opened (missing, no access)
        readFailed,   // opened, but reading it failed
        writeFailed,  // the new content could not be written or put in place; the old file stays
    };

    CFileException(Cause cause, const QString& path, const QString& reason);

    Cause m_cause;
    QString m_strFileName;
};
