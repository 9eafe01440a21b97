/*
 * Runs CTable's CSV reader and writer against real files in temporary folders. The reading tests
 * write literal bytes to a file, load it and compare the cells with expected rows, or with what
 * Python's csv module makes of the same bytes. The writing tests fill a table, queue answers for
 * the message boxes that saving raises, and then compare the bytes on disk. Answers must be queued
 * on the ModalResponder before the call that raises the boxes, and the box texts are read after
 * that call has returned.
 */
#include "platform/cp932.h"
#include "table/table.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/table/table_test_support.h"
#include "tests/support/table_rows.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<QString>>;

// Loads the bytes through a folder and a table of its own, so no case sees anything of the one
// before. Rows that come from a CSV file must all start flagged, which is checked here for each
// caller. The checks don't abort, so a failed load still returns cells and the caller's comparison
// shows what was read.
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
    // A cell's line break becomes CR LF however the file spelled it. Records shorter than the
    // longest are padded with empty cells: "a,b" above "c,d,e" reads as "a", "b", "". Both
    // characters of the code page 932 case have 0x5C, the ASCII backslash, as their second byte,
    // so a reader that looked at single bytes could trip over them.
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

// Python's reading of each file in the encoding named, as rows; refused files must be text of
// neither encoding for Python too (or hold a NUL byte).
std::vector<Rows> PythonRows(const std::vector<std::pair<QByteArray, const char*>>& files)
{
    QStringList arguments;
    // Hex digits carry NUL bytes and line ends through a command line unharmed. Each file takes
    // two arguments, and an empty encoding stands for a refused file, so the script can pair them
    // up with its two slices.
    for (const auto& [bytes, encoding] : files) arguments << QString::fromLatin1(bytes.toHex()) << QLatin1String(encoding ? encoding : "");
    // Passing newline='' keeps CR LF inside quoted fields as it is. For a refused file the script
    // tries both encodings, and a decoding that succeeds is accepted only if the data holds a NUL
    // byte; otherwise the assert ends the script. The None it appends keeps the results in step
    // with the files.
    const QByteArray out = RunPython(QStringLiteral(
        "import csv, io, json, sys\n"
        "result = []\n"
        "for data, encoding in zip(sys.argv[1::2], sys.argv[2::2]):\n"
        "    data = bytes.fromhex(data)\n"
        "    if not encoding:\n"
        "        for other in ('utf-8', 'cp932'):\n"
        "            try:\n"
        "                data.decode(other)\n"
        "                assert b'\\0' in data, other\n"
        "            except UnicodeDecodeError:\n"
        "                pass\n"
        "        result.append(None)\n"
        "        continue\n"
        "    result.append(list(csv.reader(io.StringIO(data.decode(encoding), newline=''))))\n"
        "print(json.dumps(result))\n"), arguments);
    std::vector<Rows> rows;
    // A refused file arrives as JSON null, whose toArray() is empty, so it still adds an empty
    // entry and the indexes match the input.
    for (const QJsonValue& file : QJsonDocument::fromJson(out).array()) {
        Rows read;
        for (const QJsonValue& row : file.toArray()) {
            read.emplace_back();
            for (const QJsonValue& field : row.toArray()) read.back().push_back(field.toString());
        }
        rows.push_back(read);
    }
    return rows;
}

// Half-width kana in code page 932 used to be read as UTF-8 whenever its bytes were valid UTF-8,
// and a binary file filled the table with garbage.
TEST(Csv, TheEncodingIsDecidedFromTheWholeFileAndBinaryFilesAreRefused)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* encoding;  // as Python names it; null: refused
    };
    const QByteArray bom = "\xEF\xBB\xBF";
    // In code page 932 the single bytes 0xA1 to 0xDF are half-width kana, so C3 B1 is two kana
    // there but one "ñ" in UTF-8; the first case wants the kana. The NUL case passes its length,
    // 10, because a QByteArray made from a plain literal would end at the NUL. A mark settles the
    // encoding as UTF-8, so broken UTF-8 after it is refused and not tried as the code page.
    const Case cases[] = {
        {"half-width kana that is valid UTF-8 of Latin-1 letters", "\xC3\xB1,\xC3\xA8\r\n", "cp932"},
        {"half-width kana only", ToCp932(QStringLiteral("ｱｲｳ,ﾔﾏﾀﾞ ﾀﾛｳ\r\n")), "cp932"},
        {"kanji and half-width kana", ToCp932(QStringLiteral("日本,ﾃｱ\r\n")), "cp932"},
        {"accented Latin UTF-8 with a mark", bom + QStringLiteral("Café,naïve\r\n").toUtf8(), "utf-8-sig"},
        {"accented Latin UTF-8 that is no code page text", QStringLiteral("voilà,Straße\r\n").toUtf8(), "utf-8"},
        {"accented Latin UTF-8 and kanji", QStringLiteral("日本,Café\r\n").toUtf8(), "utf-8"},
        {"Cyrillic UTF-8", QStringLiteral("Привет,мир\r\n").toUtf8(), "utf-8"},
        {"ASCII", "a,b\r\n", "cp932"},
        {"a NUL byte", QByteArray("a,b\r\n\0,c\r\n", 10), nullptr},
        {"a lead byte without its trail", "a,\x81\r\n", nullptr},
        {"a mark before bytes that are no UTF-8", bom + "a,\xE6\x97\r\n", nullptr},
    };
    std::vector<std::pair<QByteArray, const char*>> files;
    for (const Case& c : cases) files.emplace_back(c.bytes, c.encoding);
    const std::vector<Rows> python = PythonRows(files);
    // The loop below indexes the Python rows by case, so a script that failed and gave fewer
    // results must stop the test here.
    ASSERT_EQ(python.size(), std::size(cases));
    QTemporaryDir dir;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        CTable table;
        const bool read = table.ReadCsvFile(WriteFile(dir, QStringLiteral("t.csv"), c.bytes));
        EXPECT_EQ(read, c.encoding != nullptr) << c.name;
        if (read) {
            EXPECT_EQ(Cells(table), python[i]) << c.name;
        }
    }
}

