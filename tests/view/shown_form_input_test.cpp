// Keys, the mouse and the toolbar boxes as a person uses them on the shown main window: key
// events go to the window, so that shortcuts, the menu bar and the focus play their part.

#include "image/zoom_toolbar.h"
#include "objects/draw_rect.h"
#include "platform/cdc.h"
#include "platform/gdi_structs.h"
#include "platform/numeric_input.h"
#include "platform/spin_button.h"
#include "objects/draw_temp_texts.h"
#include "objects/obj_tool.h"
#include "res/command_ids.h"
#include "table/table.h"
#include "table/table_view.h"
#include "table/table_zoom_toolbar.h"
#include "tests/support/form_fixture.h"
#include "tests/support/qstring_printer.h"
#include "view/font_toolbar.h"
#include "view/local_combo_box.h"
#include "view/main_frame.h"
#include "view/text_edit_wnd.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets its own document in a shown main frame, with a blank 600 x 600 image, the view
// focused and the selection tool current. The helpers send keys through the native window but
// mouse events straight to the view.
class ShownForm : public ::testing::Test {
protected:
    ShownForm()
    {
        // Cleared before the frame is built, so that nothing stored by an earlier test can shape
        // it.
        ClearEnvironSettings();
        ClearSettingsSection(QStringLiteral("BarState"));
        m_frame = std::make_unique<CMainFrame>(doc);
        doc.SetImage(BlankImage({600, 600}));
        m_frame->resize(1200, 800);
        m_frame->show();
        // Qt gives a widget the keyboard focus only in the active window, so this has to come
        // before setFocus().
        QApplication::setActiveWindow(m_frame.get());
        view().setFocus();
        // The current tool is static and outlives a test, so one that left the text tool chosen
        // would otherwise change the next.
        CObjTool::SetCurrentToolId(ToolId::Selection);
    }
    ~ShownForm() override
    {
        // The body runs before the members are destroyed, so a menu or list a test left open is
        // closed while its frame still exists.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    CCorvaneView& view() { return *doc.GetFormView(); }
    CMainFrame& frame() { return *m_frame; }
    // Null until the native window exists; show() in the constructor creates it.
    QWindow* window() { return m_frame->windowHandle(); }

    // `ascii` becomes the event's text, which is what an editor inserts; the key code alone types
    // nothing.
    void Key(Qt::Key key, char ascii, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::sendKeyEvent(QTest::Click, window(), key, ascii, modifiers);
    }
    // Passes 0 for the character, so the event has no text, as with a modifier pressed by itself.
    void KeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::sendKeyEvent(QTest::Press, window(), key, 0, modifiers);
    }
    void KeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::sendKeyEvent(QTest::Release, window(), key, 0, modifiers);
    }
    // Points are in the view's client pixels. There is exactly one move between press and release,
    // so a tool gets a single chance to follow the mouse.
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&view(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&view(), to);
        QTest::mouseRelease(&view(), Qt::LeftButton, Qt::NoModifier, to);
    }
    // The document owns the new object; the reference holds until the object is taken out with
    // RemoveObject() and that result is destroyed.
    CDrawRect& AddSelectedText(const CRect& position, const QString& text)
    {
        auto* object = static_cast<CDrawRect*>(doc.AddObject(std::make_unique<CDrawRect>(position, &doc)));
        object->SetText(text, false);
        view().Select(object, false);
        return *object;
    }

    // Declared before m_frame and so destroyed after it: the frame is built on this document.
    CCorvaneDoc doc;

private:
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(ShownForm, NameTypedIntoANewTextIsStoredWhole)
{
    frame().CommandAction(ID_TOOL_TEXT).trigger();
    Drag({40, 40}, {200, 80});
    ASSERT_EQ(view().m_selection.size(), 1u);
    auto* text = static_cast<CDrawRect*>(view().m_selection.front());

    // Shift goes down first as an event of its own, without text, as on a keyboard. The N that
    // follows has to open the editor and also be its first character, or the name would come out
    // as "ame".
    KeyDown(Qt::Key_Shift);
    Key(Qt::Key_N, 'N', Qt::ShiftModifier);
    KeyUp(Qt::Key_Shift, Qt::ShiftModifier);
    ASSERT_TRUE(view().IsEditingText()) << "the capital opens the editor";
    Key(Qt::Key_A, 'a');
    Key(Qt::Key_M, 'm');
    Key(Qt::Key_E, 'e');
    EXPECT_EQ(view().GetTextEditor()->GetText(), QStringLiteral("Name"));
    // Ending the edit is what stores the editor's text in the object, so m_strText is read only
    // afterwards.
    view().EndTextEdit();
    EXPECT_EQ(text->m_strText, QStringLiteral("Name"));
}

