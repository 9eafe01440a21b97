// Table exports onto a disk with no room left fail, and the file that was there keeps its bytes.

#include "table/table.h"
#include "tests/support/modal_responder.h"
#include "tests/support/small_disk.h"
#include "tests/support/table_rows.h"
#include "tests/table/table_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(FullDiskExport, CsvAndXlsFailAndKeepTheOldFile)
{
    const SmallDisk disk;
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    // Smaller than a write buffer, as the file that used to be left empty; and far larger.
    const TableRows small{{"a", "b"}};
    const TableRows large(200, std::vector<QString>(8, QString(40, u'w')));
    for (const char* name : {"old.csv", "old.xls"}) {
        for (const TableRows* rows : {&small, &large}) {
            const QString path = disk.FilePath(QLatin1String(name));
            const QByteArray old("the old table data");
            {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(old);
            }
            disk.Fill();
            CTable table;
            FillTable(table, *rows);
            ModalResponder responder;
            responder.AnswerMessageBox(IDYES);
            EXPECT_FALSE(table.SaveTableFile(path)) << name << " " << rows->size();
            EXPECT_EQ(ReadFileBytes(path), old) << name << " " << rows->size();
            QFile::remove(disk.FilePath(QStringLiteral("filler")));
        }
    }
}

} // namespace
