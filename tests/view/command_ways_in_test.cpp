// Commands chosen in the shown window's menus, toolbar and context menus do what they are for:
// making barcodes and text objects from table cells, paging with the table object, the fixed
// texts and the double-click mode.

#include "app/corvane_doc.h"
#include "objects/draw_book.h"
#include "objects/draw_obj.h"
#include "objects/draw_rect.h"
#include "objects/obj_tool.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "res/command_ids.h"
#include "res/toolbars.h"
#include "table/table.h"
#include "table/table_view.h"
#include "tests/support/form_fixture.h"
#include "tests/support/geometry_printer.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/view/main_frame_fixture.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// In C++20 a u8 literal consists of char8_t, which does not convert to const char* by itself,
// hence the cast.
QString Text(const char8_t* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// Gives each test a shown main window with the form and table panes both open, and settings and
// tool reset. The tests send mouse events to the top-level window, so points in a pane are first
// mapped to window coordinates.
class CommandWaysIn : public ::testing::Test {
protected:
    CommandWaysIn()
    {
        // Stored settings outlive a single test, so they are cleared to keep one test's choices
        // from reaching the next.
        ClearEnvironSettings();
        ClearSettingsSection(QStringLiteral("BarState"));
        // The current tool is static, shared by all tests in the process, and has to be put back
        // by hand.
        CObjTool::SetCurrentToolId(ToolId::Selection);
        frame().resize(1400, 900);
        frame().show();
        frame().OnCommand(ID_WINDOW_BOTH);
        // Lets the pending show and layout events run before a test reads any positions.
        QCoreApplication::processEvents();
    }

    // The cast is unchecked: it relies on the form fixture's view sitting in a CMainFrame.
    CMainFrame& frame() { return static_cast<CMainFrame&>(form.view().GetParentFrame()); }
    CTableView& tablePane() { return *frame().GetTableView(); }
    CSpreadSheet7& sheet() { return tablePane().GetDataSheet(); }
    CCorvaneDoc& doc() { return form.doc; }

    // A table of `rows` × `columns` whose cells read "row,column", shown in its pane.
    void GiveTable(int rows, int columns)
    {
        auto table = std::make_unique<CTable>();
        table->NewTable(rows, columns);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                table->SetCellText(row, column, QStringLiteral("%1,%2").arg(row).arg(column));
        // The document takes ownership, so the local pointer is empty from here on. The pane is
        // told to show the table only once the document has it.
        doc().SetTable(std::move(table));
        tablePane().ShowTable();
        frame().OnCommand(ID_WINDOW_BOTH);
        QCoreApplication::processEvents();
    }

    // The point of the window over the sheet's cell (control column and row).
    QPoint CellPoint(int col, int row) { return sheet().viewport()->mapTo(&frame(), sheet().CellRect(col, row).center()); }

    // As a member it is built before the constructor's body runs, which is why frame() can be used
    // there.
    FormFixture form{CSize(800, 600)};
};

TEST_F(CommandWaysIn, TheBarcodeButtonAndMenuItemChooseTheToolThatADragMakesABarcodeWith)
{
    QToolBar& bar = *frame().GetToolBar(res::IDR_OBJECT_BAR);
    // Null if the action has no widget in this bar, hence the fatal check before the button is
    // used.
    QWidget* button = bar.widgetForAction(&frame().CommandAction(ID_TOOL_BARCODE));
    ASSERT_NE(button, nullptr);
    // Beside the other creation tools.
    const QList<QAction*> buttons = bar.actions();
    EXPECT_EQ(buttons.indexOf(&frame().CommandAction(ID_TOOL_BARCODE)), buttons.indexOf(&frame().CommandAction(ID_TOOL_IMAGE)) + 1);
    EXPECT_EQ(frame().CommandAction(ID_TOOL_BARCODE).text(), Text(u8"ﾊﾞｰｺｰﾄﾞオブジェクト作成"));

    QMenu& objects = OpenMenuBarMenu(frame(), Text(u8"オブジェクト(&O)"));
    ChooseItem(objects, ID_TOOL_BARCODE);
    EXPECT_EQ(CObjTool::GetCurrentToolId(), ToolId::Barcode);
    // Back to the selection tool, so that the next check proves the button's own effect and not
    // what the menu left behind.
    CObjTool::SetCurrentToolId(ToolId::Selection);
    ClickAt(frame(), *button, button->rect().center());
    EXPECT_EQ(CObjTool::GetCurrentToolId(), ToolId::Barcode);
    EXPECT_TRUE(IsChecked(frame(), ID_TOOL_BARCODE));

    ModalResponder responder;
    // Finishing the drag opens a modal dialog, so its answer must be queued before the mouse is
    // pressed.
    responder.AnswerDialog([](QDialog&) { return IDOK; });
    QWindow* window = frame().windowHandle();
    // The view's points are mapped to the window because that is where the events go; Qt then
    // passes them to the widget underneath.
    const QPoint from = form.view().mapTo(&frame(), QPoint(40, 40));
    const QPoint to = form.view().mapTo(&frame(), QPoint(240, 120));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    EXPECT_EQ(responder.DialogCount(), 1);
    ASSERT_EQ(doc().GetObjects().size(), 1u);
    const CDrawObj& barcode = *doc().GetObjects().front();
    EXPECT_EQ(barcode.m_nKind, DrawObjKind::Barcode);
    // Dragged from its top-left corner, which the creation drag moves.
    CRect dragged = barcode.m_rcPosition;
    // The drag may leave the edges in swapped order; normalizing puts left before right and top
    // before bottom, so the rectangle can be compared.
    dragged.NormalizeRect();
    EXPECT_EQ(dragged, CRect(40, 40, 240, 120));
}

TEST_F(CommandWaysIn, PrintingTheTableObjectAsShownTogglesFromTheMenuAndThePagesFollow)
{
    GiveTable(7, 2);
    CMainFrame& window = frame();
    const QString dataMenu = Text(u8"表データ(&D)");
    // Without a table object the option cannot be changed.
    QMenu& menu = OpenMenuBarMenu(window, dataMenu);
    ASSERT_NE(ItemOf(menu, ID_PRINT_BOOK_AS_DISPLAYED), nullptr);
    EXPECT_FALSE(ItemOf(menu, ID_PRINT_BOOK_AS_DISPLAYED)->isEnabled());
    menu.close();

    // The document owns the object and hands back a base pointer, which is cast to the type just
    // created.
    auto* linked = static_cast<CDrawRect*>(doc().AddObject(std::make_unique<CDrawRect>(CRect(10, 10, 100, 40), &doc())));
    linked->SetLinkColumn(2);
    auto* book = static_cast<CDrawBook*>(doc().AddObject(std::make_unique<CDrawBook>(CRect(10, 100, 300, 200), &doc())));
    // Three table rows to a page once the object is no longer printed as shown.
    book->m_nRows = 3;
    EXPECT_TRUE(IsChecked(window, ID_PRINT_BOOK_AS_DISPLAYED));
    // Printed as shown, each of the seven rows gets its own page.
    EXPECT_EQ(doc().GetPrintPageCount(), 7);
    // Adding the objects may have marked the document as changed; clearing the flag lets the later
    // check prove that the toggle itself does so.
    doc().SetModifiedFlag(false);

    ChooseItem(OpenMenuBarMenu(window, dataMenu), ID_PRINT_BOOK_AS_DISPLAYED);
    EXPECT_FALSE(doc().IsTableObjectPrintedAsShown());
    EXPECT_FALSE(IsChecked(window, ID_PRINT_BOOK_AS_DISPLAYED));
    EXPECT_TRUE(doc().IsModified());
    // Seven marked rows in groups of three.
    EXPECT_EQ(doc().GetPrintPageCount(), 3);
    // Unmarks the last row: six marked rows in groups of three fill two pages.
    doc().GetTable()->SetRowFlag(6, 0);
    EXPECT_EQ(doc().GetPrintPageCount(), 2);

    ChooseItem(OpenMenuBarMenu(window, dataMenu), ID_PRINT_BOOK_AS_DISPLAYED);
    EXPECT_TRUE(IsChecked(window, ID_PRINT_BOOK_AS_DISPLAYED));
    // One page per row again, but the unmarked row stays out, so six and not seven.
    EXPECT_EQ(doc().GetPrintPageCount(), 6);
}

// Sets the dialog's field with the label to the text.
void SetField(QDialog& dialog, const QString& label, const QString& text)
{
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        // The fields are expected in a form layout that is the first item of the dialog's own
        // layout. With any other structure the cast gives null and no field matches.
        const auto* form = qobject_cast<QFormLayout*>(dialog.layout()->itemAt(0)->layout());
        const auto* caption = form ? qobject_cast<QLabel*>(form->labelForField(edit)) : nullptr;
        // The caption must match exactly, including spaces.
        if (caption && caption->text() == label) {
            edit->setText(text);
            return;
        }
    }
    // Records a failure without stopping: the dialog goes on with the field's old value.
    ADD_FAILURE() << "no field " << label.toStdString();
}