TEST_F(ShownForm, ShiftOpensTheEditorOnlyWithAKeyThatTypesText)
{
    // An empty `typed` means that the editor must stay shut. Enter and Backspace carry a control
    // character as their text, so testing only for non-empty text would wrongly open the editor
    // for them.
    const struct {
        const char* name;
        Qt::Key key;
        char ascii;
        QString typed;
    } cases[] = {
        {"a capital", Qt::Key_N, 'N', QStringLiteral("N")},
        {"a sign typed with Shift", Qt::Key_Exclam, '!', QStringLiteral("!")},
        {"Enter", Qt::Key_Return, '\r', QString()},
        {"Backspace", Qt::Key_Backspace, '\b', QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new text in each round, so that what one case typed is not what the next one starts
        // from.
        CDrawRect& text = AddSelectedText({300, 300, 400, 340}, QStringLiteral("old"));
        view().setFocus();
        Key(c.key, c.ascii, Qt::ShiftModifier);
        ASSERT_EQ(view().IsEditingText(), !c.typed.isEmpty());
        if (view().IsEditingText()) {
            EXPECT_EQ(view().GetTextEditor()->GetText(), c.typed);
        }
        // Also called when no editor was opened; it must then leave "old" in place.
        view().EndTextEdit();
        EXPECT_EQ(text.m_strText, c.typed.isEmpty() ? QStringLiteral("old") : c.typed);
    }
}

TEST_F(ShownForm, AltWithALetterWhileEditingOpensTheMenuAndTypesNothing)
{
    CDrawRect& text = AddSelectedText({40, 40, 200, 80}, QStringLiteral("old"));
    // The first key replaces the whole text, so from here the editor holds "a" and no longer
    // "old".
    Key(Qt::Key_A, 'a');
    ASSERT_TRUE(view().IsEditingText());

    // Alt+O matches the (&O) mnemonic in the menu's title. Had the letter reached the editor as
    // well, the stored text would be "ao".
    Key(Qt::Key_O, 'o', Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), QStringLiteral("オブジェクト(&O)"));
    // Opening a menu ends the editing with what was typed.
    EXPECT_FALSE(view().IsEditingText());
    EXPECT_EQ(text.m_strText, QStringLiteral("a"));
}

// The two zoom boxes, each with the view whose zoom it sets.
struct ZoomBoxCase {
    const char* name;
    CLocalComboBox& (*box)(CMainFrame&);
    int (*zoom)(CCorvaneDoc&);
};

// The zoom is read back from the view and not from the box, so a box that merely shows the new
// entry does not pass. The form view keeps a fraction, 3/2 giving 3 * 100 / 2 = 150; the table
// view gives a percentage.
const ZoomBoxCase kZoomBoxes[] = {
    {"image toolbar", [](CMainFrame& f) -> CLocalComboBox& { return f.GetImageBar().GetComboBox(); },
     [](CCorvaneDoc& d) { return d.GetFormView()->m_nZoomNum * 100 / d.GetFormView()->m_nZoomDenom; }},
    {"table toolbar", [](CMainFrame& f) -> CLocalComboBox& { return f.GetDataBar().ZoomBox(); },
     [](CCorvaneDoc& d) { return d.GetTableView()->GetZoomPercent(); }},
};

class ShownFormWithTable : public ShownForm {
protected:
    ShownFormWithTable()
    {
        auto table = std::make_unique<CTable>();
        table->NewTable(3, 2);
        doc.SetTable(std::move(table));
        doc.UpdateFrameMode();
        // Both bars are refreshed once the table is in the document, because the tests need both
        // zoom boxes enabled.
        frame().GetImageBar().OnUpdateCmdUI();
        frame().GetDataBar().OnUpdateCmdUI();
    }

    // The list open, its row reading `item` current.
    QAbstractItemView& OpenListAt(CLocalComboBox& box, const QString& item)
    {
        box.setFocus(Qt::MouseFocusReason);
        // showPopup() is public in QComboBox and virtual, so the call through the base class still
        // runs an override.
        static_cast<QComboBox&>(box).showPopup();
        QAbstractItemView& list = *box.view();
        // For an item the box lacks, findText() gives -1 and the index is invalid, leaving no row
        // current for the caller to click.
        list.setCurrentIndex(box.model()->index(box.findText(item), 0));
        QCoreApplication::processEvents();
        return list;
    }
};

