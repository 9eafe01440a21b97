/*
 * Sorts the ways a file can fail to open into the program's refusals. stat first settles missing
 * paths, folders and non-files; a trial open then tests access, and a lock query on its descriptor
 * finds write locks held elsewhere.
 */
#include "platform/file_open_check.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileOpenRefusal RefusalOfError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return FileOpenRefusal::NotFound;
    case EACCES:
    case EPERM:
    case EISDIR: return FileOpenRefusal::AccessDenied;
    case ENXIO:
    case ENODEV:
    case EBADF: return FileOpenRefusal::InvalidFile;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN: return FileOpenRefusal::SharingViolation;
    default: return FileOpenRefusal::Other;
    }
}

// Whether another open description of the file holds a lock that keeps readers out.
bool IsWriteLockedElsewhere(int fd)
{
    // The zeroed start and length cover the whole file.
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    // A read lock conflicts with write locks alone; F_UNLCK comes back when it could be granted. A
    // failed query counts as unlocked.
    return fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

} // namespace

FileOpenRefusal CheckFileOpensForReading(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (stat(name.constData(), &info) != 0) return RefusalOfError(errno);
    if (S_ISDIR(info.st_mode)) return FileOpenRefusal::AccessDenied;
    if (!S_ISREG(info.st_mode)) return FileOpenRefusal::InvalidFile;
    // O_NONBLOCK keeps the open from waiting if the path has become a pipe since stat.
    const int fd = open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return RefusalOfError(errno);
    const bool locked = IsWriteLockedElsewhere(fd);
    close(fd);
    return locked ? FileOpenRefusal::SharingViolation : FileOpenRefusal::None;
}
