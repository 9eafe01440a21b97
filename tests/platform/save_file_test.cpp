/*
 * Puts saves where their bytes cannot all be written, on a full disk or under a file-size limit,
 * and checks that the failure is reported and the old file keeps its bytes. The tests write the
 * old file while there is still room, then take the room away, attempt the save and read the file
 * back. The full-disk tests share a fixture that mounts a small disk and skips them when it
 * cannot.
 */
#include "platform/archive.h"
#include "platform/file_exception.h"
#include "platform/image_io.h"
#include "platform/save_file.h"
#include "platform/win_app.h"
#include "tests/support/dib_builder.h"
#include "tests/support/file_bytes.h"
#include "tests/support/small_disk.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/resource.h>

namespace {

class FullDiskSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_disk.IsMounted())
            GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    SmallDisk m_disk;
};

}  // namespace

// A save smaller than Qt's write buffer used to be renamed into place empty.
TEST_F(FullDiskSave, ADocumentSaveFailsAndKeepsTheOldBytes)
{
    const QString path = m_disk.FilePath("form.cv3");
    const QByteArray old("the old document");
    WriteAll(path, old);
    m_disk.Fill();

    CArchive ar = CArchive::ForStoringToFile(path);
    // Write stands outside the try, so an exception from it would fail the test: these 3000 bytes
    // must be accepted, and the full disk reported by Close.
    const QByteArray fresh(3000, 'n');
    ar.Write(fresh.constData(), fresh.size());
    try {
        ar.Close();
        FAIL() << "the save reported success";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::writeFailed);
    }
    EXPECT_EQ(ReadAll(path), old);
}

TEST_F(FullDiskSave, APictureExportFailsAndKeepsTheOldFile)
{
    const QString path = m_disk.FilePath("picture.bmp");
    const QByteArray old("the old picture");
    WriteAll(path, old);
    m_disk.Fill();

    const GlobalBlock dib = DibBuilder().Header(2, 1, 24).Bytes({1, 2, 3, 4, 5, 6, 0, 0}).Block();
    EXPECT_FALSE(ExpSaveImage(dib, path));
    EXPECT_EQ(ReadAll(path), old);
}

// Under a file-size limit the program used to die of SIGXFSZ halfway through the save.
TEST(FileSizeLimit, ASaveBeyondItFailsInsteadOfKillingTheProgram)
{
    const QString name = QCoreApplication::applicationName();
    std::optional<CWinApp> app(std::in_place, QStringLiteral("limit test"));
    QTemporaryDir dir;
    const QString path = dir.filePath("form.cv3");
    const QByteArray old("old");
    WriteAll(path, old);

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered, because a process without privileges may raise it again up
    // to the hard limit but could not restore a lowered hard one.
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveFileResult result = SaveWholeFile(path, QByteArray(8192, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);

    app.reset();
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(result, SaveFileResult::writeFailed);
    EXPECT_EQ(ReadAll(path), old);
}
