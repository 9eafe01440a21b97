/*
 * Sends key presses and clicks to the shown main window and checks whether they reach the table or
 * the form beside it. TablePaneWindow supplies both sides: a selected form object with an undo
 * step of its own, and a table whose cells name their position, so a key handled by the wrong side
 * shows up. Menus and dialogs need their answer prepared before the click or key that opens them.
 * Sheet positions run two columns and one row ahead of table positions.
 */
#include "tests/table/table_pane_input_fixture.h"

#include "platform/message_box.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "view/find_text_dialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Block = CTableView::Block;

// Cells are listed row by row, so in a two-column table row 1, column 0 is at index 2.
QStringList Cells(const CTable& table)
{
    QStringList cells;
    for (int row = 0; row < table.GetRowCount(); ++row)
        for (int column = 0; column < table.GetColCount(); ++column) cells << table.GetCellText(row, column);
    return cells;
}

// Rows of the table by their first cell: "0,0 1,0 ...".
QString FirstColumn(const CTable& table)
{
    // An empty first cell shows up as two blanks side by side in the joined text.
    QStringList cells;
    for (int row = 0; row < table.GetRowCount(); ++row) cells << table.GetCellText(row, 0);
    return cells.join(u' ');
}

struct KeyPress {
    int key;
    Qt::KeyboardModifiers modifiers = {};
};

TEST(TablePaneKeys, KeysInACellActOnTheTableAndNeverOnTheSelectedFormObject)
{
    struct Case {
        const char* name;
        std::vector<KeyPress> keys;
        int row; // the table cell that changes, -1 none
        int column;
        QString text;
        // Whether the Ctrl+Z sent after the keys brings the old texts back; for the cell changed
        // in its editor it does not.
        bool undoable;
    };
    // In the last case F2 opens the editor: Home and Delete take the first character from "0,0"
    // and leave ",0", and the Ctrl+Z before them changes nothing.
    const Case cases[] = {
        {"Delete", {{Qt::Key_Delete}}, 0, 0, {}, true},
        {"Ctrl+X", {{Qt::Key_X, Qt::ControlModifier}}, 0, 0, {}, true},
        {"Ctrl+C, Down, Ctrl+V", {{Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Down}, {Qt::Key_V, Qt::ControlModifier}}, 1, 0,
         QStringLiteral("0,0"), true},
        {"the form's other edit keys",
         {{Qt::Key_Delete, Qt::ShiftModifier},
          {Qt::Key_V, Qt::ShiftModifier | Qt::ControlModifier},
          {Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier}},
         -1, 0, {}, false},
        {"editing the cell", {{Qt::Key_F2}, {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Home}, {Qt::Key_Delete}, {Qt::Key_Return}},
         0, 0, QStringLiteral(",0"), false},
    };
    for (const Case& c : cases) {
        TablePaneWindow window(3, 2);
        window.Click(2, 1);
        // The window passes keys on to the focused widget, so the case proves nothing unless the
        // click gave the sheet the focus.
        ASSERT_EQ(QApplication::focusWidget(), &window.sheet());
        const QStringList before = Cells(window.table());
        for (const KeyPress& press : c.keys) window.Key(press.key, press.modifiers);

        QStringList expected = before;
        if (c.row >= 0) expected[c.row * 2 + c.column] = c.text;
        EXPECT_EQ(Cells(window.table()), expected) << c.name;
        // Checked first, since the next line reads the object through a raw pointer.
        ASSERT_EQ(window.doc.GetObjects().size(), 1u) << c.name;
        EXPECT_EQ(window.text->m_strText, QStringLiteral("form")) << c.name;
        EXPECT_EQ(window.form().m_selection, std::vector<CDrawObj*>{window.text}) << c.name;

        // The form can still undo the creation of its text object, so a Ctrl+Z that went there
        // would empty the form.
        window.Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Cells(window.table()), c.undoable ? before : expected) << c.name;
        EXPECT_EQ(window.doc.GetObjects().size(), 1u) << c.name;
    }
}

TEST(TablePaneKeys, KeysOnTheFormActOnTheFormAndNeverOnTheTable)
{
    TablePaneWindow window(3, 2);
    window.Click(2, 1);
    window.Key(Qt::Key_Delete);
    const QStringList edited = Cells(window.table());
    // The table now has a step to undo as well, which the Ctrl+Z below must leave alone while the
    // form has the focus.
    ASSERT_EQ(edited.front(), QString());

    window.form().setFocus();
    window.Key(Qt::Key_Delete);
    EXPECT_TRUE(window.doc.GetObjects().empty());
    window.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.doc.GetObjects().size(), 1u);
    EXPECT_EQ(Cells(window.table()), edited);
}

