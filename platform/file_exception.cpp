#include "platform/file_exception.h"

// Joins path and reason as "path: reason" for what().
CFileException::CFileException(Cause cause, const QString& path, const QString& reason)
    : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString()), m_cause(cause), m_strFileName(path)
{
}
