// Workbooks are read by a process of ours beside the program: what it writes, how the program
// reads that, and workbooks that kill the process.

#include "app/corvane_doc.h"
#include "table/table.h"
#include "table/workbook_frames.h"
#include "table/workbook_reader_process.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/table_rows.h"
#include "tests/table/table_test_support.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<QString>>;

// The macro has to expand to a string literal, since it is joined to the suffix at compile time;
// the closing slash lets a file name be appended directly.
const QString kFixtures = QStringLiteral(CORVANE_TEST_FIXTURES "/table/");
const QString kUnreadable = QStringLiteral("表ﾃﾞｰﾀﾌｧｲﾙを読み込むことができませんでした。");

// Low byte first whatever the host's order, so 258 becomes 02 01 00 00.
QByteArray U32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The length counts UTF-8 bytes, not characters: "日本" is preceded by 6, not 2.
QByteArray Text(const QByteArray& utf8)
{
    return U32(static_cast<quint32>(utf8.size())) + utf8;
}

// The count is taken from the list and so agrees with the names that follow; a test that needs a
// false count puts the bytes together by hand.
QByteArray Header(quint32 status, const QList<QByteArray>& names)
{
    QByteArray bytes = QByteArray("MXR1") + U32(status) + U32(static_cast<quint32>(names.size()));
    for (const QByteArray& name : names) bytes += Text(name);
    return bytes;
}

// Cells follow row by row. Nothing checks that they fill rows × columns, which lets the malformed
// cases announce more cells than they supply.
QByteArray Sheet(quint32 rows, quint32 columns, const QByteArray& cells)
{
    return U32(rows) + U32(columns) + cells;
}

// An empty cell is its kind byte alone, with nothing after it.
const QByteArray kEmpty("\x65", 1);

// Kind byte, length, then bytes: "a" becomes 68 01 00 00 00 61.
QByteArray TextCell(const QByteArray& utf8)
{
    return QByteArray("\x68", 1) + Text(utf8);
}

// The rows handed over, as texts: kinds and values.
struct Collected {
    // Each entry pairs the row index given to the sink with that row's cells as texts.
    std::vector<std::pair<std::uint32_t, std::vector<QString>>> rows;
    // The returned function holds this object's address, so the object must stay in place for as
    // long as the sink may be called.
    WorkbookRowSink Sink()
    {
        return [this](std::uint32_t row, const std::vector<WorkbookCell>& cells) {
            std::vector<QString> texts;
            for (const WorkbookCell& cell : cells) {
                // Whatever is neither text, double nor 32-bit integer ends up as "<empty>", which
                // keeps an empty cell distinct from a text of no characters.
                if (const auto* text = std::get_if<QString>(&cell.value)) texts.push_back(*text);
                else if (const auto* number = std::get_if<double>(&cell.value)) texts.push_back(QString::number(*number));
                else if (const auto* integer = std::get_if<std::int32_t>(&cell.value)) texts.push_back(QString::number(*integer));
                else texts.push_back(QStringLiteral("<empty>"));
            }
            rows.emplace_back(row, texts);
        };
    }
};

// The file lies in the caller's temporary directory and vanishes with it. A failed save is
// recorded but does not stop the test, which then goes on with an empty path.
QString ExportedWorkbook(const QTemporaryDir& dir, const Rows& rows)
{
    CTable table;
    FillTable(table, rows);
    const QString path = SavedTableFile(table, dir, QStringLiteral("t.xls"));
    EXPECT_FALSE(path.isEmpty());
    return path;
}

