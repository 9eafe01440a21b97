/*
 * Tests the second page of the table object's property sheet by running the properties command and
 * answering its modal dialog with a scripted function. Values pass from the page's controls to the
 * sheet's own column records, and from there to the object on OK or on the Apply button. Many of
 * the tests compare the object's serialized bytes before and after, so a field written by mistake
 * fails as surely as one left out.
 */
#include "dialogs/color_menu.h"
#include "dialogs/draw_book_prop_sheet.h"
#include "dialogs/draw_obj_prop_sheets.h"
#include "dialogs/filter_edits.h"
#include "foundation/units.h"
#include "objects/draw_book.h"
#include "objects/draw_rect.h"
#include "platform/archive.h"
#include "platform/cdc.h"
#include "platform/message_box.h"
#include "platform/spin_button.h"
#include "platform/standard_ids.h"
#include "platform/three_state_box.h"
#include "res/command_ids.h"
#include "tests/support/canvas.h"
#include "tests/support/modal_responder.h"
#include "tests/support/object_record.h"
#include "tests/table/table_pane_fixture.h"
#include "view/corvane_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>
#include <functional>
#include <string>

namespace {

// Where a field of a column record lies, counted from the record's start, as the record table
// lays it out: column, width, the five alignment and spacing ints, the 60-byte font, then the
// flags, number formats and colour; 128 bytes in all.
enum ColumnField : int {
    // The font part is laid out like an ANSI LOGFONT: weight 16 bytes in, at 32 + 16 = 48, and
    // face 28 bytes in, at 60, its 32 bytes ending where kAutoSize begins. One-byte fields such as
    // kFontItalic must be patched with one byte, or the flag beside them is overwritten.
    kWidth = 4, kHor = 12, kVer = 16, kLine = 20, kLineDis = 24, kCharDis = 28,
    kFontHeight = 32, kFontWeight = 48, kFontItalic = 52, kFontUnderline = 53, kFontCharSet = 55, kFontPitch = 59,
    kFontFace = 60, kAutoSize = 92, kHoriz = 96, kSame = 100, kDecimals = 104, kRounding = 108, kThousands = 112,
    kCurrency = 116, kCurrencySymbol = 120, kColor = 124,
};
constexpr int kColumnRecordSize = 128;
// The table object's own items before its columns: rows, grid, grid width and colour (4 bytes
// each), the two spacings (8 each), fit to rectangle, then the row height (8) at 36, fit rectangle
// to table and the column count.
constexpr int kRowHeight = 36, kBookItemsSize = 52;

// Lowest byte first, so 11 becomes 0b 00 00 00. Shifting the unsigned value gives negative numbers
// their two's complement bytes.
QByteArray Int32(int value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = char((unsigned(value) >> (8 * i)) & 0xFF);
    return bytes;
}

QByteArray Double(double value)
{
    QByteArray bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}

// "ＭＳ Ｐゴシック" in code page 932, with the at sign of vertical writing, padded to 32 bytes.
QByteArray VerticalGothicFace()
{
    return HexItems({"40" "826c827220826f83538356836283" "4e" "00000000000000000000000000000000"});
}

// Three shown columns A, B and C, 100 wide, on a table object 300 x 100 with fixed cells of
// 50 over table data of 4 rows and 3 columns: a layout that the sheet's Apply leaves as it is.
class BookFormatPageTest : public ::testing::Test {
protected:
    // Three columns of 100 fill the width of 300 and two rows of 50 the height of 100. The object
    // is selected last, since the properties command works on the selection.
    BookFormatPageTest() : pane(4, 3)
    {
        book = static_cast<CDrawBook*>(pane.doc.AddObject(std::make_unique<CDrawBook>(CRect(0, 0, 300, 100), &pane.doc)));
        book->m_nRows = 2;
        book->m_columns = {BookColumn(1, 100), BookColumn(2, 100), BookColumn(3, 100)};
        book->m_bFitToRect = false;
        book->m_dRowHeight = 50;
        book->m_bUnconfigured = false;
        view().Select(book, false);
    }
    CCorvaneView& view() { return *pane.doc.GetFormView(); }
    // The properties command with the sheet on page "表2"; `work` answers it, true for OK.
    void Edit(std::function<bool(CDrawBookPropSheet&, CPropBook2&)> work)
    {
        // Queued before the command, which returns only when the sheet has closed. The cast to a
        // reference throws if another kind of dialog opens.
        modal.AnswerDialog([work](QDialog& dialog) {
            auto& sheet = dynamic_cast<CDrawBookPropSheet&>(dialog);
            sheet.SetActivePage(1);
            if (!work(sheet, sheet.m_page2)) {
                dialog.reject();
                return int(IDCANCEL);
            }
            // The result is read back from the dialog, so a sheet that doesn't let itself be
            // accepted is reported as cancelled and not as OK.
            dialog.accept();
            return dialog.result() == QDialog::Accepted ? int(IDOK) : int(IDCANCEL);
        });
        view().OnObjectProperties();
    }
    // The object's stored record, in hexadecimal so that a failure shows where it differs.
    std::string Record()
    {
        // Uses the object's own Serialize, so the comparison covers everything it stores. Each
        // byte becomes two digits, which is why the patch helpers double their offsets.
        CArchive ar = CArchive::ForStoring();
        ar.m_pDocument = &pane.doc;
        book->Serialize(ar);
        return ar.Buffer().toHex().toStdString();
    }
    // `record` with a field of the column at `index` replaced.
    std::string Patched(std::string record, int index, int field, const QByteArray& bytes) const
    {
        // The columns end the record, so the place is counted back from there: of three columns,
        // index 1 starts (3 - 1) * 128 = 256 bytes before the end. The object must still have as
        // many columns as when the record was taken. The new bytes replace as many old ones, so
        // other offsets stay valid.
        const int start = int(record.size()) / 2 - (int(book->m_columns.size()) - index) * kColumnRecordSize;
        return record.replace(std::size_t(2 * (start + field)), std::size_t(2 * bytes.size()), bytes.toHex().toStdString());
    }
    std::string PatchedBook(std::string record, int item, const QByteArray& bytes) const
    {
        // The table's 52 bytes lie just before the columns. With three columns they start 3 * 128
        // + 52 = 436 bytes before the end of the record, and the row height follows 36 bytes
        // later.
        const int start = int(record.size()) / 2 - int(book->m_columns.size()) * kColumnRecordSize - kBookItemsSize;
        return record.replace(std::size_t(2 * (start + item)), std::size_t(2 * bytes.size()), bytes.toHex().toStdString());
    }
    void Undo() { pane.doc.OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr); }
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal is
    // sent by hand; without it, a handler connected to it would not run.
    static void Choose(QComboBox& combo, int index)
    {
        combo.setCurrentIndex(index);
        Q_EMIT combo.activated(index);
    }
    // In the same way, setText alone emits textChanged but not textEdited, the signal that stands
    // for typing.
    static void TypeInto(QComboBox& combo, const QString& text)
    {
        combo.lineEdit()->setText(text);
        Q_EMIT combo.lineEdit()->textEdited(text);
    }

