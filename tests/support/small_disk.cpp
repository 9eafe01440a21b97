/*
 * Mounts a tmpfs over the temporary folder for the object's lifetime and remembers whether that
 * worked, so that only its own mount is undone.
 */
#include "tests/support/small_disk.h"

#include <QFile>

#include <sys/mount.h>

SmallDisk::SmallDisk(const char* options)
{
    m_mounted = ::mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs", 0, options) == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount(m_dir.path().toLocal8Bit().constData());
}

void SmallDisk::Fill() const
{
    QFile filler(FilePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray page(512, 'x');
    while (filler.write(page) == page.size()) {
    }
    // Once a full 512-byte block no longer fits, single bytes use up what is left.
    const QByteArray byte(1, 'x');
    while (filler.write(byte) == 1) {
    }
}
