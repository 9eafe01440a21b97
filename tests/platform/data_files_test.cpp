#include "platform/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Puts a file into a folder for the length of a test.
class ScopedFile {
public:
    ScopedFile(const QString& folder, const QString& name, const QByteArray& content)
        : m_path(QDir(folder).filePath(name))
    {
        QDir().mkpath(folder);
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ~ScopedFile() { QFile::remove(m_path); }
    const QString& Path() const { return m_path; }

private:
    QString m_path;
};

TEST(DataFiles, FoundBesideTheProgramFirstThenUnderTheInstallShareFolder)
{
    const QString name = QStringLiteral("probe-%1.map").arg(QCoreApplication::applicationPid());
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString shareFolder = QDir(programFolder).filePath("../share/milteapro3");

    EXPECT_EQ(FindDataFile(name), QString());
    {
        ScopedFile installed(shareFolder, name, "installed");
        EXPECT_EQ(FindDataFile(name), QFileInfo(installed.Path()).canonicalFilePath());
        ScopedFile beside(programFolder, name, "beside");
        EXPECT_EQ(FindDataFile(name), QFileInfo(beside.Path()).canonicalFilePath());
    }
    QDir().rmpath(shareFolder);
    // A folder of that name is no data file.
    QDir(programFolder).mkdir(name);
    EXPECT_EQ(FindDataFile(name), QString());
    QDir(programFolder).rmdir(name);
}

} // namespace