    TablePane pane;
    CDrawBook* book = nullptr;
    ModalResponder modal;
};

// Entry 0 of the column box is the whole set, entries 1 to 3 are A, B and C. Size and decimals are
// changed on the whole set and so go to all three, the later changes to B alone. The expected
// record is the old one with just those fields patched, so any other changed byte is a failure.
TEST_F(BookFormatPageTest, OkWritesOnlyTheChangedFieldsOfTheChosenColumnsAndOneUndoTakesThemBack)
{
    book->m_columns[0].font.lfHeight = 10;
    book->m_columns[1].font.lfHeight = 12;
    book->m_columns[2].font.lfHeight = 12;
    // Shown with two decimals, and not rounded to them by an OK that leaves them alone.
    book->m_dRowHeight = 100.0 / 3;
    book->m_dColumnSpacing = 0.125;
    const std::string before = Record();
    Edit([](CDrawBookPropSheet&, CPropBook2& page) {
        EXPECT_EQ(page.m_comboColumn->currentText(), QStringLiteral("全体"));
        EXPECT_EQ(page.m_comboColumn->count(), 4);
        EXPECT_EQ(page.m_comboSize->currentText(), QString()); // 10 and 12
        EXPECT_EQ(page.m_editWidth->text(), QStringLiteral("100.00"));
        EXPECT_EQ(page.m_comboHAlign->currentIndex(), 1);
        TypeInto(*page.m_comboSize, QStringLiteral("11"));
        Choose(*page.m_comboDecimals, 2);
        // Column B alone: the pending changes reach all three columns first.
        Choose(*page.m_comboColumn, 2);
        EXPECT_EQ(page.m_comboColumn->currentText(), QStringLiteral("B"));
        EXPECT_EQ(page.m_comboSize->currentText(), QStringLiteral("11"));
        Choose(*page.m_comboHAlign, 2);
        page.m_editWidth->setText(QStringLiteral("80.5"));
        page.m_editCharSpacing->setText(QStringLiteral("7"));
        return true;
    });

    std::string expected = before;
    for (int column = 0; column < 3; ++column) {
        expected = Patched(expected, column, kFontHeight, Int32(11));
        expected = Patched(expected, column, kDecimals, Int32(2));
    }
    expected = Patched(expected, 1, kHor, Int32(2));
    expected = Patched(expected, 1, kWidth, Double(80.5));
    expected = Patched(expected, 1, kCharDis, Int32(7));
    EXPECT_EQ(Record(), expected);

    Undo();
    EXPECT_EQ(Record(), before);
}

