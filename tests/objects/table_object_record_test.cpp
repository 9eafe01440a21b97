/*
 * Holds the table object's stored form as hexadecimal text and checks reading and writing against
 * it. A record is the common part, the object's own items, a column count and then one record for
 * each column. Loading is tested for values, for replacing earlier contents and for refusing
 * impossible counts, and storing must give back the bytes that were read. The last test covers an
 * object built over a table instead of read from a record.
 */
#include "objects/draw_book.h"
#include "table/table.h"
#include "tests/objects/plain_common_record.h"

#include <gtest/gtest.h>

namespace {

// The table object's own items after the common record.
const char* const kBookHead = "03000000"           // 3 rows
                              "01000000"           // grid shown
                              "02000000"           // grid width 2
                              "01020300"           // grid colour RGB(1, 2, 3)
                              "000000000000f83f"   // column spacing 1.5
                              "000000000000d03f"   // row spacing 0.25
                              "00000000"           // fit to rectangle off
                              "0000000000803640"   // row height 22.5
                              "01000000";          // fit rectangle to table on
// The column count, stored just before the column records.
const char* const kTwoColumns = "02000000";
// Table column 2, 40 wide, left and bottom aligned, with every attribute set apart from its default.
const char* const kColumnB = "02000000" "0000000000004440"
                             "00000000" "02000000" "01000000" "03000000" "04000000";  // Hor, Ver, Line, LineDis, CharDis
// A column record has its font in the middle, so each column is written as the items before the
// font and the items after it.
const char* const kColumnBTail = "01000000" "00000000" "01000000"  // AutoSize, Horiz, Same
                                 "02000000" "01000000"             // decimals, rounding
                                 "01000000" "00000000"             // thousands, currency
                                 "02000000"                        // currency symbol
                                 "04050600";                       // Color RGB(4, 5, 6)
// Table column 1, 60 wide, with the defaults of a new column record.
const char* const kColumnA = "01000000" "0000000000004e40"
                             "01000000" "01000000" "01000000" "00000000" "00000000";
const char* const kColumnATail = "01000000" "00000000" "00000000" "04000000" "00000000"
                                 "00000000" "00000000" "00000000" "00000000";

// Joins the pieces in stored order. The column count is 2, so exactly two column records have to
// follow it.
QByteArray BookRecord()
{
    return HexItems({kPlainCommonRecordHead, kPlainFont, kPlainCommonRecordTail, kBookHead, kTwoColumns, kColumnB, kPlainFont,
                kColumnBTail, kColumnA, kPlainFont, kColumnATail});
}

using TableObjectRecord = ObjectRecordTest;

TEST_F(TableObjectRecord, LoadsEveryItemAndStoresTheSameBytes)
{
    CDrawBook book;
    // The values differ from those of a new object in most items, so an item skipped or read out
    // of order would show.
    Load(BookRecord(), 3.0, book);

    EXPECT_EQ(book.m_nKind, 5);
    EXPECT_EQ(book.m_rcPosition, CRect(10, 20, 110, 60));
    // An object read from a record counts as configured, unlike one newly built over a table.
    EXPECT_FALSE(book.m_bUnconfigured);
    EXPECT_EQ(book.m_nRows, 3);
    EXPECT_TRUE(book.m_bGrid);
    EXPECT_EQ(book.m_nGridWidth, 2);
    EXPECT_EQ(book.m_crGrid, RGB(1, 2, 3));
    EXPECT_EQ(book.m_dColumnSpacing, 1.5);
    EXPECT_EQ(book.m_dRowSpacing, 0.25);
    EXPECT_FALSE(book.m_bFitToRect);
    EXPECT_EQ(book.m_dRowHeight, 22.5);
    EXPECT_TRUE(book.m_bFitRectToTable);
    ASSERT_EQ(book.m_columns.size(), 2u);

    const BookColumn& b = book.m_columns[0];
    EXPECT_EQ(b.column, 2);
    EXPECT_EQ(b.width, 40.0);
    EXPECT_EQ(b.Hor, 0);
    EXPECT_EQ(b.Ver, 2);
    EXPECT_EQ(b.Line, 1);
    EXPECT_EQ(b.LineDis, 3);
    EXPECT_EQ(b.CharDis, 4);
    EXPECT_EQ(b.font, BookColumn::DefaultFont());
    EXPECT_TRUE(b.AutoSize);
    EXPECT_FALSE(b.Horiz);
    EXPECT_TRUE(b.Same);
    EXPECT_EQ(b.decimals, 2);
    EXPECT_EQ(b.rounding, 1);
    EXPECT_TRUE(b.thousands);
    EXPECT_FALSE(b.currency);
    EXPECT_EQ(b.currencySymbol, 2);
    EXPECT_EQ(b.Color, RGB(4, 5, 6));
    // A new column record is what the second record holds.
    EXPECT_EQ(book.m_columns[1], BookColumn(1, 60.0));

    // Compared as hexadecimal text, so that a mismatch can be read in the failure message.
    EXPECT_EQ(Store(book).toHex(), BookRecord().toHex());
}

TEST_F(TableObjectRecord, LoadingReplacesTheColumnsHeldBefore)
{
    CDrawBook book;
    // Four columns against two in the record: appending would leave six, and overwriting in place
    // would leave four.
    book.m_columns.assign(4, BookColumn(3, 10.0));
    Load(BookRecord(), 3.0, book);
    ASSERT_EQ(book.m_columns.size(), 2u);
    EXPECT_EQ(book.m_columns[0].column, 2);
}

TEST_F(TableObjectRecord, RefusesCountsAndColumnsNoTableCanHave)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        CArchiveException::Cause cause;
    };
    const QByteArray common = PlainCommonRecord();
    const QByteArray head = HexItems({kBookHead});
    const QByteArray columnA = HexItems({kColumnA, kPlainFont, kColumnATail});
    // Swaps the first four bytes of the head, the row count, for `rows` and ends with a column
    // count of 0, so that nothing but the row count can be refused.
    const auto withRows = [&](const char* rows) { return common + HexItems({rows}) + head.mid(4) + HexItems({"00000000"}); };
    // Announces one column and replaces the first four bytes of its record, the column number,
    // leaving the rest valid.
    const auto oneColumn = [&](const char* number) { return common + head + HexItems({"01000000", number}) + columnA.mid(4); };
    // The bounds are tried one step outside: 65536 rows, and columns 0 and 260. The two bad column
    // counts have no column records behind them, so badFormat instead of endOfFile shows that the
    // count is checked before any column is read. The last case is valid but for its missing final
    // byte.
    const Case cases[] = {
        {"negative rows", withRows("ffffffff"), CArchiveException::badFormat},
        {"more rows than a table has", withRows("00000100"), CArchiveException::badFormat},
        {"negative column count", common + head + HexItems({"ffffffff"}), CArchiveException::badFormat},
        {"260 columns", common + head + HexItems({"04010000"}), CArchiveException::badFormat},
        {"column 0", oneColumn("00000000"), CArchiveException::badFormat},
        {"column 260", oneColumn("04010000"), CArchiveException::badFormat},
        {"a column record cut short", (common + head + HexItems({"01000000"}) + columnA).chopped(1), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadFailureAt<CDrawBook>(c.bytes, 3.0), c.cause);
    }

    // The largest table there can be is still read.
    CDrawBook book;
    Load(withRows("ffff0000"), 3.0, book);
    EXPECT_EQ(book.m_nRows, 65535);
    // The same object is loaded again; this record replaces the 65535 rows and the empty column
    // list of the one before.
    Load(oneColumn("03010000"), 3.0, book);
    EXPECT_EQ(book.m_columns.at(0).column, 259);
}