TEST_F(ShownFormWithTable, AnEntryPickedFromAZoomBoxsListIsApplied)
{
    for (const ZoomBoxCase& c : kZoomBoxes) {
        SCOPED_TRACE(c.name);
        CLocalComboBox& box = c.box(frame());
        ASSERT_TRUE(box.isEnabled());

        QAbstractItemView& byMouse = OpenListAt(box, QStringLiteral("150%"));
        // An item view takes its mouse events in the viewport, and visualRect() is in the
        // viewport's coordinates, so the two fit without conversion.
        QTest::mouseClick(byMouse.viewport(), Qt::LeftButton, Qt::NoModifier, byMouse.visualRect(byMouse.currentIndex()).center());
        EXPECT_FALSE(byMouse.isVisible());
        EXPECT_EQ(c.zoom(doc), 150) << "with the mouse";

        // The zoom is already 150 % here. The keys must therefore end on another entry, or a list
        // that ignored them would pass.
        QAbstractItemView& byKeys = OpenListAt(box, QStringLiteral("150%"));
        QTest::keyClick(&byKeys, Qt::Key_Down);
        QTest::keyClick(&byKeys, Qt::Key_Return);
        // The entry below 150 % is 100 %.
        EXPECT_EQ(c.zoom(doc), 100) << "with Down and Enter";
    }
}

TEST_F(ShownForm, NumberFieldsTakeNothingFromTheInputMethod)
{
    // The toolbars' number boxes, an edit with a spin and a dialog's number edit.
    QLineEdit spinEdit;
    // A plain QLineEdit accepts input methods; attaching the spin is what must change that. The
    // edit is declared first, so it outlives the spin.
    const CSpinButton spin(spinEdit);
    const std::unique_ptr<QLineEdit> numberEdit(NewNumberField());
    QComboBox& zoom = frame().GetImageBar().GetComboBox();
    QComboBox& size = frame().GetFontBar().GetSizeCombo();
    // `field` receives the events and `edit` holds the text to compare. Each combo box is tried
    // both itself and through its line edit, since either widget can be the one addressed.
    const struct {
        const char* name;
        QWidget* field;
        QLineEdit* edit;
    } cases[] = {
        {"zoom box", &zoom, zoom.lineEdit()}, {"zoom box's edit", zoom.lineEdit(), zoom.lineEdit()},
        {"size box", &size, size.lineEdit()}, {"size box's edit", size.lineEdit(), size.lineEdit()},
        {"spin's edit", &spinEdit, &spinEdit}, {"number edit", numberEdit.get(), numberEdit.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.edit->setText(QStringLiteral("50"));
        QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
        QApplication::sendEvent(c.field, &query);
        EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
        // The commit is sent although the field has just reported input methods as disabled: the
        // text must stay "50" even if such an event arrives.
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("１００"));
        QApplication::sendEvent(c.field, &typed);
        EXPECT_EQ(c.edit->text(), QStringLiteral("50"));
    }
}

TEST_F(ShownForm, AQuickSnappedDragMakesTheTextItCrossed)
{
    view().m_nZoomNum = view().m_nZoomDenom = 1;
    view().ApplyZoom();
    frame().CommandAction(ID_SNAP_TO_GRID).trigger();
    ASSERT_TRUE(doc.IsSnapToGrid());
    // Grid step 10. A single move that snaps on neither axis leaves the corner at the press.
    const struct {
        const char* name;
        QPoint to;
        CRect made;
    } cases[] = {
        {"across and down", {80, 74}, {10, 30, 80, 70}},
        {"across, too little down for a drag", {60, 32}, {10, 30, 60, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame().CommandAction(ID_TOOL_TEXT).trigger();
        Drag({13, 26}, c.to);
        ASSERT_EQ(view().m_selection.size(), 1u);
        EXPECT_EQ(view().m_selection.front()->GetNormalizedPosition(), c.made);
        // The selection holds plain pointers. `gone` keeps the object alive until the end of the
        // round, by which time the selection has been cleared.
        const std::unique_ptr<CDrawObj> gone = doc.RemoveObject(view().m_selection.front());
        view().m_selection.clear();
    }
}

TEST_F(ShownForm, TheFaceBoxStaysEmptyWithNoTextSelected)
{
    CLocalComboBox& face = frame().GetFontBar().GetFaceCombo();
    frame().GetFontBar().OnUpdateCmdUI();
    EXPECT_TRUE(face.currentText().isEmpty());
    // In the box and out again: leaving it applies its empty text, which names no face.
    QTest::mouseClick(face.lineEdit(), Qt::LeftButton);
    // Without the focus in the box there would be nothing to leave, and the checks below would
    // pass without testing anything.
    ASSERT_TRUE(face.HasFocus());
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 400));
    view().setFocus(Qt::MouseFocusReason);
    frame().GetFontBar().OnUpdateCmdUI();
    EXPECT_FALSE(face.HasFocus());
    EXPECT_EQ(face.currentText(), QString());
    // -1 is Qt's index for no entry chosen; the text alone would not show a row still selected.
    EXPECT_EQ(face.currentIndex(), -1);
}