TEST_F(BookFormatPageTest, TheFormShowsTheColumnsFormatsAfterOkAndAsTheyWereAfterUndo)
{
    // Draws the object afresh and counts pure red pixels with x below 100, the part that column A
    // covers. Blended shades are not counted, so the checks ask for more than zero and not for a
    // number.
    const auto redInColumnA = [this] {
        QImage image = WhiteCanvas(300, 100);
        {
            CDC dc(image);
            book->Draw(dc, false);
        }
        int red = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) red += PixelAt(image, x, y) == RGB(255, 0, 0);
        return red;
    };
    EXPECT_EQ(redInColumnA(), 0);
    Edit([](CDrawBookPropSheet&, CPropBook2& page) {
        Choose(*page.m_comboColumn, 1);
        page.OnColorMenuSelect(ID_COLOR_FIRST + 9);
        return true;
    });
    EXPECT_GT(redInColumnA(), 0);
    Undo();
    EXPECT_EQ(redInColumnA(), 0);
}

// Cancel drops what has not been applied, and the first run must leave neither a changed byte nor
// an undo step. In the second run the Apply button has already written to the object, so Cancel
// loses just the later underline and the applied part can still be undone.
TEST_F(BookFormatPageTest, CancelWritesNothingButKeepsWhatApplyWroteAndUndoRestoresIt)
{
    const std::string before = Record();
    Edit([](CDrawBookPropSheet&, CPropBook2& page) {
        page.m_boxItalic->click();
        page.m_radioVertical->click();
        page.m_boxFitRectToTable->click();
        return false;
    });
    EXPECT_EQ(Record(), before);
    EXPECT_TRUE(pane.doc.GetUndoGroups().empty());

    Edit([](CDrawBookPropSheet& sheet, CPropBook2& page) {
        page.m_boxItalic->click();
        page.m_radioVertical->click();
        page.m_editRowHeight->setText(QStringLiteral("40"));
        EXPECT_TRUE(sheet.ApplyButton()->isEnabled());
        sheet.ApplyButton()->click();
        EXPECT_FALSE(sheet.ApplyButton()->isEnabled());
        // After Apply, and then dropped by Cancel.
        page.m_boxUnderline->click();
        return false;
    });
    std::string expected = PatchedBook(before, kRowHeight, Double(40));
    for (int column = 0; column < 3; ++column) {
        expected = Patched(expected, column, kFontItalic, QByteArray(1, '\1'));
        // The field holds 1 for vertical writing, whatever its name suggests.
        expected = Patched(expected, column, kHoriz, Int32(1));
        // Choosing vertical also puts the at sign before the face name, so this field changes
        // although no face was chosen.
        expected = Patched(expected, column, kFontFace, VerticalGothicFace());
    }
    EXPECT_EQ(Record(), expected);
    Undo();
    EXPECT_EQ(Record(), before);
}

