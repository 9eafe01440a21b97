#include "table/sheet_select_dialog.h"
#include "table/table.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/table/table_test_support.h"
#include "tests/support/table_rows.h"

#include <QListWidget>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<QString>>;

TEST(Xls, XlrdReadsOurWorkbook)
{
    struct Case {
        Rows rows;
        QByteArray python;
    };
    const Case cases[] = {
        {{{"a", "日本語"}, {"", "1.5"}}, "[['a', '日本語'], ['', '1.5']]"},
        {{}, "[]"},
    };
    for (const Case& c : cases) {
        CTable table;
        FillTable(table, c.rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.xls"));
        ModalResponder responder;
        responder.AnswerMessageBox(IDYES);
        ASSERT_TRUE(table.SaveTableFile(path));
        const QByteArray read = RunPython(QStringLiteral(
            "import sys, xlrd\n"
            "book = xlrd.open_workbook(sys.argv[1])\n"
            "sheet = book.sheet_by_index(0)\n"
            "assert book.nsheets == 1 and sheet.name == 'Sheet1'\n"
            "sys.stdout.buffer.write(repr([sheet.row_values(r) for r in range(sheet.nrows)]).encode('utf-8'))\n"),
            {path});
        EXPECT_EQ(QString::fromUtf8(read), QString::fromUtf8(c.python));

        CTable back;
        ASSERT_TRUE(back.LoadTableFile(path));
        EXPECT_EQ(Cells(back), c.rows);
    }
}

// Exports a table that the format cannot hold: the export fails after the question and one
// message, whose text comes back, and writes no file.
QString RefusedExportMessage(CTable& table)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xls"));
    ModalResponder responder;
    responder.AnswerMessageBox(IDYES);
    responder.AnswerMessageBox(IDOK);
    EXPECT_FALSE(table.ExportXls(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(responder.MessageBoxes().size(), 2u);
    return responder.MessageBoxes().size() == 2 ? responder.MessageBoxes()[1].text : QString();
}

TEST(Xls, AWiderTableThanTheFormatHoldsIsRefusedNotCut)
{
    CTable table;
    table.NewTable(1, 257);
    EXPECT_TRUE(RefusedExportMessage(table).contains(QStringLiteral("256")));
}

TEST(Xls, TheUserChoosesOneOfSeveralSheetsAndNumbersComeAsValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.xls"));
    RunPython(QStringLiteral(
        "import sys, xlwt\n"
        "book = xlwt.Workbook()\n"
        "money = xlwt.easyxf(num_format_str='#,##0.00')\n"
        "first = book.add_sheet('one')\n"
        "first.write(0, 0, 1234.5, money); first.write(0, 1, 2.0, xlwt.easyxf(num_format_str='0.000'))\n"
        "first.write(1, 0, 1.5e10); first.write(1, 1, 'text')\n"
        "book.add_sheet('two').write(0, 0, 'second')\n"
        "book.add_sheet('three')\n"
        "book.save(sys.argv[1])\n"),
        {path});

    ModalResponder responder;
    QStringList listed;
    int chosen = -1;
    responder.AnswerDialog([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>();
        for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
        chosen = list->currentRow();
        return IDOK;
    });
    CTable table;
    ASSERT_TRUE(table.LoadTableFile(path));
    EXPECT_EQ(listed, (QStringList{"one", "two", "three"}));
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(Cells(table), (Rows{{"1234.5", "2"}, {"15000000000", "text"}}));

    // Leaving the choice without OK reads nothing and is no failure to report.
    responder.AnswerDialog([](QDialog&) { return IDCANCEL; });
    CTable cancelled;
    EXPECT_FALSE(cancelled.LoadTableFile(path));
    EXPECT_TRUE(cancelled.WasLoadCancelled());
}

// A text past one record's room goes to the shared strings, continued in a CONTINUE record that
// starts with the options byte again; a surrogate pair at the edge moves whole into the next.
TEST(Xls, ALongCellIsWrittenWholeAcrossRecords)
{
    // 4,105 units, then a pair that the first record's 4,106 units would split, then the rest.
    const QString pair = QString::fromUtf16(u"\U00020B9F");
    const QString text = QString(4105, u'a') + pair + QString(5000 - 4107, u'b');
    ASSERT_EQ(text.size(), 5000);
    CTable table;
    FillTable(table, {{"x", text}});
    QTemporaryDir dir;
    const QString path = SavedTableFile(table, dir, QStringLiteral("long.xls"));
    ASSERT_FALSE(path.isEmpty());

    const auto u16 = [](quint16 value) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const auto u32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const auto units = [&](QStringView part) {
        QByteArray bytes;
        for (QChar c : part) bytes += u16(c.unicode());
        return bytes;
    };
    // SST: total and unique counts, then the string: length, options (16-bit), 4,105 units.
    const QByteArray sst = u32(1) + u32(1) + u16(5000) + QByteArray("\x01", 1) + units(QStringView(text).left(4105));
    const QByteArray more = QByteArray("\x01", 1) + units(QStringView(text).mid(4105));
    const QByteArray records = u16(0x00FC) + u16(static_cast<quint16>(sst.size())) + sst + u16(0x003C)
                               + u16(static_cast<quint16>(more.size())) + more;
    const QByteArray file = ReadFileBytes(path);
    EXPECT_TRUE(file.contains(records));
    // The cell refers to string 0: row 0, column 1, the text format 15.
    EXPECT_TRUE(file.contains(u16(0x00FD) + u16(10) + u16(0) + u16(1) + u16(15) + u32(0)));

    const QByteArray read = RunPython(QStringLiteral(
        "import sys, xlrd\n"
        "sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
        "sys.stdout.buffer.write(sheet.cell_value(0, 1).encode('utf-8'))\n"),
        {path});
    EXPECT_EQ(QString::fromUtf8(read), text);
    CTable back;
    ASSERT_TRUE(back.LoadTableFile(path));
    EXPECT_EQ(back.GetCellText(0, 1), text);
}

TEST(Xls, ACellLongerThanTheFormatHoldsIsRefusedByName)
{
    CTable table;
    FillTable(table, {{"a", "b"}, {"c", QString(32768, u'z')}});
    EXPECT_EQ(RefusedExportMessage(table),
              QStringLiteral("2行目2列目のｾﾙは32767文字を超えるため、xls形式のﾌｧｲﾙに保存できません。"));

    // 32,767 is the most, and is written whole (FreeXL reads a continued text only so far, so
    // xlrd reads it back).
    table.SetCellText(1, 1, QString(32767, u'z'));
    QTemporaryDir dir;
    const QString path = SavedTableFile(table, dir, QStringLiteral("t.xls"));
    ASSERT_FALSE(path.isEmpty());
    const QByteArray read = RunPython(QStringLiteral(
        "import sys, xlrd\n"
        "sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
        "print(sheet.cell_value(1, 1) == 'z' * 32767, sheet.cell_value(1, 0))\n"),
        {path});
    EXPECT_EQ(read, "True c\n");
}

} // namespace
