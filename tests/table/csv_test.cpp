#include "platform/cp932.h"
#include "table/table.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/table/table_test_support.h"
#include "tests/support/table_rows.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<QString>>;

Rows ReadCsv(const QByteArray& bytes)
{
    QTemporaryDir dir;
    CTable table;
    EXPECT_TRUE(table.ReadCsvFile(WriteFile(dir, QStringLiteral("t.csv"), bytes)));
    for (int row = 0; row < table.GetRowCount(); ++row) EXPECT_TRUE(table.GetRowFlag(row));
    return Cells(table);
}

TEST(Csv, FieldsRecordsQuotesAndLineEndsAreReadAsRfc4180Has)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        Rows rows;
    };
    const QString crlf = QStringLiteral("\r\n");
    const Case cases[] = {
        {"quoted CR LF stays in the cell", "\"a\r\nb\",c\r\nd,e\r\n", {{"a" + crlf + "b", "c"}, {"d", "e"}}},
        {"quoted LF reads as CR LF", "\"a\nb\"\n", {{"a" + crlf + "b"}}},
        {"doubled quotes and commas", "\"say \"\"hi\"\"\",\"a, b\"\r\n", {{"say \"hi\"", "a, b"}}},
        {"LF-only lines", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"a last line without an end", "a\r\nb", {{"a"}, {"b"}}},
        {"2 then 3 fields", "a,b\r\nc,d,e\r\n", {{"a", "b", ""}, {"c", "d", "e"}}},
        {"UTF-8 with a BOM", "\xEF\xBB\xBF\xE6\x97\xA5,x\r\n", {{"日", "x"}}},
        {"UTF-8 throughout", "\xE6\x97\xA5\xE6\x9C\xAC\r\n", {{"日本"}}},
        {"code page 932", ToCp932(QStringLiteral("表,ソ\r\n")), {{"表", "ソ"}}},
        {"a field longer than any buffer", QByteArray(5000, 'x') + "\r\n", {{QString(5000, u'x')}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadCsv(c.bytes), c.rows) << c.name;
}

TEST(Csv, PythonsCsvModuleReadsWhatTheWriterWrites)
{
    CTable table;
    const Rows rows{{"a, b", "say \"hi\"", "plain"}, {"", "x", "日本"}};
    FillTable(table, rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.csv"));
    ModalResponder responder;
    responder.AnswerMessageBox(IDYES);
    ASSERT_TRUE(table.SaveTableFile(path));
    const QByteArray python = RunPython(QStringLiteral(
        "import csv, io, sys\n"
        "out = io.StringIO(newline='')\n"
        "csv.writer(out).writerows([['a, b', 'say \"hi\"', 'plain'], ['', 'x', '日本']])\n"
        "sys.stdout.buffer.write(out.getvalue().encode('cp932'))\n"));
    EXPECT_EQ(ReadFileBytes(path).toHex(), python.toHex());
    EXPECT_EQ(ReadCsv(ReadFileBytes(path)), rows);
}

TEST(Csv, ALineBreakInACellIsQuotedSoItSurvives)
{
    CTable table;
    table.NewTable(1, 2);
    table.SetCellText(0, 0, QStringLiteral("a\nb"));
    table.SetCellText(0, 1, QStringLiteral("c\r\nd"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.csv"));
    ModalResponder responder;
    responder.AnswerMessageBox(IDYES);
    ASSERT_TRUE(table.WriteCsvFile(path));
    EXPECT_EQ(ReadFileBytes(path), QByteArray("\"a\nb\",\"c\nd\"\r\n"));
    EXPECT_EQ(ReadCsv(ReadFileBytes(path)), (Rows{{"a\r\nb", "c\r\nd"}}));
}

TEST(Csv, AnsweringNoWritesNothing)
{
    CTable table;
    table.NewTable(1, 1);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("w.csv"), "old");
    ModalResponder responder;
    responder.AnswerMessageBox(IDNO);
    EXPECT_TRUE(table.WriteCsvFile(path));
    EXPECT_EQ(ReadFileBytes(path), QByteArray("old"));
}

TEST(Csv, ATableBeyondTheLimitsIsCutAfterAMessage)
{
    struct Case {
        QByteArray bytes;
        QString message;
        int rows;
        int columns;
    };
    QByteArray wide = QByteArray("x") + QByteArray(259, ',').replace(",", ",x") + "\r\n";
    QByteArray lines;
    for (int line = 0; line < 65536; ++line) lines += "a\r\n";
    const Case cases[] = {
        {wide, QStringLiteral("表データの列数が最大列数を超えます。"), 1, 259},
        {lines, QStringLiteral("表データの行数が最大行数を超えます。"), 65535, 1},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        ModalResponder responder;
        responder.AnswerMessageBox(IDOK);
        CTable table;
        ASSERT_TRUE(table.ReadCsvFile(WriteFile(dir, QStringLiteral("big.csv"), c.bytes)));
        ASSERT_EQ(responder.MessageBoxes().size(), 1u);
        EXPECT_EQ(responder.MessageBoxes()[0].text, c.message);
        EXPECT_EQ(table.GetRowCount(), c.rows);
        EXPECT_EQ(table.GetColCount(), c.columns);
    }
}

} // namespace