TEST_F(CommandWaysIn, TheCellMenuMakesTextObjectsFromTheSelectedBlock)
{
    GiveTable(4, 3);
    // Cells (row 1, column 1) to (row 2, column 2) of the table, dragged over with the mouse.
    QWindow* window = frame().windowHandle();
    // Control positions run ahead of the table's by two columns and one row, so table cell (row 1,
    // column 1) is CellPoint(3, 2).
    QTest::mousePress(window, Qt::LeftButton, {}, CellPoint(3, 2));
    QTest::mouseMove(window, CellPoint(4, 3));
    QTest::mouseRelease(window, Qt::LeftButton, {}, CellPoint(4, 3));
    // The block holds first and last column, then first and last row, in control positions.
    EXPECT_EQ(tablePane().GetRecordedBlock(), (CTableView::Block{3, 4, 2, 3}));

    std::vector<QString> asked;
    ModalResponder responder;
    responder.AnswerDialog([&asked](QDialog& dialog) {
        // The defaults are read before any field is changed, so that they can be checked after the
        // dialog has closed.
        for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) asked.push_back(edit->text());
        SetField(dialog, QStringLiteral("位置 X"), QStringLiteral("10"));
        SetField(dialog, QStringLiteral("位置 Y"), QStringLiteral("30"));
        SetField(dialog, QStringLiteral("横の間隔"), QStringLiteral("5"));
        dialog.accept();
        // The dialog's own result is reported, so a dialog that did not accept the values counts
        // as cancelled.
        return dialog.result() == QDialog::Accepted ? IDOK : IDCANCEL;
    });
    // Set up before the right click, because it has to run while the context menu is open; only
    // then is there an active popup to find.
    QTimer::singleShot(0, [] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        ChooseItem(*popup, ID_TABLE_TEXT_GRID);
    });
    QTest::mouseClick(window, Qt::RightButton, {}, CellPoint(4, 3));
    QCoreApplication::processEvents();

    // Position 0, 0, then size 80 × 80, then gaps of 20 across and down. The test changes only the
    // position and the gap across.
    EXPECT_EQ(asked, (std::vector<QString>{"0", "0", "80", "80", "20", "20"}));
    ASSERT_EQ(doc().GetObjects().size(), 4u);
    // The second column starts at 10 + 80 + 5 = 95, the second row at 30 + 80 + 20 = 130. Objects
    // are expected row by row.
    const struct {
        CRect position;
        const char* text;
    } made[] = {{{10, 30, 90, 110}, "1,1"}, {{95, 30, 175, 110}, "1,2"}, {{10, 130, 90, 210}, "2,1"}, {{95, 130, 175, 210}, "2,2"}};
    for (std::size_t i = 0; i < std::size(made); ++i) {
        const CDrawObj& text = *doc().GetObjects()[i];
        EXPECT_EQ(text.m_nKind, DrawObjKind::Text) << i;
        EXPECT_EQ(text.m_rcPosition, made[i].position) << i;
        EXPECT_EQ(text.m_strText, QString::fromLatin1(made[i].text)) << i;
    }
    // The new objects are left selected in the view.
    EXPECT_EQ(form.view().m_selection.size(), 4u);
}