TEST(Csv, PythonsCsvModuleReadsWhatTheWriterWrites)
{
    CTable table;
    const Rows rows{{"a, b", "say \"hi\"", "plain"}, {"", "x", "日本"}};
    FillTable(table, rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.csv"));
    // Saving as CSV first asks whether to go on without the print settings, and this Yes lets it
    // continue.
    ModalResponder responder;
    responder.AnswerMessageBox(IDYES);
    ASSERT_TRUE(table.SaveTableFile(path));
    // Python's default writer ends records with CR LF and quotes just the fields that need it, so
    // equal bytes show that the table quotes no more and no less than that.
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
    // A break inside a cell is written as a single LF, whichever form the cell held, while the
    // record itself ends in CR LF. Reading turns the LF into CR LF again, so "a\nb" comes back as
    // "a\r\nb" and "c\r\nd" comes back unchanged.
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
    // Declining is no failure: the call returns true, and the bytes already in the file stay.
    EXPECT_TRUE(table.WriteCsvFile(path));
    EXPECT_EQ(ReadFileBytes(path), QByteArray("old"));
}

// Characters the code page lacks used to become "?" without a word.
TEST(Csv, ACharacterTheCodePageLacksIsNamedWithItsCellBeforeAnythingIsWritten)
{
    CTable table;
    // The real "?" in A1 must not be taken for a lost character, so the message has to name B2.
    // The last character lies outside the BMP and takes two QChars, yet it must turn into one "?".
    const Rows rows{{"a?", "b"}, {"x", "5€ 𠮷"}};
    FillTable(table, rows);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("w.csv"), "old");
    // Both answers start from the same old file. No runs first and leaves it alone, so the Yes
    // round still finds "old" to replace.
    for (const int answer : {IDNO, IDYES}) {
        ModalResponder responder;
        responder.AnswerMessageBox(IDYES);  // saving without the print settings
        responder.AnswerMessageBox(answer);
        EXPECT_TRUE(table.WriteCsvFile(path));
        ASSERT_EQ(responder.MessageBoxes().size(), 2u);
        EXPECT_EQ(responder.MessageBoxes()[1].text,
                  QString::fromUtf8(u8"ｾﾙB2の文字「€」はCSVﾌｧｲﾙに保存できません。\n保存できない文字を「?」にして保存しますか？"));
        EXPECT_EQ(ReadFileBytes(path), answer == IDNO ? QByteArray("old") : QByteArray("a?,b\r\nx,5? ?\r\n"));
    }
}

TEST(Csv, ATableBeyondTheLimitsIsCutAfterAMessage)
{
    struct Case {
        QByteArray bytes;
        QString message;
        int rows;
        int columns;
    };
    // One "x" followed by 259 times ",x" makes 260 fields, one more than the 259 columns a table
    // can hold. The 65536 lines below are likewise one more than its 65535 rows.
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
        // Cutting still counts as a successful read, with one message and the table filled up to
        // its limit.
        ASSERT_TRUE(table.ReadCsvFile(WriteFile(dir, QStringLiteral("big.csv"), c.bytes)));
        ASSERT_EQ(responder.MessageBoxes().size(), 1u);
        EXPECT_EQ(responder.MessageBoxes()[0].text, c.message);
        EXPECT_EQ(table.GetRowCount(), c.rows);
        EXPECT_EQ(table.GetColCount(), c.columns);
    }
}

} // namespace
