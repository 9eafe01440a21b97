/*
 * Copies blocks of cells to the system clipboard in a private binary format and pastes them back.
 * A block holds its row and column counts, then each cell row by row as a length and its UTF-16
 * units, with 32-bit little-endian numbers. The clipboard outlives a test, so each test puts its
 * own contents there before it pastes.
 */
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/table/table_pane_fixture.h"
#include "tests/table/table_test_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

const QString kFormat = QStringLiteral("MTPRO2_CELLBLOCK_CLIP_FORMAT");

// Replaces everything on the clipboard. setMimeData takes ownership of the object, so it must not
// be deleted here.
void PutBlock(const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData(kFormat, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

TEST(TableClipboard, ABlockIsCopiedByteForByteBesideTheTextAlreadyThere)
{
    CTable table;
    table.NewTable(3, 4);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) table.SetCellText(row, column, QString(QChar(u'a' + row * 4 + column)));
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    // Takes rows 1 to 2 and columns 1 to 3, both ends included. The first cell is 'a' + 1*4 + 1,
    // which is "f", or 6600 in the bytes below.
    table.CopyCellBlock(1, 1, 2, 3);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->data(kFormat).toHex(), QByteArray("02000000" "03000000"
                                                      "01000000" "6600" "01000000" "6700" "01000000" "6800"
                                                      "01000000" "6a00" "01000000" "6b00" "01000000" "6c00"));
    EXPECT_EQ(data->text(), QStringLiteral("kept"));

    CTable other;
    other.NewTable(2, 3);
    int rows = -1;
    int columns = -1;
    other.PasteCellBlock(0, 0, rows, columns);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(Cells(other), (std::vector<std::vector<QString>>{{"f", "g", "h"}, {"j", "k", "l"}}));
}

TEST(TableClipboard, BlocksThatDoNotFitOrDoNotHoldTogetherChangeNothing)
{
    // The length c4090000 is 2500, matching the units appended below, so the block is well formed
    // and only the cell is too long.
    QByteArray longCell = QByteArray::fromHex("01000000" "01000000" "c4090000");
    for (int i = 0; i < 2500; ++i) longCell += QByteArray::fromHex("7800");
    struct Case {
        const char* name;
        QByteArray bytes;
        int row;
        int column;
        QString message;
    };
    const QByteArray twoByThree = QByteArray::fromHex("02000000" "03000000") + QByteArray::fromHex("00000000").repeated(6);
    // The first block promises six cells and ends after one length; 70110100 is 70000, more rows
    // than a table can have. Both are ignored without a message. The other two are sound but too
    // large for the 4 by 4 table: row 3 leaves room for one row, and column 2 for two columns.
    const Case cases[] = {
        {"truncated", QByteArray::fromHex("02000000" "03000000" "01000000"), 0, 0, {}},
        {"70,000 rows", QByteArray::fromHex("70110100" "01000000"), 0, 0, {}},
        {"into the last row", twoByThree, 3, 0, QStringLiteral("行数が多すぎます。")},
        {"into the last column but one", twoByThree, 0, 2, QStringLiteral("列数が多すぎます。")},
    };
    for (const Case& c : cases) {
        CTable table;
        table.NewTable(4, 4);
        const QByteArray before = RecordBytes(table);
        PutBlock(c.bytes);
        ModalResponder responder;
        if (!c.message.isEmpty()) responder.AnswerMessageBox(IDOK);
        // Starting at -1 shows that a refused paste sets both counts to 0.
        int rows = -1;
        int columns = -1;
        table.PasteCellBlock(c.row, c.column, rows, columns);
        EXPECT_EQ(rows, 0) << c.name;
        EXPECT_EQ(columns, 0) << c.name;
        EXPECT_EQ(RecordBytes(table), before) << c.name;
        EXPECT_EQ(table.GetUndoCount(), 0u) << c.name;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(responder.MessageBoxes().at(0).text, c.message) << c.name;
        }
    }
    CTable table;
    table.NewTable(1, 1);
    PutBlock(longCell);
    int rows = 0;
    int columns = 0;
    table.PasteCellBlock(0, 0, rows, columns);
    // The cell is cut to 2000 characters, and the block is still pasted.
    EXPECT_EQ(table.GetCellText(0, 0), QString(2000, u'x'));
}

} // namespace