TEST_F(CommandWaysIn, TheFixedTextsAndTheDoubleClickModeAreInTheMenus)
{
    QString shown;
    ModalResponder responder;
    // Only the window title matters here, so the dialog is cancelled and changes nothing.
    responder.AnswerDialog([&shown](QDialog& dialog) {
        shown = dialog.windowTitle();
        return IDCANCEL;
    });
    QMenu& edit = OpenMenuBarMenu(frame(), Text(u8"編集(&E)"));
    QAction* defaults = ItemOf(edit, ID_ATTR_DEFAULTS);
    QAction* fixed = ItemOf(edit, ID_FIXED_TEXTS);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->text(), QStringLiteral("固定文字設定..."));
    // The fixed texts come directly after the defaults item.
    EXPECT_EQ(edit.actions().indexOf(fixed), edit.actions().indexOf(defaults) + 1);
    ChooseItem(edit, ID_FIXED_TEXTS);
    EXPECT_EQ(shown, QStringLiteral("固定文字"));

    const QString objects = Text(u8"オブジェクト(&O)");
    const QString mode = Text(u8"文字オブジェクトのダブルクリック");
    // The two modes sit in a submenu, whose title is passed as the last argument.
    ChooseItem(OpenMenuBarMenu(frame(), objects), ID_DBLCLICK_OPENS_PROPERTIES, mode);
    EXPECT_EQ(form.view().GetTextDblClickMode(), 1);
    EXPECT_TRUE(IsChecked(frame(), ID_DBLCLICK_OPENS_PROPERTIES));
    // The modes exclude each other: checking one must clear the other.
    EXPECT_FALSE(IsChecked(frame(), ID_DBLCLICK_EDITS_TEXT));
    ChooseItem(OpenMenuBarMenu(frame(), objects), ID_DBLCLICK_EDITS_TEXT, mode);
    // Mode 0 edits the text on a double click, mode 1 opens the properties.
    EXPECT_EQ(form.view().GetTextDblClickMode(), 0);
}

} // namespace