TEST(WorkbookReader, WritesTheSheetNamesAndThenTheAskedSheetCellByCell)
{
    QTemporaryDir dir;
    const QString path = ExportedWorkbook(dir, {{"a", ""}, {"日本", QString(5000, u'x')}});

    // Without a sheet index the output ends after the sheet names.
    const std::optional<QByteArray> names = RunWorkbookReader(path, std::nullopt);
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, Header(0, {"Sheet1"}));

    const std::optional<QByteArray> sheet = RunWorkbookReader(path, 0);
    ASSERT_TRUE(sheet);
    // A text that fits one record comes as a text (104), a longer one from the shared strings (105).
    const QByteArray cells = TextCell("a") + kEmpty + TextCell("\xE6\x97\xA5\xE6\x9C\xAC")
                             + QByteArray("\x69", 1) + Text(QByteArray(5000, 'x'));
    // The whole output is compared, so a stray or missing byte anywhere fails. The cell exported
    // from "" is expected as an empty cell, not as a text of length 0.
    EXPECT_EQ(*sheet, Header(0, {"Sheet1"}) + Sheet(2, 2, cells));
}

TEST(WorkbookReader, FilesThatAreNoWorkbookOrLackTheSheetSaySo)
{
    QTemporaryDir dir;
    const QString text = WriteFile(dir, QStringLiteral("t.xls"), "not a workbook");
    // The reader still answers with a well-formed header here: status 1 and no names, the same as
    // for a missing file below.
    EXPECT_EQ(RunWorkbookReader(text, std::nullopt), Header(1, {}));
    const QString path = ExportedWorkbook(dir, {{"a"}});
    // The workbook has one sheet, so index 3 is past the end. Status 3 still comes with the sheet
    // names, unlike status 1.
    EXPECT_EQ(RunWorkbookReader(path, 3), Header(3, {"Sheet1"}));
    EXPECT_EQ(RunWorkbookReader(dir.filePath(QStringLiteral("missing.xls")), std::nullopt), Header(1, {}));
}

TEST(WorkbookFrames, ReadsWellFormedOutputAndKeepsOnlyTheBounds)
{
    // The cast keeps the bit pattern: -7 is sent as F9 FF FF FF and has to come back signed.
    const QByteArray row0 = TextCell("a") + kEmpty + QByteArray("\x66", 1) + U32(static_cast<quint32>(-7));
    // A number cell carries the eight bytes of a double, low byte first.
    QByteArray half(8, '\0');
    qToLittleEndian(0.5, half.data());
    const QByteArray row1 = TextCell("b") + QByteArray("\x67", 1) + half + TextCell("c");
    const QByteArray bytes = Header(0, {"one", "二"}) + Sheet(2, 3, row0 + row1);

    Collected all;
    // Bounds of 10 rows and 10 columns exceed the 2 × 3 sheet, so nothing is dropped in this pass.
    const std::optional<WorkbookReadout> read = ParseWorkbookFrames(bytes, true, 10, 10, all.Sink());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sheetNames, (QStringList{"one", "二"}));
    EXPECT_EQ(read->rows, 2u);
    EXPECT_EQ(read->columns, 3u);
    ASSERT_EQ(all.rows.size(), 2u);
    EXPECT_EQ(all.rows[0].second, (std::vector<QString>{"a", "<empty>", "-7"}));
    EXPECT_EQ(all.rows[1].second, (std::vector<QString>{"b", "0.5", "c"}));

    // Rows and columns beyond the bounds are read over, not kept; the size is the workbook's.
    Collected kept;
    // One row and two columns are kept: the -7 in the third column and the whole second row are
    // dropped, yet their bytes must still be in form.
    const std::optional<WorkbookReadout> bounded = ParseWorkbookFrames(bytes, true, 1, 2, kept.Sink());
    ASSERT_TRUE(bounded);
    EXPECT_EQ(bounded->rows, 2u);
    ASSERT_EQ(kept.rows.size(), 1u);
    EXPECT_EQ(kept.rows[0].second, (std::vector<QString>{"a", "<empty>"}));

    // Rows of no columns take no bytes: a billion of them cost no more than the kept ones.
    Collected none;
    const std::optional<WorkbookReadout> empty =
        ParseWorkbookFrames(Header(0, {"s"}) + Sheet(1'000'000'000, 0, {}), true, 3, 10, none.Sink());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->rows, 1'000'000'000u);
    // The sink is called once for each row within the bound of 3, even though the rows have no
    // cells.
    EXPECT_EQ(none.rows.size(), 3u);
}