// The glyphs inside a text's frame, as the form view shows them at 100 % and as a page prints them.
TEST_F(ShownForm, BoldFromTheToolbarIsDrawnAsItIsPrinted)
{
    // At zoom 1 a document unit is one pixel, so the screen and the page can be compared pixel by
    // pixel.
    view().m_nZoomNum = view().m_nZoomDenom = 1;
    view().ApplyZoom();
    // A proportional face and a fixed-pitch one, neither of which has a bold face of its own.
    for (const char16_t* face : {u"ＭＳ Ｐゴシック", u"ＭＳ 明朝"}) {
        SCOPED_TRACE(QString::fromUtf16(face).toStdString());
        CDrawRect& text = AddSelectedText({20, 20, 300, 60}, QStringLiteral("太字 Bold"));
        SetFaceName(text.m_logFont, QString::fromUtf16(face));
        // The face was changed directly in m_logFont, so the lines have to be laid out again for
        // it.
        text.LayoutText();
        // No tint behind the text: the screen shows the form's own white, as paper does.
        text.m_nDisplayTransparency = 100;
        // Two pixels in from each side of the 280 x 40 text, which keeps its frame out of the
        // comparison: 280 - 4 = 276 and 40 - 4 = 36.
        const QRect inside(22, 22, 276, 36);
        const auto printed = [&text, &inside] {
            QImage page(600, 600, QImage::Format_RGB32);
            page.fill(Qt::white);
            CDC dc(page);
            text.Draw(dc, true);
            return page.copy(inside);
        };
        const QImage regular = printed();
        frame().CommandAction(ID_FONT_BOLD).trigger();
        ASSERT_EQ(text.m_logFont.lfWeight, 700);
        const QImage bold = printed();
        // Guards the comparison below: if the command changed nothing visible, screen and page
        // could agree on the regular glyphs.
        ASSERT_NE(bold, regular);
        // Without the selection's handle marks.
        view().Select(nullptr, false);
        // QImage's comparison also looks at the format, hence the conversion to that of the
        // printed page.
        EXPECT_EQ(view().grab().toImage().convertToFormat(QImage::Format_RGB32).copy(inside), bold);
        // Taken out so that the next face, drawn at the same place, does not lie over this one.
        const std::unique_ptr<CDrawObj> gone = doc.RemoveObject(&text);
    }
}

// A zoom change lays the window out again, the table pane's grid too, whose model has rows the
// grid has not counted yet (the sanitizer sees any read past its row offsets).
TEST_F(ShownForm, TheWindowIsLaidOutAgainAfterAZoomChange)
{
    AddSelectedText({20, 20, 300, 60}, QStringLiteral("x"));
    view().m_nZoomNum = view().m_nZoomDenom = 100;
    view().ApplyZoom();
    EXPECT_FALSE(view().grab().isNull());
}

TEST_F(ShownForm, AGridDividerIsCaughtAFewPixelsOffItsLineAtAnyZoom)
{
    for (const int zoom : {100, 50}) {
        for (const int off : {-4, 0, 4}) {
            SCOPED_TRACE(testing::Message() << zoom << " % zoom, " << off << " pixels off the divider");
            view().m_nZoomNum = zoom;
            view().m_nZoomDenom = 100;
            view().ApplyZoom();
            auto* grid = static_cast<CDrawTempTexts*>(doc.AddObject(std::make_unique<CDrawTempTexts>(CRect(100, 100, 300, 200), &doc)));
            grid->m_nRows = 2;
            grid->m_nColumns = 1;
            // Dividers count from the grid's top, so 50 below 100 is document y 150. Two rows have
            // one divider between them.
            grid->m_rowDividers = {50};
            view().Select(grid, false);
            // The divider lies at document y 150; the press and the drag are in screen pixels.
            CPoint line(200, 150);
            view().DocToClient(line);
            // The offset is added after the conversion, so it stays 4 screen pixels at either
            // zoom; at 50 % that is 8 document units.
            const QPoint press(line.x, line.y + off);
            const QPoint release = press + QPoint(0, 20);
            Drag(press, release);
            EXPECT_EQ(grid->m_rcPosition, CRect(100, 100, 300, 200)) << "the grid stays";
            CPoint dropped(release);
            view().ClientToDoc(dropped);
            // The divider goes to the mouse itself and does not keep the offset of the press. At
            // 100 % with offset 4 the release is at 150 + 4 + 20 = 174, so 74 is expected and not
            // 70.
            EXPECT_EQ(grid->m_rowDividers, std::vector<DWORD>{static_cast<DWORD>(dropped.y - 100)}) << "the divider follows the mouse";
            view().m_selection.clear();
            const std::unique_ptr<CDrawObj> gone = doc.RemoveObject(grid);
        }
    }
}


} // namespace
