#pragma once

// A tmpfs of a few pages mounted on a temporary folder, for saves that meet a full disk. Mounting
// needs root; tests skip when it is refused.

#include <QString>
#include <QTemporaryDir>

class SmallDisk {
public:
    // Mount options of tmpfs; "ro,mode=0700" gives a folder that not even root can write.
    explicit SmallDisk(const char* options = "size=64k");
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_mounted; }
    QString Path() const { return m_dir.path(); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    // Writes a filler file until no byte more fits.
    void Fill() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
