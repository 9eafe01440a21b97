/*
 * Saves and loads table files, both directly through CTable and through a document that owns a
 * table. Loads through the document raise message boxes: one with the particular reason where
 * there is one, then a general one saying that the table data can't be read. The ModalResponder
 * needs its answers in that order before the load starts. A failed load must leave the old table
 * intact, which the tests check by comparing RecordBytes before and after.
 */
#include "table/table.h"

#include "app/corvane_doc.h"
#include "app/dialog_folders.h"
#include "objects/draw_rect.h"
#include "res/command_ids.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/table/table_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Version 1.0, rows ["A", ""] marked and ["あ", "b"] unmarked, the settings of a new table and
// one row break at 3.
QByteArray MtdFixture()
{
    // Numbers are little-endian. Each string is a 32-bit count followed by that many UTF-16 units,
    // so "A" is 01000000 4100 and an empty cell is just a zero count. Each row starts with its
    // mark.
    return QByteArray::fromHex("000000000000f03f"                     // version 1.0
                               "00000000" "00000000"                  // no field names, record row 0
                               "02000000" "02000000"                  // 2 rows, 2 columns
                               "01000000" "01000000" "4100" "00000000" // marked: "A", ""
                               "00000000" "01000000" "4230" "01000000" "6200" // unmarked: "あ", "b"
                               "01000000" "00000000" "01000000" "01000000" "01000000" // print flags
                               "01000000" "01000000" "0900"           // portrait, page order 1, A4
                               "6666666666663940" "6666666666663940" "6666666666663940" "6666666666663940"
                               "00000000"                             // no column breaks
                               "01000000" "03000000"                  // row break at 3
                               "00" "00");
}

TEST(TableFile, TheMtdFileIsWrittenByteForByteAndReadBack)
{
    // fromHex skips characters that are no hex digits, so a slip in the fixture would otherwise go
    // unnoticed.
    ASSERT_EQ(MtdFixture().size(), 130);
    CTable table;
    ASSERT_TRUE(table.NewTable(2, 2));
    table.SetCellText(0, 0, QStringLiteral("A"));
    table.SetCellText(1, 0, QStringLiteral("あ"));
    table.SetCellText(1, 1, QStringLiteral("b"));
    // Rows of a new table are marked, so only the second needs a change to match the fixture.
    table.SetRowFlag(1, false);
    table.GetRowBreaks() = {3};
    QTemporaryDir dir;
    // The extension is in capitals to show that the file type doesn't depend on case.
    const QString path = dir.filePath(QStringLiteral("t.MTD"));
    ASSERT_TRUE(table.SaveTableFile(path));
    EXPECT_EQ(ReadFileBytes(path).toHex(), MtdFixture().toHex());

    CTable read;
    ASSERT_TRUE(read.LoadTableFile(path));
    EXPECT_EQ(Cells(read), Cells(table));
    EXPECT_TRUE(read.GetRowFlag(0));
    EXPECT_FALSE(read.GetRowFlag(1));
    EXPECT_EQ(read.GetRowBreaks(), std::vector<int>{3});
}

TEST(TableFile, AnOldVersionIsAnEmptyTableOnlyWhenNothingFollows)
{
    QTemporaryDir dir;
    // A version below 1.0 with nothing after it loads as an empty table, so the one row made here
    // is gone afterwards. With more bytes behind it the same version is refused and the old table
    // stays.
    const QByteArray half = QByteArray::fromHex("000000000000e03f"); // 0.5
    CTable table;
    table.NewTable(1, 1);
    EXPECT_TRUE(table.LoadTableFile(WriteFile(dir, QStringLiteral("old.mtd"), half)));
    EXPECT_EQ(table.GetRowCount(), 0);

    CTable kept;
    kept.NewTable(1, 1);
    kept.SetCellText(0, 0, QStringLiteral("x"));
    const QByteArray before = RecordBytes(kept);
    EXPECT_FALSE(kept.LoadTableFile(WriteFile(dir, QStringLiteral("stray.mtd"), half + "garbage")));
    EXPECT_EQ(RecordBytes(kept), before);
    EXPECT_FALSE(kept.LoadTableFile(dir.filePath(QStringLiteral("t.txt"))));
}

