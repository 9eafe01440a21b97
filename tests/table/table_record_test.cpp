/*
 * Reads and writes a table through CArchive and compares it with a record given as bytes. Load
 * demands that the whole input is used up and Store returns what the table writes, so together
 * they check both directions. The damaged records are cut or patched from the same good one.
 */
#include "table/table.h"

#include "platform/archive.h"
#include "tests/support/archive_failure.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// Field names "No" and "名", then one data row "1", "" — the first row left unmarked.
QByteArray TwoByTwoRecord()
{
    // Later tests patch this record by byte offset, so adding or resizing a field here means
    // changing those offsets too.
    return Hex("01000000"                               // field-name mode
               "01000000"                               // current record row
               "02000000" "02000000"                    // 2 rows, 2 columns
               "00000000" "02000000" "4e006f00" "01000000" "0d54"  // unmarked: "No", "名"
               "01000000" "01000000" "3100" "00000000"  // marked: "1", ""
               "01000000" "00000000" "01000000" "00000000" "01000000"  // border, reserved, grid, headers, used range
               "02000000"                               // landscape
               "01000000"                               // page order
               "0900"                                   // A4
               "0000000000003440" "0000000000002440"    // bottom 20, left 10 mm
               "0000000000002e40" "0000000000003940"    // right 15, top 25 mm
               "01000000" "05000000"                    // one column break at 5
               "02000000" "0a000000" "14000000"         // row breaks at 10 and 20
               "00" "00");                              // the reserved strings
}

void Load(CTable& table, const QByteArray& bytes)
{
    CArchive ar = CArchive::ForLoading(bytes);
    table.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0);
}

QByteArray Store(CTable& table)
{
    CArchive ar = CArchive::ForStoring();
    table.Serialize(ar);
    return ar.Buffer();
}

TEST(TableRecord, EveryFieldIsReadAndWrittenBack)
{
    CTable table;
    Load(table, TwoByTwoRecord());
    EXPECT_TRUE(table.IsHeaderRowMode());
    EXPECT_EQ(table.GetCurrentRow(), 1);
    EXPECT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetColCount(), 2);
    // Field-name mode does not cover up the unmarked state that was read for row 0.
    EXPECT_FALSE(table.GetRowFlag(0));
    EXPECT_TRUE(table.GetRowFlag(1));
    EXPECT_EQ(table.GetCellText(0, 0), QStringLiteral("No"));
    EXPECT_EQ(table.GetCellText(0, 1), QStringLiteral("名"));
    EXPECT_EQ(table.GetCellText(1, 0), QStringLiteral("1"));
    EXPECT_EQ(table.GetCellText(1, 1), QString());
    TablePrintLayout expected;
    expected.sheetBorder = true;
    expected.grid = true;
    expected.colouredHeaders = false;
    expected.usedRangeOnly = true;
    expected.orientation = 2;
    expected.pageOrder = 1;
    expected.paperSize = 9;
    expected.bottomMargin = 20.0;
    expected.leftMargin = 10.0;
    expected.rightMargin = 15.0;
    expected.topMargin = 25.0;
    expected.columnBreaks = {5};
    expected.rowBreaks = {10, 20};
    EXPECT_TRUE(table.GetPrintLayout() == expected);
    // Comparing bytes also covers fields that the checks above do not name, such as the reserved
    // ones.
    EXPECT_EQ(Store(table).toHex(), TwoByTwoRecord().toHex());
}

TEST(TableRecord, RowZerosReadMarkComesBackWhenTheFieldNameModeEnds)
{
    // The record's own mode, and a mode the record did not set that is ended all the same.
    for (const char* mode : {"01000000", "00000000"}) {
        CTable table;
        // The mode takes up the first four bytes, so the rest of the record stays as it is.
        Load(table, Hex(mode) + TwoByTwoRecord().mid(4));
        table.ClearHeaderRowMode();
        EXPECT_FALSE(table.GetRowFlag(0)) << mode;
        EXPECT_TRUE(table.GetRowFlag(1)) << mode;
    }
}

TEST(TableRecord, ColumnWidthsStartAsInANewTable)
{
    CTable fresh;
    fresh.NewTable(2, 2);
    CTable table;
    table.NewTable(1, 1);
    // A width set before loading must not survive it; the record carries no widths.
    table.SetColumnWidth(0, 20.0);
    Load(table, TwoByTwoRecord());
    EXPECT_EQ(table.GetColumnWidth(0), fresh.GetColumnWidth(0));
    EXPECT_EQ(table.GetColumnWidth(1), fresh.GetColumnWidth(1));
}

TEST(TableRecord, ACellKeepsItsFirst2000Characters)
{
    CTable table;
    table.NewTable(1, 1);
    // 2500 characters go in, and the check comes after storing and loading, so it does not tell
    // which step cuts the text.
    table.SetCellText(0, 0, QString(2500, u'x'));
    CTable loaded;
    Load(loaded, Store(table));
    EXPECT_EQ(loaded.GetCellText(0, 0), QString(2000, u'x'));
}

TEST(TableRecord, ARecordThatDoesNotHoldTogetherLeavesTheTableAsItWas)
{
    const QByteArray record = TwoByTwoRecord();
    std::vector<QByteArray> damaged;
    // The full record has 132 bytes, so this gives 132 shortened ones, from empty to one byte
    // short.
    for (qsizetype length = 0; length < record.size(); ++length) damaged.push_back(record.left(length));
    // The row and column counts sit in bytes 8 to 15, low byte first: 00000100 is 65536 rows and
    // 04010000 is 260 columns.
    for (const char* counts : {"ffffffff" "02000000", "02000000" "ffffffff", "00000100" "00000000", "01000000" "04010000"})
        damaged.push_back(record.left(8) + Hex(counts) + record.mid(16));
    // The column break count starts 22 bytes before the end; the 18 bytes after it follow
    // unchanged.
    damaged.push_back(record.left(record.size() - 22) + Hex("ffffffff") + record.right(18));  // a negative break count

    for (const QByteArray& bytes : damaged) {
        CTable table;
        table.NewTable(1, 1);
        table.SetCellText(0, 0, QStringLiteral("kept"));
        // Even a record that lacks just its last byte may leave nothing behind, neither its two
        // rows nor its field-name mode.
        LoadFailure(bytes, [&](CArchive& ar) { table.Serialize(ar); });
        EXPECT_EQ(table.GetRowCount(), 1) << bytes.toHex().toStdString();
        EXPECT_EQ(table.GetCellText(0, 0), QStringLiteral("kept"));
        EXPECT_FALSE(table.IsHeaderRowMode());
    }
}

} // namespace
