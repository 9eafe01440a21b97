/*
 * Drives the dialogs for default text attributes, fixed texts and field numbers by finding their
 * controls by object name, changing them, and calling accept() or sending keys. Stored settings go
 * from the "Environ" profile section through ReadAttrDefaults into a struct, which the attribute
 * dialog fills again at OK; the dialog tests compare that struct and do not look at the profile.
 * The fixed text list is handed over separately and follows its own rule about when it is written.
 * A refused entry opens a message box, so a ModalResponder with an answer must exist before
 * accept() is called.
 */
#include "dialogs/attr_default_dlg.h"
#include "dialogs/field_number_dlg.h"
#include "dialogs/fix_word_dialog.h"
#include "tests/dialogs/sheet_fixture.h"
#include "platform/gdi_constants.h"
#include "platform/profile.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "view/font_face_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The order matters: tests pick a format by its index in the date box, so 3 has to stay "MM" and 4
// "dd".
const QStringList kFormats{QStringLiteral("yyyy"), QStringLiteral("ggge"), QStringLiteral("yy"),
                           QStringLiteral("MM"),   QStringLiteral("dd"),   QStringLiteral("ddd")};

// Looks a control up by type and object name, at any depth below the dialog. A googletest ASSERT
// needs a function returning void, so a missing control is recorded as a failure under its name
// and the null pointer is still returned.
template <typename T> T* Child(QWidget& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The fixture hides the settings struct of the same name, which is why the struct is written
// ::AttrDefaults here. The dialog keeps hold of values and fixed and writes to them at OK, so both
// must be declared before it and outlive it.
class AttrDefaults : public ::testing::Test {
protected:
    AttrDefaults() { ClearEnvironSettings(); }
    // Members are initialised before a constructor's body runs, so the next test's values are read
    // before its own clearing. Clearing here keeps what this test stored out of them.
    ~AttrDefaults() override { ClearEnvironSettings(); }

    ::AttrDefaults values = ReadAttrDefaults();
    QStringList fixed{QStringLiteral("a"), QStringLiteral("b")};
    CAttrDefaultDlg dialog{values, fixed, kFormats, nullptr};
};

// Checks reading and writing separately, so a key misspelt the same way in both functions would
// still be caught: the first half writes the keys by hand, the second reads them back by hand.
TEST_F(AttrDefaults, EveryKeyIsReadAndWrittenUnderItsOwnName)
{
    const std::pair<const char*, int> ints[] = {
        {"Horiz", 1},     {"Hor", 2},      {"Ver", 0},     {"Color", 0x123456}, {"Line", 3},    {"Same", 1},
        {"Trans", 1},     {"CharDis", 4},  {"LineDis", 5}, {"Fix", 1},          {"FontSize", 9}, {"Bold", 1},
        {"Italic", 1},    {"Underline", 1}, {"AutoSize", 0}, {"Replace", 1},      {"AutoDateView", 1}};
    for (const auto& [key, value] : ints) WriteProfileInt(QStringLiteral("Environ"), QLatin1String(key), value);
    WriteProfileString(QStringLiteral("Environ"), QStringLiteral("FontName"), QStringLiteral("Face"));
    WriteProfileString(QStringLiteral("Environ"), QStringLiteral("DateFormat"), QStringLiteral("MM"));

    const ::AttrDefaults read = ReadAttrDefaults();
    // Positional, so it follows the struct's member order: the face name stands between Fix (1)
    // and FontSize (9), and the date format comes last.
    const ::AttrDefaults expected{1, 2, 0, 0x123456, 3, 1, 1, 4, 5, 1, QStringLiteral("Face"), 9, 1, 1, 1, 0, 1, 1,
                                  QStringLiteral("MM")};
    EXPECT_EQ(read, expected);

    // Without this the values stored by hand above would satisfy the checks below even if
    // WriteAttrDefaults wrote nothing.
    ClearEnvironSettings();
    WriteAttrDefaults(expected, ::AttrDefaults{});
    for (const auto& [key, value] : ints)
        EXPECT_EQ(GetProfileInt(QStringLiteral("Environ"), QLatin1String(key), -1), value) << key;
    EXPECT_EQ(ReadAttrDefaults(), expected);
}

TEST_F(AttrDefaults, WithNothingStoredTheDialogShowsTheBuiltInDefaultsAndOkKeepsThem)
{
    EXPECT_TRUE(Child<QRadioButton>(dialog, "horizontal")->isChecked());
    EXPECT_EQ(Child<QComboBox>(dialog, "horzAlign")->currentText(), QStringLiteral("中央"));
    EXPECT_EQ(Child<QComboBox>(dialog, "vertAlign")->currentText(), QStringLiteral("中央"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "lineCount")->text(), QStringLiteral("1"));
    EXPECT_TRUE(Child<QCheckBox>(dialog, "autoSize")->isChecked());
    EXPECT_EQ(Child<QComboBox>(dialog, "face")->currentText(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(Child<QComboBox>(dialog, "size")->currentText(), QStringLiteral("20"));
    // Only the label and the closing parenthesis are compared; the text between them is left open.
    EXPECT_TRUE(Child<QComboBox>(dialog, "dateFormat")->itemText(0).startsWith(QStringLiteral("年のみ(")));
    EXPECT_TRUE(Child<QComboBox>(dialog, "dateFormat")->itemText(0).endsWith(u')'));

    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // An untouched dialog must give back exactly what it was given, so no control may round or
    // replace a default on its way through.
    EXPECT_EQ(values, ::AttrDefaults{});
}

// The face box lists the font toolbar's faces and shows a stored face by its Japanese entry; OK
// stores the face itself, not the text that names its script.
TEST_F(AttrDefaults, TheFaceBoxOffersTheToolbarsFacesByTheirJapaneseEntry)
{
    const std::vector<FontFaceEntry>& catalogue = FontFaceCatalogue();
    const QComboBox* face = Child<QComboBox>(dialog, "face");
    ASSERT_EQ(face->count(), static_cast<int>(catalogue.size()));
    for (int i = 0; i < face->count(); ++i) EXPECT_EQ(face->itemText(i), catalogue[i].text);

    // Looks for a Japanese entry whose shown text differs from its face name. With equal texts the
    // test could not tell whether the face or the text was stored. Whether there is one depends on
    // the installed fonts, hence the skip.
    const auto twice = std::find_if(catalogue.begin(), catalogue.end(), [](const FontFaceEntry& entry) {
        return entry.charSet == SHIFTJIS_CHARSET && entry.text != entry.face;
    });
    if (twice == catalogue.end()) GTEST_SKIP() << "no installed face covers Latin and Japanese";
    values.fontName = twice->face;
    // The fixture's dialog was built before fontName was changed, so a second one is needed to
    // show the stored face.
    CAttrDefaultDlg shown(values, fixed, kFormats, nullptr);
    EXPECT_EQ(Child<QComboBox>(shown, "face")->currentText(), twice->text);
    shown.SetFontSize(48);
    shown.accept();
    EXPECT_EQ(values.fontName, twice->face);
    EXPECT_EQ(values.fontSize, 48);
}

TEST_F(AttrDefaults, OkWritesWhatTheControlsShow)
{
    Child<QRadioButton>(dialog, "vertical")->click();
    Child<QComboBox>(dialog, "horzAlign")->setCurrentIndex(2);
    Child<QCheckBox>(dialog, "autoSize")->click();
    Child<QComboBox>(dialog, "size")->setCurrentText(QStringLiteral("36"));
    Child<QLineEdit>(dialog, "lineSpacing")->setText(QStringLiteral("7"));
    Child<QCheckBox>(dialog, "bold")->click();
    dialog.OnColorMenuSelect(32877 + 1);
    // Copied between the menu choice and OK. It must still be 0, which shows that the choice stays
    // in the dialog until accept().
    const COLORREF chosen = values.color;
    // Replaces the colour picked from the menu; the last choice before OK is the one written.
    dialog.SetCustomColor(0x00FF00);
    Child<QComboBox>(dialog, "dateFormat")->setCurrentIndex(3);
    dialog.accept();

    ::AttrDefaults expected;
    expected.horiz = 1;
    expected.hor = 2;
    expected.autoSize = 0;
    expected.fontSize = 36;
    expected.lineDis = 7;
    expected.bold = 1;
    expected.color = 0x00FF00;
    expected.dateFormat = QStringLiteral("MM");
    EXPECT_EQ(values, expected);
    EXPECT_EQ(chosen, 0u) << "nothing is written before OK";
}

// A plain TEST with a suite name of its own, because googletest does not allow TEST and TEST_F in
// one suite. The stored format is not in kFormats, so the box falls back to entry 0, yet OK must
// not turn that display into "yyyy". Only a changed selection overwrites it: index 4 gives "dd".
TEST(AttrDefaultDate, AnUnknownStoredFormatStaysUnlessAnotherIsChosen)
{
    ::AttrDefaults values;
    values.dateFormat = QStringLiteral("yyyy/MM/dd");
    QStringList fixed;
    {
        CAttrDefaultDlg dialog(values, fixed, kFormats, nullptr);
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("dateFormat"))->currentIndex(), 0);
        dialog.accept();
    }
    EXPECT_EQ(values.dateFormat, QStringLiteral("yyyy/MM/dd"));

    CAttrDefaultDlg dialog(values, fixed, kFormats, nullptr);
    dialog.findChild<QComboBox*>(QStringLiteral("dateFormat"))->setCurrentIndex(4);
    dialog.accept();
    EXPECT_EQ(values.dateFormat, QStringLiteral("dd"));
}

// Each case spoils one field, expects exactly one message and an unchanged struct, then puts the
// old text back so that the next case can fail only through its own field.
TEST_F(AttrDefaults, BadNumbersKeepTheDialogOpenAndWriteNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"charSpacing", "10000"}, {"lineSpacing", ""}, {"lineCount", "10000"}, {"size", ""}, {"size", "0"}};
    for (const auto& [name, text] : cases) {
        // The size box is an editable combo box, so the bad text goes into its inner line edit.
        QLineEdit* edit = std::string_view(name) == "size" ? Child<QComboBox>(dialog, name)->lineEdit()
                                                          : Child<QLineEdit>(dialog, name);
        const QString before = edit->text();
        edit->setText(QLatin1String(text));
        ModalResponder responder;
        responder.AnswerMessageBox(IDOK);
        // Set anew each time, so the check below speaks for this accept() alone.
        dialog.setResult(QDialog::Rejected);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << name;
        ASSERT_EQ(responder.MessageBoxes().size(), 1u) << name;
        EXPECT_EQ(values, ::AttrDefaults{}) << name;
        edit->setText(before);
    }
}

