/*
 * Tells document files by the end of their names and guards an open one with a lock file.
 * LockDocumentFile turns the path into a key through DocumentLockKey, so different spellings of
 * one existing file meet at the same lock. The caller must keep the returned lock while the
 * document is open, because destroying a QLockFile releases it. A null result means either that
 * the name is not a document's, which shows no message, or that locking failed, which does.
 */
#include "app/corvane_app.h"
#include "app/document_lock.h"

#include "platform/message_box.h"
#include "res/string_table.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

const QStringList kOldExtensions = {QStringLiteral("cv2"), QStringLiteral("cw2"), QStringLiteral("cvp"),
                                    QStringLiteral("cvd")};

// No dot is required: "A.CV3" and "acv3" both give "cv3", and a name shorter than three characters
// is returned whole.
QString LastThreeLetters(const QString& path)
{
    return path.right(3).toLower();
}

QString LockFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

constexpr unsigned IDS_CANNOT_READ_FILE = 61668;

QString LockErrorText(QLockFile::LockError error)
{
    return error == QLockFile::PermissionError ? QString::fromUtf8(u8"ロックファイルを作成する権限がありません。")
                                               : QString::fromUtf8(u8"ロックファイルを作成できません。");
}

} // namespace

bool HasDocumentExtension(const QString& path)
{
    return LastThreeLetters(path) == QLatin1String("cv3") || HasOldDocumentExtension(path);
}

bool HasOldDocumentExtension(const QString& path)
{
    return kOldExtensions.contains(LastThreeLetters(path));
}

QString DocumentLockKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so the cleaned absolute path
    // stands in, with symbolic links left unresolved.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool IsSameDocumentPath(const QString& a, const QString& b)
{
    // Empty paths match nothing, not even each other, so two documents without a file are not
    // taken for the same one.
    return !a.isEmpty() && !b.isEmpty() && DocumentLockKey(a) == DocumentLockKey(b);
}

std::unique_ptr<QLockFile> CCorvaneApp::LockDocumentFile(const QString& path)
{
    if (!HasDocumentExtension(path))
        return nullptr;
    // The hash turns a path of any length, separators included, into 40 hexadecimal digits that
    // can stand in a file name.
    const QByteArray key = QCryptographicHash::hash(DocumentLockKey(path).toUtf8(), QCryptographicHash::Sha1).toHex();
    auto lock = std::make_unique<QLockFile>(LockFolder() + QStringLiteral("/milteapro3-") + QLatin1String(key) +
                                            QStringLiteral(".lock"));
    // A document stays open for as long as the user likes: only a lock whose process has gone is stale.
    lock->setStaleLockTime(0);
    // A timeout of 0 makes a single attempt, so the program does not wait for another holder to
    // let go.
    if (lock->tryLock(0))
        return lock;
    if (lock->error() == QLockFile::LockFailedError) {
        AfxMessageBox(QString::fromUtf8(u8"このファイルは既に開いています。"), MB_OK);
    } else {
        // Without a lock the document cannot be opened safely; say why rather than nothing.
        AfxMessageBox(res::LoadString(IDS_CANNOT_READ_FILE) + QStringLiteral("\n") + LockFolder() + QStringLiteral(": ") +
                          LockErrorText(lock->error()),
                      MB_OK | MB_ICONSTOP);
    }
    return nullptr;
}