TEST_F(TableObjectRecord, ANewObjectShowsEveryTableColumnAtItsSpreadsheetWidth)
{
    auto table = std::make_unique<CTable>();
    table->NewTable(4, 3);
    // The table counts columns from 0 and the object from 1, so this width turns up in the
    // object's column 2.
    table->SetColumnWidth(1, 12.5);
    doc.SetTable(std::move(table));

    // The constructor takes the columns from the document's table, so the table has to be complete
    // and in place before this line.
    CDrawBook book(CRect(0, 0, 100, 50), &doc);
    EXPECT_EQ(book.m_nKind, 5);
    EXPECT_TRUE(book.m_bUnconfigured);
    // The row count starts at 5 even though the table has 4 rows.
    EXPECT_EQ(book.m_nRows, 5);
    EXPECT_FALSE(book.m_bGrid);
    EXPECT_EQ(book.m_nGridWidth, 1);
    EXPECT_EQ(book.m_crGrid, 0u);
    EXPECT_TRUE(book.m_bFitToRect);
    EXPECT_EQ(book.m_dRowHeight, 30.0);
    EXPECT_FALSE(book.m_bFitRectToTable);
    const std::vector<BookColumn> expected = {BookColumn(1, 8.0), BookColumn(2, 12.5), BookColumn(3, 8.0)};
    // The widths are taken over as they stand, 8 + 12.5 + 8 = 28.5, although fitting is on and the
    // rectangle is 100 wide; sharing it out is left to the layout.
    EXPECT_EQ(book.m_columns, expected);
}

} // namespace