// Walks through the dependencies in one dialog, so each step starts from the state the last one
// left.
TEST_F(AttrDefaults, TheLineCountRulesTheOtherControls)
{
    QLineEdit* line = Child<QLineEdit>(dialog, "lineCount");
    line->setText(QStringLiteral("3"));
    // Automatic size is on by default, so 0 is turned down and the edit returns to the last good
    // count, 3.
    line->setText(QStringLiteral("0"));
    EXPECT_EQ(line->text(), QStringLiteral("3")) << "automatic size needs lines";
    EXPECT_TRUE(Child<QLineEdit>(dialog, "lineSpacing")->isEnabledTo(&dialog) == false);

    Child<QCheckBox>(dialog, "autoSize")->click();
    line->setText(QStringLiteral("1"));
    // Even spacing works on a single line: it takes over character spacing and horizontal
    // alignment but leaves vertical alignment free. Going to 2 lines therefore unchecks it below.
    Child<QCheckBox>(dialog, "evenSpacing")->click();
    EXPECT_FALSE(Child<QLineEdit>(dialog, "charSpacing")->isEnabledTo(&dialog));
    EXPECT_FALSE(Child<QComboBox>(dialog, "horzAlign")->isEnabledTo(&dialog));
    EXPECT_TRUE(Child<QComboBox>(dialog, "vertAlign")->isEnabledTo(&dialog));
    line->setText(QStringLiteral("2"));
    EXPECT_FALSE(Child<QCheckBox>(dialog, "evenSpacing")->isChecked());

    // An automatic date forces the count from 2 back to 1 and locks it, and swaps the fixed texts
    // for the date formats.
    Child<QCheckBox>(dialog, "autoDate")->click();
    EXPECT_EQ(line->text(), QStringLiteral("1"));
    EXPECT_FALSE(line->isEnabledTo(&dialog));
    EXPECT_FALSE(Child<QListWidget>(dialog, "fixedTexts")->isEnabledTo(&dialog));
    EXPECT_TRUE(Child<QComboBox>(dialog, "dateFormat")->isEnabledTo(&dialog));
}