// Failed and cancelled loads leave the document's table as it was, byte for byte.
TEST(TableFile, AFailedLoadKeepsTheOldTable)
{
    CCorvaneDoc doc;
    auto table = std::make_unique<CTable>();
    table->NewTable(2, 2);
    table->SetCellText(1, 1, QStringLiteral("kept"));
    doc.SetTable(std::move(table));
    const QByteArray before = RecordBytes(*doc.GetTable());

    QTemporaryDir dir;
    QByteArray truncated = MtdFixture();
    // Leaves 110 of 130 bytes, so the file ends among the four eight-byte numbers, long after the
    // rows were read. Cells already read must not reach the document's table.
    truncated.chop(20);
    struct Case {
        QString name;
        QByteArray bytes;
        QString message;
    };
    // An empty message means that the general report is the only box expected. The binary file
    // holds NUL bytes, which the CSV reader refuses without a message of its own.
    const Case cases[] = {
        {QStringLiteral("cut.mtd"), truncated, QString()},
        {QStringLiteral("empty.csv"), QByteArray(), QStringLiteral("表データがありませんでした。")},
        {QStringLiteral("binary.csv"), QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"), QString()},
        {QStringLiteral("text.xls"), "not a workbook", QStringLiteral("MicroSoft Excel 97ー2002 ワークブックファイル形式ではありません。")},
    };
    for (const Case& c : cases) {
        ModalResponder responder;
        if (!c.message.isEmpty()) responder.AnswerMessageBox(IDOK);
        responder.AnswerMessageBox(IDOK); // 61671
        EXPECT_FALSE(doc.LoadTableData(WriteFile(dir, c.name, c.bytes), 1)) << c.name.toStdString();
        // front() and back() below need at least one entry.
        ASSERT_FALSE(responder.MessageBoxes().empty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(responder.MessageBoxes().front().text, c.message);
        }
        EXPECT_EQ(responder.MessageBoxes().back().text, QStringLiteral("表データを読み込めません。"));
        EXPECT_EQ(RecordBytes(*doc.GetTable()), before) << c.name.toStdString();
    }
}

// A table-data file that will not open says why, then the load reports that it failed.
TEST(TableFile, AFileThatWillNotOpenSaysWhy)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.mtd"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = dir.filePath(QStringLiteral("pipe.mtd"));
    // Nothing opens this pipe for writing, so a plain blocking open for reading would hang the
    // test; the load has to report it instead.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString locked = WriteFile(dir, QStringLiteral("locked.mtd"), MtdFixture());
    // Another program writing the file holds a write lock on it.
    const int writer = open(QFile::encodeName(locked).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    // Zeroed start and length make the lock cover the whole file from SEEK_SET on, and F_OFD_SETLK
    // requires l_pid to be 0.
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // An open file description lock belongs to this descriptor and not to the process, so it
    // conflicts with the load's own open even inside one process. A plain F_SETLK lock would not,
    // and closing another descriptor of the file would drop it.
    ASSERT_EQ(fcntl(writer, F_OFD_SETLK, &lock), 0);
    const QString unreadable = WriteFile(dir, QStringLiteral("unreadable.mtd"), MtdFixture());
    QFile::setPermissions(unreadable, {});

    struct Case {
        QString path;
        QString message;
    };
    std::vector<Case> cases = {
        {dir.filePath(QStringLiteral("missing.mtd")), QStringLiteral("ファイルが見つかりません。")},
        {folder, QStringLiteral("ファイルアクセスが禁止になります。")},
        {pipe, QStringLiteral("不正なファイルハンドルを使用しています。")},
        {locked, QStringLiteral("ほかのアプリケ-ションで利用されているためアクセスできません。")},
    };
    // The superuser reads whatever the permissions say.
    if (geteuid() != 0) cases.push_back({unreadable, QStringLiteral("ファイルアクセスが禁止になります。")});
    for (const Case& c : cases) {
        CCorvaneDoc doc;
        ModalResponder responder;
        responder.AnswerMessageBox(IDOK);
        responder.AnswerMessageBox(IDOK); // 61671
        EXPECT_FALSE(doc.LoadTableData(c.path, 1)) << c.path.toStdString();
        // Exactly two boxes: the reason, then the general report.
        ASSERT_EQ(responder.MessageBoxes().size(), 2u) << c.path.toStdString();
        EXPECT_EQ(responder.MessageBoxes().front().text, c.message) << c.path.toStdString();
        EXPECT_EQ(responder.MessageBoxes().back().text, QStringLiteral("表データを読み込めません。"));
    }
    // Closing the descriptor releases the lock, so it has to stay open until all cases have run.
    close(writer);
}

TEST(TableFile, LoadingReplacesTheTableAndDropsLinksToLostColumns)
{
    CCorvaneDoc doc;
    CDrawObj* kept = doc.AddObject(std::make_unique<CDrawRect>());
    CDrawObj* lost = doc.AddObject(std::make_unique<CDrawRect>());
    // The file loaded below has two columns. Links count columns from 1, so 2 still names the last
    // one, while 5 names none and is reset to 0.
    kept->m_nLinkColumn = 2;
    lost->m_nLinkColumn = 5;
    QTemporaryDir dir;
    ASSERT_TRUE(doc.LoadTableData(WriteFile(dir, QStringLiteral("a.CSV"), "a,b\r\nc,d\r\n"), 1));
    EXPECT_EQ(kept->m_nLinkColumn, 2);
    EXPECT_EQ(lost->m_nLinkColumn, 0);
    // The type belongs to the class and not to one document, so it carries over to documents made
    // later.
    EXPECT_EQ(CCorvaneDoc::GetTableFileType(), 2);
    EXPECT_EQ(Cells(*doc.GetTable()), (std::vector<std::vector<QString>>{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(doc.GetTable()->GetCheckedRow(0), 2);
}

// The load dialog starts where table data was last chosen from (the user's "Data" folder at the
// start, as for an old document's table data), not in the folder the program was started from.
TEST(TableFile, TheLoadDialogStartsInTheRememberedDataFolder)
{
    QTemporaryDir dir;
    CCorvaneDoc doc;
    ASSERT_TRUE(doc.LoadTableData(WriteFile(dir, QStringLiteral("a.csv"), "a\r\n"), 1));
    // A load given a path remembers that file's folder as well, with a slash at the end.
    EXPECT_EQ(RememberedDialogFolders().data.folder, dir.path() + u'/');

    // Differs from the folder of the load above, so the dialog can only get it from the remembered
    // value.
    RememberedDialogFolders().data.folder = dir.path() + QStringLiteral("/sub/");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    ModalResponder responder;
    QString shown;
    // Runs while the command below has its dialog open and notes the folder shown. The cast to a
    // reference throws if some other dialog appears, and the cancel ends the command without
    // loading anything.
    responder.AnswerDialog([&shown](QDialog& dialog) {
        shown = dynamic_cast<QFileDialog&>(dialog).directory().path();
        return int(IDCANCEL);
    });
    doc.OnCmdMsg(ID_TABLE_LOAD, CmdAction::Execute, nullptr);
    // path() gives the folder without the slash that the remembered value carries.
    EXPECT_EQ(shown, dir.path() + QStringLiteral("/sub"));
}

} // namespace