TEST(TablePaneKeys, NavigationKeysMoveTheActiveCellAndTheCommandsFollowIt)
{
    struct Case {
        KeyPress press;
        QPoint cell; // column, row of the sheet
    };
    // 40 rows, sheet columns 1..5; every case starts at column 3, row 3.
    const Case cases[] = {
        {{Qt::Key_Home}, {1, 3}},
        {{Qt::Key_End}, {5, 3}},
        {{Qt::Key_Home, Qt::ControlModifier}, {1, 1}},
        {{Qt::Key_End, Qt::ControlModifier}, {5, 40}},
        {{Qt::Key_Left, Qt::ControlModifier}, {1, 3}},
        {{Qt::Key_Right, Qt::ControlModifier}, {5, 3}},
        {{Qt::Key_Up, Qt::ControlModifier}, {3, 1}},
        {{Qt::Key_Down, Qt::ControlModifier}, {3, 40}},
        {{Qt::Key_Left}, {2, 3}},
        {{Qt::Key_PageUp}, {3, 1}},
    };
    TablePaneWindow window(40, 4);
    // The click gives the sheet the focus; SetActiveCell then puts each case back at the same
    // start.
    window.Click(3, 3);
    for (const Case& c : cases) {
        window.sheet().SetActiveCell(3, 3);
        window.Key(c.press.key, c.press.modifiers);
        const QPoint active(window.sheet().GetActiveCol(), window.sheet().GetActiveRow());
        EXPECT_EQ(active, c.cell) << c.press.key << " " << c.press.modifiers.toInt();
        // A Block lists column, last column, row, last row, while a SheetBlock lists column, row,
        // last column, last row.
        EXPECT_EQ(window.pane().GetRecordedBlock(), (Block{c.cell.x(), c.cell.x(), c.cell.y(), c.cell.y()})) << c.press.key;
    }

    window.sheet().SetActiveCell(3, 3);
    window.Key(Qt::Key_PageDown);
    const int row = window.sheet().GetActiveRow();
    // How far a page reaches depends on the height of the sheet, so the test asks for a lower
    // bound and a fully visible cell.
    EXPECT_GT(row, 8);
    EXPECT_TRUE(window.sheet().viewport()->rect().contains(window.sheet().CellRect(3, row)));
    window.Key(Qt::Key_Delete);
    // The command has to follow the paged cell: sheet column 3 is table column 1.
    EXPECT_EQ(window.table().GetCellText(row - 1, 1), QString());
}

TEST(TablePaneMouse, ARightClickedHeaderOutsideTheBlockIsWhatTheMenuActsOn)
{
    struct Case {
        const char* name;
        QPoint pressed; // left press, then release on `released`
        QPoint released;
        QPoint rightClicked;
        const char16_t* item;
        QString rows; // first cells of the rows left
        QString firstRow;
    };
    // A right click on row header 4 means table row 3, so "3,0" goes. A right click inside the
    // selected row headers 2 to 3 keeps that block, and table rows 1 and 2 go together.
    const Case cases[] = {
        {"row outside a cell", {2, 1}, {2, 1}, {0, 4}, u"行の削除", QStringLiteral("0,0 1,0 2,0 4,0"), QStringLiteral("0,0 0,1 0,2")},
        {"row inside two rows", {0, 2}, {0, 3}, {0, 3}, u"行の削除", QStringLiteral("0,0 3,0 4,0"), QStringLiteral("0,0 0,1 0,2")},
        {"column outside a cell", {2, 1}, {2, 1}, {3, 0}, u"列の削除", QStringLiteral("0,0 1,0 2,0 3,0 4,0"), QStringLiteral("0,0 0,2")},
        {"row outside, inserted", {2, 1}, {2, 1}, {0, 4}, u"行の挿入", QStringLiteral("0,0 1,0 2,0  3,0 4,0"), QStringLiteral("0,0 0,1 0,2")},
    };
    for (const Case& c : cases) {
        TablePaneWindow window(5, 3);
        QTest::mousePress(window.window(), Qt::LeftButton, {}, window.CellPoint(c.pressed.x(), c.pressed.y()));
        QTest::mouseMove(window.window(), window.CellPoint(c.released.x(), c.released.y()));
        QTest::mouseRelease(window.window(), Qt::LeftButton, {}, window.CellPoint(c.released.x(), c.released.y()));
        // This waits for the menu's show event, so it has to exist before the right click.
        NextMenuChoice choice(QString::fromUtf16(c.item));
        window.Click(c.rightClicked.x(), c.rightClicked.y(), Qt::RightButton);
        ASSERT_TRUE(choice.chosen) << c.name;
        EXPECT_EQ(FirstColumn(window.table()), c.rows) << c.name;
        QStringList first;
        for (int column = 0; column < window.table().GetColCount(); ++column) first << window.table().GetCellText(0, column);
        EXPECT_EQ(first.join(u' '), c.firstRow) << c.name;
    }
}

