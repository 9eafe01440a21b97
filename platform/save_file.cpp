#include "platform/save_file.h"

#include <QSaveFile>

SaveFileResult SaveWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    QSaveFile file(path);
    const auto fail = [&](SaveFileResult result) {
        if (reason)
            *reason = file.errorString();
        file.cancelWriting();
        return result;
    };
    // Unbuffered, so the bytes meet the disk in write() and a failure is seen there; a buffered
    // write would only fail in the flush inside commit(), which renames the temporary anyway.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(SaveFileResult::openFailed);
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError)
        return fail(SaveFileResult::writeFailed);
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return SaveFileResult::writeFailed;
    }
    return SaveFileResult::saved;
}