// A box whose columns disagree shows the partial state, which leaves each column as it is. Two
// columns are bold and the third is italic, so writing either box for all of them would change the
// record.
TEST_F(BookFormatPageTest, UndeterminedStylesAreWrittenOnlyOnceTheUserSetsThem)
{
    book->m_columns[0].font.lfWeight = 700;
    book->m_columns[1].font.lfWeight = 700;
    book->m_columns[2].font.lfItalic = 1;
    const std::string before = Record();
    Edit([](CDrawBookPropSheet& sheet, CPropBook2& page) {
        EXPECT_EQ(page.m_boxBold->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(page.m_boxItalic->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(page.m_boxUnderline->checkState(), Qt::Unchecked);
        // Two Applies on the same choice keep every column's own weight and slant.
        page.m_boxThousands->click();
        EXPECT_TRUE(sheet.ApplyNow());
        // The second click brings the thousands flag back to its first value, so the whole record
        // has to equal the old one after OK.
        page.m_boxThousands->click();
        EXPECT_TRUE(sheet.ApplyNow());
        return true;
    });
    EXPECT_EQ(Record(), before);

    Edit([](CDrawBookPropSheet&, CPropBook2& page) {
        // One click takes the box from partial to checked, and its value then goes to all columns.
        // Italic is still partial and stays different between A and C.
        page.m_boxBold->click();
        EXPECT_EQ(page.m_boxBold->checkState(), Qt::Checked);
        return true;
    });
    for (const BookColumn& column : book->m_columns) EXPECT_EQ(column.font.lfWeight, 700);
    EXPECT_EQ(book->m_columns[2].font.lfItalic, 1);
    EXPECT_EQ(book->m_columns[0].font.lfItalic, 0);
}

// Bad numbers are treated in two ways. Width and row height keep the typed text but ignore it, so
// the last good value counts; character spacing and line count are replaced at once by the top of
// their range.
TEST_F(BookFormatPageTest, NumbersOutOfRangeAreNeverWrittenAndSpacingsAreKeptWithinTheirRange)
{
    const std::string before = Record();
    Edit([](CDrawBookPropSheet&, CPropBook2& page) {
        page.m_editWidth->setText(QStringLiteral("1000"));
        EXPECT_EQ(page.m_editWidth->text(), QStringLiteral("1000")); // kept as typed
        page.m_editRowHeight->setText(QStringLiteral("999.995"));
        // Neither 1000 nor 999.995 has counted as a change, both being above the top of 999.
        EXPECT_FALSE(page.IsModified());
        page.m_editCharSpacing->setText(QStringLiteral("5000"));
        EXPECT_EQ(page.m_editCharSpacing->text(), QStringLiteral("999"));
        // Twelve digits do not fit a 32-bit int, so the limit has to hold for text that overflows
        // too.
        page.m_editLines->setText(QStringLiteral("123456789012"));
        EXPECT_EQ(page.m_editLines->text(), QStringLiteral("9999"));
        // The spins stop at their ends.
        page.m_editWidth->setText(QStringLiteral("999"));
        page.m_spinWidth->Step(1);
        EXPECT_EQ(page.m_editWidth->text(), QStringLiteral("999"));
        // The spin moves in hundredths: from 0.01 down to 0.00 and up to 0.01 again, the last good
        // width before 1000 is typed.
        page.m_editWidth->setText(QStringLiteral("0.01"));
        page.m_spinWidth->Step(-1);
        EXPECT_EQ(page.m_editWidth->text(), QStringLiteral("0.00"));
        page.m_spinWidth->Step(1);
        EXPECT_EQ(page.m_editWidth->text(), QStringLiteral("0.01"));
        page.m_editWidth->setText(QStringLiteral("1000"));
        return true;
    });
    std::string expected = before;
    for (int column = 0; column < 3; ++column) {
        // The last good width is written, not the 1000 left in the edit. The row height is not
        // patched, as no good value was typed for it.
        expected = Patched(expected, column, kWidth, Double(0.01));
        expected = Patched(expected, column, kCharDis, Int32(999));
        expected = Patched(expected, column, kLine, Int32(9999));
    }
    EXPECT_EQ(Record(), expected);
}

// A pending change belongs to the column record it was made on, not to the column's number. When
// page one removes C and adds it again, the new record must not receive the 55 and the 0 decimals
// meant for the old one.
TEST_F(BookFormatPageTest, ChangesPendingForAColumnThatPageOneRemovesNeverReachItsNewRecord)
{
    Edit([this](CDrawBookPropSheet& sheet, CPropBook2& page) {
        // Three countings meet here: the column box has the whole set at 0, so C is 3;
        // OnToggleColumn takes a list row from 0, so C is 2; FindColumn takes the column number,
        // so C is 3.
        Choose(*page.m_comboColumn, 3); // C
        page.m_editWidth->setText(QStringLiteral("55"));
        Choose(*page.m_comboDecimals, 0);
        sheet.SetActivePage(0);
        sheet.m_page1.OnToggleColumn(2); // C off
        sheet.m_page1.OnToggleColumn(2); // and a new C: half of B
        sheet.SetActivePage(1);
        EXPECT_EQ(page.m_comboColumn->count(), 4);
        // B was 100 wide and gave half of it to the new C.
        EXPECT_EQ(sheet.FindColumn(3)->width, 50);
        EXPECT_EQ(sheet.FindColumn(3)->decimals, 4);

        // All columns chosen anew on page 1: nothing pending survives either.
        Choose(*page.m_comboDecimals, 1);
        sheet.SetActivePage(0);
        sheet.m_page1.OnSelectAllColumns();
        sheet.SetActivePage(1);
        for (const BookColumn& column : sheet.m_columns) EXPECT_EQ(column.decimals, 4);

        // A removed record is not written at Apply.
        Choose(*page.m_comboColumn, 2); // B
        // Left pending on B, which page one then removes. If it went to another column, the loop
        // after the sheet would find a rounding of 2.
        Choose(*page.m_comboRounding, 2);
        sheet.SetActivePage(0);
        sheet.m_page1.OnToggleColumn(1);
        EXPECT_TRUE(sheet.ApplyNow());
        EXPECT_EQ(book->m_columns.size(), 3u); // nothing applied to the object yet
        return true;
    });
    ASSERT_EQ(book->m_columns.size(), 2u);
    for (const BookColumn& column : book->m_columns) EXPECT_EQ(column.rounding, 0);
}

// A colour command sent to the view reaches the chosen columns while page two shows. The extra
// rectangle's text colour is read at the end to see that no command was applied to it.
TEST_F(BookFormatPageTest, PaletteColoursReachPageTwoThroughTheDocumentOnlyWhileItShows)
{
    auto* text = static_cast<CDrawObj*>(pane.doc.AddObject(std::make_unique<CDrawRect>(CRect(0, 200, 50, 220), &pane.doc)));
    Edit([this](CDrawBookPropSheet& sheet, CPropBook2& page) {
        EXPECT_EQ(view().m_pBookSheet, &sheet);
        Choose(*page.m_comboColumn, 1); // A
        view().OnCmdMsg(ID_COLOR_FIRST + 9, CmdAction::Execute, nullptr);
        EXPECT_EQ(page.m_buttonColor->GetColor(), RGB(255, 0, 0));
        EXPECT_TRUE(sheet.ApplyNow());
        // On page 1 the command is the sheet's and goes nowhere.
        sheet.SetActivePage(0);
        view().OnCmdMsg(ID_COLOR_FIRST + 12, CmdAction::Execute, nullptr);
        // Coming back to the page puts the choice on the whole set again, so the custom colour
        // that follows goes to A, B and C and not to A alone.
        sheet.SetActivePage(1);
        EXPECT_EQ(page.m_buttonColor->GetColor(), kUndeterminedColumnColor); // all three: red and black
        sheet.SetCustomColor(RGB(1, 2, 3));
        EXPECT_EQ(page.m_buttonColor->GetColor(), RGB(1, 2, 3));
        return true;
    });
    EXPECT_EQ(book->m_columns[0].Color, RGB(1, 2, 3));
    EXPECT_EQ(book->m_columns[2].Color, RGB(1, 2, 3));
    EXPECT_EQ(text->m_crText, 0u);
}

// Each step relies on the state left by the one before, so the order matters. Automatic size and a
// line count of 0 exclude each other. Even spacing needs a fixed size and a single line, and takes
// over the alignment along the writing direction: the horizontal one for horizontal text, the
// vertical one for vertical text.
TEST_F(BookFormatPageTest, ControlsFollowTheValuesTheyDependOn)
{
    Edit([](CDrawBookPropSheet&, CPropBook2& page) {
        // New records: one line, automatic size, no even spacing, horizontal.
        EXPECT_FALSE(page.m_comboSize->isEnabled());
        EXPECT_FALSE(page.m_editLineSpacing->isEnabled());
        EXPECT_FALSE(page.m_boxEvenSpacing->isEnabled());
        EXPECT_FALSE(page.m_comboCurrency->isEnabled());
        EXPECT_TRUE(page.m_editWidth->isEnabled());

        page.m_editLines->setText(QStringLiteral("0"));
        EXPECT_EQ(page.m_editLines->text(), QStringLiteral("1")); // refused while the size is automatic
        page.m_boxAutoSize->click();
        EXPECT_TRUE(page.m_comboSize->isEnabled());
        EXPECT_TRUE(page.m_boxEvenSpacing->isEnabled());
        page.m_boxEvenSpacing->click();
        EXPECT_FALSE(page.m_comboHAlign->isEnabled());
        EXPECT_FALSE(page.m_editCharSpacing->isEnabled());
        page.m_radioVertical->click();
        EXPECT_TRUE(page.m_comboHAlign->isEnabled());
        EXPECT_FALSE(page.m_comboVAlign->isEnabled());
        // More than one line clears even spacing as well as disabling it, which is why Same is
        // false after OK.
        page.m_editLines->setText(QStringLiteral("3"));
        EXPECT_EQ(page.m_boxEvenSpacing->checkState(), Qt::Unchecked);
        EXPECT_FALSE(page.m_boxEvenSpacing->isEnabled());
        EXPECT_TRUE(page.m_editLineSpacing->isEnabled());
        EXPECT_TRUE(page.m_spinLineSpacing->isEnabled());
        page.m_editLines->setText(QStringLiteral("0"));
        EXPECT_FALSE(page.m_boxAutoSize->isEnabled());
        page.m_boxCurrency->click();
        EXPECT_TRUE(page.m_comboCurrency->isEnabled());

        // Ticked first to show that the two fits exclude each other: fitting to the rectangle
        // unticks this box and disables it together with width and row height.
        page.m_boxFitRectToTable->click();
        page.m_boxFitToRect->click();
        EXPECT_FALSE(page.m_boxFitRectToTable->isChecked());
        for (QWidget* control : {static_cast<QWidget*>(page.m_editWidth), static_cast<QWidget*>(page.m_editRowHeight),
                                 static_cast<QWidget*>(page.m_boxFitRectToTable), static_cast<QWidget*>(page.m_spinWidth)})
            EXPECT_FALSE(control->isEnabled());
        return true;
    });
    EXPECT_TRUE(book->m_bFitToRect);
    EXPECT_FALSE(book->m_bFitRectToTable);
    EXPECT_EQ(book->m_columns[0].Line, 0);
    EXPECT_TRUE(book->m_columns[0].Horiz);
    EXPECT_FALSE(book->m_columns[0].Same);
    EXPECT_FALSE(book->m_columns[0].AutoSize);
}

// A typed face counts only if the face list has it, and its character set and pitch come from
// there. B starts with a different set, so the box is blank for the whole set of columns although
// the names agree.
TEST_F(BookFormatPageTest, FacesComeFromTheFaceListWithTheirCharacterSetAndFollowTheDirection)
{
    book->m_columns[1].font.lfCharSet = 0;
    book->m_columns[1].font.lfPitchAndFamily = 0;
    const std::string before = Record();
    Edit([](CDrawBookPropSheet&, CPropBook2& page) {
        EXPECT_EQ(page.m_comboFace->currentText(), QString()); // character sets differ
        Choose(*page.m_comboColumn, 1);
        EXPECT_EQ(page.m_comboFace->currentText(), QStringLiteral("ＭＳ Ｐゴシック"));
        Choose(*page.m_comboColumn, 0);
        TypeInto(*page.m_comboFace, QStringLiteral("No Such Face"));
        return true;
    });
    EXPECT_EQ(Record(), before);

    Edit([](CDrawBookPropSheet&, CPropBook2& page) {
        // The name typed next has no at sign and still gets one, because the direction is vertical
        // by then.
        page.m_radioVertical->click();
        TypeInto(*page.m_comboFace, QStringLiteral("ＭＳ ゴシック"));
        return true;
    });
    for (const BookColumn& column : book->m_columns) {
        EXPECT_EQ(FaceName(column.font), QStringLiteral("@ＭＳ ゴシック"));
        EXPECT_EQ(column.font.lfCharSet, 128);
        EXPECT_EQ(column.font.lfPitchAndFamily, 0x31);
    }
    Edit([](CDrawBookPropSheet&, CPropBook2& page) {
        page.m_radioHorizontal->click();
        return true;
    });
    EXPECT_EQ(FaceName(book->m_columns[0].font), QStringLiteral("ＭＳ ゴシック"));
}

// The button opens the general sheet on top of this one, and its OK moves the object. Cancelling
// the table sheet then drops the pending rounding but keeps the move, which is left as a single
// undo step.
TEST_F(BookFormatPageTest, GeneralOpensOverTheSelectionAndItsMoveIsPartOfTheSheetsUndoStep)
{
    // With pixels as the unit, the 40 typed below moves the rectangle from 0..300 to 40..340.
    pane.doc.Settings().guides.unit = kUnitPixel;
    const std::string before = Record();
    Edit([this](CDrawBookPropSheet& sheet, CPropBook2& page) {
        QPushButton* general = nullptr;
        for (QPushButton* button : sheet.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("全般")) general = button;
        // The fatal ASSERT macros need a function returning void, and this one returns bool, so
        // the null case is left by hand on the next line.
        EXPECT_NE(general, nullptr);
        if (!general) return false;
        modal.AnswerDialog([&sheet](QDialog& dialog) {
            auto& generalSheet = dynamic_cast<CDrawObjPropSheet&>(dialog);
            EXPECT_EQ(generalSheet.windowTitle(), QStringLiteral("全般属性設定"));
            EXPECT_EQ(generalSheet.parentWidget(), &sheet);
            generalSheet.m_page.m_editX->setText(QStringLiteral("40"));
            dialog.accept();
            return int(IDOK);
        });
        general->click();
        Choose(*page.m_comboRounding, 1);
        return false;
    });
    EXPECT_EQ(book->GetNormalizedPosition(), CRect(40, 0, 340, 100));
    EXPECT_EQ(book->m_columns[0].rounding, 0); // cancelled
    ASSERT_EQ(pane.doc.GetUndoGroups().size(), 1u);
    Undo();
    EXPECT_EQ(Record(), before);
}

} // namespace