TEST(TablePaneMouse, AnAddedRowHasAMarkBoxThatTogglesAlsoAfterUndoAndRedo)
{
    TablePaneWindow window(3, 2);
    auto choose = [&](const char16_t* item) {
        NextMenuChoice choice(QString::fromUtf16(item));
        window.Click(0, 1, Qt::RightButton);
        return choice.chosen;
    };
    // An ASSERT in a lambda leaves the lambda but not the test, which goes on after a wrong row
    // count.
    auto expectToggles = [&](const char* when) {
        ASSERT_EQ(window.table().GetRowCount(), 4) << when;
        EXPECT_EQ(window.sheet().GetModel()->LookAt(1, 4).cellType, CTable::kMarkCellType) << when;
        EXPECT_TRUE(window.table().GetRowFlag(3)) << when;
        window.Click(1, 4);
        EXPECT_FALSE(window.table().GetRowFlag(3)) << when;
        window.Click(1, 4);
        EXPECT_TRUE(window.table().GetRowFlag(3)) << when;
    };
    ASSERT_TRUE(choose(u"行の追加"));
    expectToggles("added");

    // A single Ctrl+Z takes the row away although two mark clicks came after it, so mark clicks
    // leave no undo step.
    window.Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(window.table().GetRowCount(), 3);
    ASSERT_TRUE(choose(u"繰り返す"));
    expectToggles("redone");
}

TEST(TablePaneMouse, RowsThatUndoBringsBackKeepTheirMarkBoxes)
{
    // The first, the middle and the last row each get a fresh window, so the single undo matches
    // the single deletion.
    for (const int row : {1, 2, 3}) {
        TablePaneWindow window(3, 2);
        NextMenuChoice choice(QStringLiteral("行の削除"));
        window.Click(0, row, Qt::RightButton);
        ASSERT_TRUE(choice.chosen);
        ASSERT_EQ(window.table().GetRowCount(), 2);
        window.Key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(window.table().GetRowCount(), 3);
        EXPECT_EQ(window.sheet().GetModel()->LookAt(1, row).cellType, CTable::kMarkCellType) << row;
        window.Click(1, row);
        EXPECT_FALSE(window.table().GetRowFlag(row - 1)) << row;
    }
}

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets the widget handle the event, so counting does not stop the
        // painting.
        return false;
    }
};

TEST(TablePaneFind, ReplacingAllInTheTableRepaintsTheCells)
{
    TablePaneWindow window(3, 2);
    window.Click(2, 1);
    // Paints still due from showing and clicking are delivered here, before the counter is
    // attached.
    QApplication::processEvents();
    PaintCounter counter(*window.sheet().viewport());
    ModalResponder modal;
    modal.AnswerDialog([](QDialog& dialog) {
        auto& replace = static_cast<CReplaceTextDialog&>(dialog);
        replace.m_searchObjects->setChecked(false);
        replace.m_searchTable->setChecked(true);
        // Only the second column contains ",1", so "2,1" becomes "2#" while "2,0" stays.
        replace.m_searchWord->setText(QStringLiteral(",1"));
        replace.m_replaceWord->setText(QStringLiteral("#"));
        dialog.findChild<QPushButton*>(QStringLiteral("replaceAll"))->click();
        return IDCANCEL;
    });
    window.Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_EQ(modal.DialogCount(), 1);
    ASSERT_EQ(window.table().GetCellText(2, 1), QStringLiteral("2#"));
    // Qt queues repaints, so the events have to run before the count is read.
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

TEST(TablePaneOpen, AReopenedDocumentsCellsAreFittedToTheirTexts)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fitted.cv3"));
    {
        TablePaneWindow saved(2, 2);
        saved.table().SetCellText(1, 1, QStringLiteral("a much longer text than the others"));
        ASSERT_TRUE(saved.doc.OnSaveDocument(path));
    }
    TablePaneWindow reopened(1, 1);
    // A zoom other than 100 is set first, so that the reset on opening can be seen.
    ASSERT_TRUE(reopened.pane().SetZoom(200));
    ASSERT_TRUE(reopened.doc.OnOpenDocument(path));

    EXPECT_EQ(reopened.pane().GetZoomPercent(), 100);
    const CSheetModel& sheet = *reopened.sheet().GetModel();
    EXPECT_DOUBLE_EQ(sheet.GetColWidth(0), 6.0);
    for (int col = 2; col <= 3; ++col)
        EXPECT_DOUBLE_EQ(sheet.GetColWidth(col), reopened.sheet().MaxTextColWidth(col) + 1.0) << col;
    // The long text sits in table column 1, which is sheet column 3.
    EXPECT_GT(sheet.GetColWidth(3), 3 * sheet.GetColWidth(2));
    // Fitting the widths after loading must not count as a change to the document.
    EXPECT_FALSE(reopened.doc.IsModified());
}

} // namespace
