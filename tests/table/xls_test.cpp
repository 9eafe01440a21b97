#include "table/sheet_select_dialog.h"
#include "table/table.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/table/table_test_support.h"
#include "tests/support/table_rows.h"

#include <QListWidget>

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

TEST(Xls, AWiderTableThanTheFormatHoldsIsRefusedNotCut)
{
    CTable table;
    table.NewTable(1, 257);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xls"));
    ModalResponder responder;
    responder.AnswerMessageBox(IDYES);
    responder.AnswerMessageBox(IDOK);
    EXPECT_FALSE(table.ExportXls(path));
    ASSERT_EQ(responder.MessageBoxes().size(), 2u);
    EXPECT_TRUE(responder.MessageBoxes()[1].text.contains(QStringLiteral("256")));
    EXPECT_FALSE(QFile::exists(path));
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

} // namespace
