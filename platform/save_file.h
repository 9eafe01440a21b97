#pragma once

// Whole files written so that the old file stays as it was unless every byte of the new one
// reached the disk.

#include <QByteArray>
#include <QString>

enum class SaveFileResult { saved, openFailed, writeFailed };

// Writes the bytes to a temporary beside the path and renames it over the path. The write is
// unbuffered and checked before the rename, so a full disk or a file-size limit makes a failed
// save rather than an empty or cut file put in place. The reason goes to `reason` on failure.
SaveFileResult SaveWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);
