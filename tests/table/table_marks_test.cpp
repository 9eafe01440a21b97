/*
 * Checks how a table's row marks select its records, on tables whose rows start out marked.
 * GetCheckedRow answers two questions: ordinal 0 gives the number of marked rows, and ordinals
 * from 1 give the row index of that record. Field-name mode takes row 0 out of the records.
 */
#include "table/table.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CTable> MarkedTable(int rows, std::initializer_list<int> unmarked)
{
    auto table = std::make_unique<CTable>();
    table->NewTable(rows, 2);
    for (int row = 0; row < rows; ++row) table->SetCellText(row, 1, QStringLiteral("row %1").arg(row));
    for (int row : unmarked) table->SetRowFlag(row, false);
    return table;
}

TEST(TableMarks, MarkedRowsAreCountedAndFoundInTableOrder)
{
    const std::unique_ptr<CTable> marked = MarkedTable(5, {1, 3});
    const CTable& table = *marked;
    EXPECT_EQ(table.GetCheckedRows(), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(table.GetCheckedRow(0), 3);
    // This 0 is the index of the first marked row; an ordinal that names no record gives -1.
    EXPECT_EQ(table.GetCheckedRow(1), 0);
    EXPECT_EQ(table.GetCheckedRow(3), 4);
    EXPECT_EQ(table.GetCheckedRow(4), -1);
    EXPECT_EQ(table.GetCheckedRow(-1), -1);
    EXPECT_EQ(table.GetRecordCell(2, 1), QStringLiteral("row 2"));
    // Ordinal 0 is the count, not a record: its cell is empty, as is every cell past the records.
    EXPECT_EQ(table.GetRecordCell(0, 1), QString());
    EXPECT_EQ(table.GetRecordCell(4, 1), QString());
    // Columns count from 0, so column 2 lies past this two-column table.
    EXPECT_EQ(table.GetRecordCell(1, 2), QString());

    const std::unique_ptr<CTable> none = MarkedTable(2, {0, 1});
    EXPECT_EQ(none->GetCheckedRow(0), 0);
    EXPECT_EQ(none->GetCheckedRow(1), -1);
}

TEST(TableMarks, TheFieldNameRowIsNoRecordAndKeepsItsMark)
{
    const std::unique_ptr<CTable> marked = MarkedTable(3, {});
    CTable& table = *marked;
    table.SetHeaderRowMode();
    EXPECT_EQ(table.GetCheckedRow(0), 2);
    EXPECT_EQ(table.GetCheckedRow(1), 1);
    // In field-name mode this change to row 0 is ignored, so its mark is still set when the mode
    // ends and the count returns to 3.
    table.SetRowFlag(0, false);
    EXPECT_TRUE(table.GetRowFlag(0));
    table.ClearHeaderRowMode();
    EXPECT_TRUE(table.GetRowFlag(0));
    EXPECT_EQ(table.GetCheckedRow(0), 3);
}

} // namespace