// Fixed texts are handed over at OK before a refused number stops it, unlike the attributes, which
// are written only if every number passes.
TEST_F(AttrDefaults, FixedTextsReachTheDocumentAtOkEvenWhenANumberIsRefused)
{
    QLineEdit* entry = Child<QLineEdit>(dialog, "fixedEntry");
    // The expected result fits a list of at most five without repeats: from a, b the loop adds c,
    // ignores the second a, adds d and e, and f pushes out a. Deleting the first row then takes b,
    // leaving c, d, e, f.
    for (const char* text : {"c", "a", "d", "e", "f"}) {
        entry->setText(QLatin1String(text));
        dialog.OnAddFixedText();
    }
    auto* list = Child<QListWidget>(dialog, "fixedTexts");
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(fixed, (QStringList{QStringLiteral("a"), QStringLiteral("b")})) << "nothing before OK";

    Child<QLineEdit>(dialog, "charSpacing")->setText(QStringLiteral("10000"));
    ModalResponder responder;
    responder.AnswerMessageBox(IDOK);
    dialog.accept();
    EXPECT_EQ(fixed, (QStringList{QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")}));
}

// This dialog changes the caller's list at once, with no OK in between. The second entry, x, is a
// repeat: it is not added, but the edit is emptied all the same.
TEST(FixWordDialog, EnterAddsAndDeleteRemovesWithoutClosing)
{
    QStringList texts{QStringLiteral("x")};
    CFixWordDialog dialog(texts, nullptr);
    dialog.show();
    auto* entry = dialog.findChild<QLineEdit*>(QStringLiteral("entry"));
    entry->setText(QStringLiteral("y"));
    QTest::keyClick(entry, Qt::Key_Return);
    entry->setText(QStringLiteral("x"));
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    // Rejected is also the result of a dialog that was never closed; had Return reached a default
    // OK button, it would be Accepted.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(entry->text().isEmpty());

    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("texts"));
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(texts, QStringList{QStringLiteral("y")});
    EXPECT_EQ(list->count(), 1);
}

class FieldNumber : public SheetTest {};

// A number held by another object and one out of range are refused with different messages, and
// m_nNewNumber keeps 4 through all refusals.
TEST_F(FieldNumber, ANumberInUseOrOutOfRangeKeepsTheDialogOpen)
{
    CDrawRect* edited = AddText({0, 0, 10, 10}, QStringLiteral("a"));
    CDrawRect* other = AddText({20, 0, 30, 10}, QStringLiteral("b"));
    edited->m_nNumber = 4;
    other->m_nNumber = 7;
    CFieldNumberDlg dialog(*edited, nullptr);
    dialog.SetNumbers(4, 4);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("newNumber"));

    // The flag tells whether the message must speak of a number in use: 7 belongs to the other
    // object, while 0, 10000 and an empty text are no usable numbers at all.
    const std::pair<const char*, bool> refused[] = {{"7", true}, {"0", false}, {"10000", false}, {"", false}};
    for (const auto& [text, inUse] : refused) {
        ModalResponder responder;
        responder.AnswerMessageBox(IDOK);
        edit->setText(QLatin1String(text));
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << text;
        ASSERT_EQ(responder.MessageBoxes().size(), 1u) << text;
        EXPECT_EQ(responder.MessageBoxes().front().text.contains(QStringLiteral("既に使用")), inUse) << text;
        EXPECT_EQ(dialog.m_nNewNumber, 4) << text;
    }
    edit->setText(QStringLiteral("4"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "its own number is no clash";
    edit->setText(QStringLiteral("8"));
    dialog.accept();
    EXPECT_EQ(dialog.m_nNewNumber, 8);
}

} // namespace