TEST(WorkbookFrames, RefusesOutputOutOfForm)
{
    const QByteArray names = Header(0, {"s"});
    // Each case spoils one thing. In "more cells than bytes" 0x10000 × 0x10000 is 2^32, which
    // would wrap to 0 in 32-bit arithmetic and look like a sheet without cells. Byte strings
    // holding zeros are given an explicit length, as they would otherwise end at the first zero.
    const struct {
        const char* what;
        QByteArray bytes;
        // Whether a sheet is expected after the names: the same header is complete without one and
        // cut short with one.
        bool withSheet;
    } cases[] = {
        {"no magic", QByteArray("MXR2") + U32(0) + U32(0), false},
        {"cut in the header", QByteArray("MXR1") + U32(0), false},
        {"an unknown status", QByteArray("MXR1") + U32(9) + U32(0), false},
        {"more sheets than bytes", QByteArray("MXR1") + U32(0) + U32(0xFFFF), false},
        {"a name past the end", QByteArray("MXR1") + U32(0) + U32(1) + U32(100) + "ab", false},
        {"a name too long", QByteArray("MXR1") + U32(0) + U32(1) + Text(QByteArray(2000, 'n')), false},
        {"bytes left over", names + "x", false},
        {"no sheet size", names, true},
        {"more cells than bytes", names + Sheet(0x10000, 0x10000, kEmpty), true},
        {"a cell of no kind", names + Sheet(1, 1, QByteArray("\x01", 1)), true},
        {"a text past the end", names + Sheet(1, 1, QByteArray("\x68", 1) + U32(0xFFFFFFFF)), true},
        {"a number cut short", names + Sheet(1, 1, QByteArray("\x67\0\0", 3)), true},
        {"a cell missing", names + Sheet(1, 2, kEmpty), true},
    };
    // The bounds of 100 are not what causes a refusal, since rows and columns beyond them are
    // merely passed over.
    for (const auto& c : cases) {
        Collected collected;
        EXPECT_FALSE(ParseWorkbookFrames(c.bytes, c.withSheet, 100, 100, collected.Sink())) << c.what;
    }
}

// Workbooks that crash FreeXL or make it read out of bounds: the program lives on, says the file
// cannot be read, and the document keeps the table it had. The over-read ends the reader where a
// memory checker watches it; elsewhere FreeXL refuses the file as no workbook.
TEST(WorkbookReader, AWorkbookThatBreaksTheReaderLeavesTheTableAsItWas)
{
    const QString notWorkbook = QStringLiteral("MicroSoft Excel 97ー2002 ワークブックファイル形式ではありません。");
    const std::pair<const char*, QStringList> cases[] = {
        {"workbook-crashes-reader.xls", {kUnreadable}},
        {"workbook-overreads-reader.xls", {kUnreadable, notWorkbook}},
    };
    // The second element lists the messages accepted for that file; one of them has to appear.
    for (const auto& [name, said] : cases) {
        CCorvaneDoc doc;
        auto table = std::make_unique<CTable>();
        FillTable(*table, {{"kept", "1"}});
        // Kept only to compare addresses afterwards, as ownership passes to the document in the
        // next line.
        const CTable* old = table.get();
        doc.SetTable(std::move(table));
        ModalResponder responder;
        // Two answers are queued because a failed load shows two message boxes; the first one's
        // text is checked below.
        responder.AnswerMessageBox(IDOK);
        responder.AnswerMessageBox(IDOK);
        EXPECT_FALSE(doc.LoadTableData(kFixtures + QLatin1String(name), 1)) << name;
        // Has to stop the test on failure, because the next line indexes the first message.
        ASSERT_EQ(responder.MessageBoxes().size(), 2u) << name;
        EXPECT_TRUE(said.contains(responder.MessageBoxes()[0].text)) << name;
        // The same object must still be in place, not an equal copy; the next check shows that its
        // cells were not altered either.
        EXPECT_EQ(doc.GetTable(), old) << name;
        EXPECT_EQ(Cells(*doc.GetTable()), (Rows{{"kept", "1"}})) << name;
    }
}

} // namespace
