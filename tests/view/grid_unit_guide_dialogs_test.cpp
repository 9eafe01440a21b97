/*
 * Runs the grid settings, unit and new guide dialogs through DoModal, with a test playing the
 * user. A test builds a dialog from plain values and queues its actions on the ModalResponder
 * before DoModal, which returns only once the dialog has been answered. The queued work reads and
 * edits the child widgets, then accepts. Afterwards the test checks the return code, the dialog's
 * public members and the recorded message boxes, so both the accepted values and the untouched
 * ones after a refusal are covered.
 */
#include "platform/colorref.h"
#include "platform/message_box.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "view/grid_settings_dialog.h"
#include "view/new_guide_dialog.h"
#include "view/unit_dialog.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Looks the widget up by Qt object name and type together, so renaming a control in a dialog or
// changing its class fails the tests here.
template <typename Widget>
Widget& Child(QDialog& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
}

// findChildren searches all levels below the dialog, so a text is found without knowing the
// label's object name or its layout.
QStringList LabelTexts(QDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// Lets the test work on the shown dialog, then presses OK; the run ends with what the dialog made
// of it (IDCANCEL when it stayed open).
DialogResponder PressOkAfter(std::function<void(QDialog&)> work)
{
    // The work is captured by value because the returned responder runs later, after this
    // function's parameter is gone. accept() is virtual, so the dialog's own checks run before
    // result() is read.
    return [work](QDialog& dialog) {
        work(dialog);
        dialog.accept();
        return dialog.result();
    };
}

class SmallDialogTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, but the cases of a loop share this responder,
    // so they look at the newest message box with back().
    ModalResponder modal;
};

TEST_F(SmallDialogTest, TheGridSpacingIsShownInTheUnitAndTakenBackAsPixels)
{
    // The unit is an index: 0 millimetres, 1 inches, 2 points, 3 centimetres, 4 pixels. The steps
    // are in pixels and the shown texts are those steps converted at the axis's resolution: 50
    // pixels at 200 dpi are 0.25 inch, or 6.35 mm, and 100 pixels are half an inch, or 36 points.
    // Pixels are shown unconverted.
    struct Case {
        const char* name;
        int unit;
        int dpiX;
        int dpiY;
        double stepX;
        double stepY;
        const char* shownX;
        const char* shownY;
    };
    const Case cases[] = {
        {"millimetres at 200 dpi", 0, 200, 200, 50, 50, "6.35", "6.35"},
        {"inches at 200 dpi", 1, 200, 200, 50, 50, "0.25", "0.25"},
        {"each axis at its own resolution", 0, 200, 100, 50, 50, "6.35", "12.7"},
        {"no image: 96 dpi, centimetres", 3, 96, 96, 96, 48, "2.54", "1.27"},
        {"points", 2, 200, 200, 100, 10, "36", "3.6"},
        {"pixels", 4, 200, 200, 12.5, 3, "12.5", "3"},
        {"rounded to five decimals", 0, 96, 96, 10, 2, "2.64583", "0.52917"},
        // 0.26458 mm is 0.99999 pixels: the step offered is taken back as it was, not refused.
        {"one pixel in millimetres", 0, 96, 96, 1, 1, "0.26458", "0.26458"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGridSettingsDialog grid(c.unit, c.stepX, c.stepY, RGB(50, 100, 50), c.dpiX, c.dpiY, nullptr);
        modal.AnswerDialog(PressOkAfter([&](QDialog& dialog) {
            EXPECT_EQ(Child<QLineEdit>(dialog, "spacingX").text(), QString::fromUtf8(c.shownX));
            EXPECT_EQ(Child<QLineEdit>(dialog, "spacingY").text(), QString::fromUtf8(c.shownY));
            // The unit's name stands beside both spacing fields, hence two labels with the same
            // text.
            EXPECT_EQ(LabelTexts(dialog).count(QStringList{"ﾐﾘﾒｰﾄﾙ", "ｲﾝﾁ", "ﾎﾟｲﾝﾄ", "ｾﾝﾁﾒｰﾄﾙ", "ﾋﾟｸｾﾙ"}[c.unit]), 2);
        }));
        // The checks after this compare doubles exactly, which a step recalculated from the
        // rounded text would fail: 2.64583 mm at 96 dpi gives about 9.99999 pixels, not 10.
        ASSERT_EQ(grid.DoModal(), IDOK);
        // Confirmed as shown, the step is kept exactly.
        EXPECT_EQ(grid.m_dStepX, c.stepX);
        EXPECT_EQ(grid.m_dStepY, c.stepY);
    }

    CGridSettingsDialog grid(0, 50, 50, RGB(0, 0, 0), 200, 200, nullptr);
    // The spacing in the chosen unit is already worked out by the constructor, before the dialog
    // runs.
    EXPECT_DOUBLE_EQ(grid.m_dSpacingX, 6.35);
    modal.AnswerDialog(PressOkAfter([](QDialog& dialog) {
        // Edited fields are converted back to pixels: 12.7 mm is half an inch, 100 pixels at 200
        // dpi, and 2.54 mm is a tenth, 20 pixels.
        Child<QLineEdit>(dialog, "spacingX").setText("12.7");
        Child<QLineEdit>(dialog, "spacingY").setText("2.54");
    }));
    ASSERT_EQ(grid.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(grid.m_dStepX, 100.0);
    EXPECT_DOUBLE_EQ(grid.m_dStepY, 20.0);
    EXPECT_DOUBLE_EQ(grid.m_dSpacingX, 12.7);
    EXPECT_TRUE(modal.MessageBoxes().empty());
}

TEST_F(SmallDialogTest, AGridSpacingThatIsNoNumberOutOfRangeOrBelowAPixelKeepsTheDialogOpen)
{
    struct Case {
        const char* name;
        const char* field;
        const char* entered;
        const char* message;
    };
    // At 200 dpi a pixel is 0.127 mm, so 0.001 and 0.1 are both finer than one. Zero gets that
    // same message and not the one about 0 to 9999, as the bounds themselves include 0. A comma is
    // not read as a decimal point.
    const Case cases[] = {
        {"finer than a pixel across", "spacingX", "0.001", "有効な値範囲が違います。"},
        {"finer than a pixel down", "spacingY", "0.1", "有効な値範囲が違います。"},
        {"zero", "spacingX", "0", "有効な値範囲が違います。"},
        {"no number", "spacingY", "1,5", "数値を入力してください。"},
        {"empty", "spacingX", "", "数値を入力してください。"},
        {"above the range", "spacingX", "10000", "0 から 9999 までの数値を入力してください。"},
        {"negative", "spacingY", "-2", "0 から 9999 までの数値を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGridSettingsDialog grid(0, 50, 40, RGB(0, 0, 0), 200, 200, nullptr);
        // The message box opens inside accept(), while the dialog's own answer is still running,
        // so its answer has to be queued beforehand.
        modal.AnswerMessageBox(IDOK);
        modal.AnswerDialog(PressOkAfter([&](QDialog& dialog) {
            Child<QLineEdit>(dialog, c.field).setText(QString::fromUtf8(c.entered));
            // A valid change is made alongside the bad entry, to show below that a refusal stores
            // none of the input, not even the layer.
            Child<QRadioButton>(dialog, "inFront").setChecked(true);
        }));
        EXPECT_EQ(grid.DoModal(), IDCANCEL);
        ASSERT_FALSE(modal.MessageBoxes().empty());
        EXPECT_EQ(modal.MessageBoxes().back().text, QString::fromUtf8(c.message));
        // The refused entry is left selected as a whole, so that typing replaces it. For the empty
        // entry both sides are empty.
        EXPECT_EQ(grid.findChild<QLineEdit*>(c.field)->selectedText(), QString::fromUtf8(c.entered));
        EXPECT_EQ(grid.m_dStepX, 50.0);
        EXPECT_EQ(grid.m_dStepY, 40.0);
        EXPECT_TRUE(grid.m_bBehindObjects);
    }
}

TEST_F(SmallDialogTest, TheGridColourComesFromTheColourDialogAndTheLayerFromTheRadioButtons)
{
    CGridSettingsDialog grid(4, 10, 10, RGB(50, 100, 50), 96, 96, nullptr);
    // Declared outside the responders because the inner one fills it and the check comes after
    // DoModal.
    QColor offered;
    modal.AnswerDialog(PressOkAfter([&](QDialog& dialog) {
        EXPECT_TRUE(Child<QRadioButton>(dialog, "behind").isChecked());
        Child<QRadioButton>(dialog, "inFront").setChecked(true);
        // The colour dialog is cancelled once, then answered.
        modal.AnswerDialog([](QDialog&) { return int(IDCANCEL); });
        // Answers are used in the order they were queued: the first click below meets the cancel,
        // the second this one. The casts to a reference throw if some other dialog opens.
        modal.AnswerDialog([&](QDialog& colors) {
            offered = dynamic_cast<QColorDialog&>(colors).currentColor();
            dynamic_cast<QColorDialog&>(colors).setCurrentColor(QColor(1, 2, 3));
            return int(IDOK);
        });
        // click() returns only after the colour dialog has been answered, so the colour can be
        // checked straight after it.
        Child<QPushButton>(dialog, "gridColor").click();
        EXPECT_EQ(grid.m_color, RGB(50, 100, 50));
        Child<QPushButton>(dialog, "gridColor").click();
    }));
    ASSERT_EQ(grid.DoModal(), IDOK);
    EXPECT_EQ(offered, QColor(50, 100, 50));
    EXPECT_EQ(grid.m_color, RGB(1, 2, 3));
    EXPECT_FALSE(grid.m_bBehindObjects);
}

TEST_F(SmallDialogTest, TheUnitListSelectsTheUnitOrElseTheFirstAndClosesOnADoubleClick)
{
    // The list has rows 0 to 4. Indexes outside it, such as 5 and -1, fall back to row 0, and OK
    // then returns that row, not the index given.
    const struct {
        int given;
        int selected;
    } cases[] = {{2, 2}, {4, 4}, {0, 0}, {5, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        CUnitDlg units(c.given, nullptr);
        modal.AnswerDialog(PressOkAfter([&](QDialog& dialog) {
            auto& list = Child<QListWidget>(dialog, "units");
            // A failed ASSERT leaves only this lambda, which is enough to keep the item() calls
            // below from using missing rows; OK is still pressed.
            ASSERT_EQ(list.count(), 5);
            EXPECT_EQ(list.item(2)->text(), QString::fromUtf8("ﾎﾟｲﾝﾄ"));
            EXPECT_EQ(list.currentRow(), c.selected);
            // A list widget tracks its current row and its selection separately, so both are
            // checked.
            EXPECT_TRUE(list.item(c.selected)->isSelected());
        }));
        ASSERT_EQ(units.DoModal(), IDOK);
        EXPECT_EQ(units.m_nUnit, c.selected);
    }

    CUnitDlg units(0, nullptr);
    modal.AnswerDialog([](QDialog& dialog) {
        auto& list = Child<QListWidget>(dialog, "units");
        list.setCurrentRow(3);
        // Emitting the signal does not move the current row, so the row is set first. accept() is
        // not called here: an IDOK result can only come from the dialog's handling of the double
        // click.
        Q_EMIT list.itemDoubleClicked(list.item(3));
        return dialog.result();
    });
    ASSERT_EQ(units.DoModal(), IDOK);
    EXPECT_EQ(units.m_nUnit, 3);
}

TEST_F(SmallDialogTest, TheNewGuideShowsItsMembersAndTakesTheOrientationAndPosition)
{
    // The arguments are orientation, unit index and position: horizontal, inches, 1.5.
    CNewGuideDlg guide(0, 1, 1.5, nullptr);
    modal.AnswerDialog(PressOkAfter([](QDialog& dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "position").text(), "1.5");
        EXPECT_EQ(Child<QLabel>(dialog, "unitName").text(), QString::fromUtf8("ｲﾝﾁ"));
        EXPECT_TRUE(Child<QRadioButton>(dialog, "horizontal").isChecked());
        Child<QRadioButton>(dialog, "vertical").setChecked(true);
        // 9999 is the upper bound and is still accepted; the guide below does the same for the
        // lower bound, 0.
        Child<QLineEdit>(dialog, "position").setText("9999");
    }));
    ASSERT_EQ(guide.DoModal(), IDOK);
    EXPECT_EQ(guide.m_nOrientation, 1);
    EXPECT_EQ(guide.m_dPosition, 9999.0);

    // Without an orientation neither button is checked, and none comes back.
    CNewGuideDlg unoriented(-1, 4, 0, nullptr);
    // Nothing is edited here, so OK must go through with no orientation chosen and without a
    // message.
    modal.AnswerDialog(PressOkAfter([](QDialog& dialog) {
        EXPECT_FALSE(Child<QRadioButton>(dialog, "horizontal").isChecked());
        EXPECT_FALSE(Child<QRadioButton>(dialog, "vertical").isChecked());
        EXPECT_EQ(Child<QLabel>(dialog, "unitName").text(), QString::fromUtf8("ﾋﾟｸｾﾙ"));
    }));
    ASSERT_EQ(unoriented.DoModal(), IDOK);
    EXPECT_EQ(unoriented.m_nOrientation, -1);
    EXPECT_EQ(unoriented.m_dPosition, 0.0);
    EXPECT_TRUE(modal.MessageBoxes().empty());
}

TEST_F(SmallDialogTest, ANewGuidePositionThatIsNoNumberOrOutOfRangeIsRefused)
{
    // Text that does not read as one number gets the first message. 9999.5 and -0.5 lie just
    // outside the bounds, so fractions are compared before any rounding.
    const struct {
        const char* entered;
        const char* message;
    } cases[] = {
        {"abc", "数値を入力してください。"},
        {"1.2.3", "数値を入力してください。"},
        {"9999.5", "0 から 9999 までの数値を入力してください。"},
        {"-0.5", "0 から 9999 までの数値を入力してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        CNewGuideDlg guide(0, 0, 25.4, nullptr);
        modal.AnswerMessageBox(IDOK);
        modal.AnswerDialog(PressOkAfter([&](QDialog& dialog) {
            // The orientation is changed too, so that the final check shows it was not stored when
            // the position was refused.
            Child<QRadioButton>(dialog, "vertical").setChecked(true);
            Child<QLineEdit>(dialog, "position").setText(QString::fromUtf8(c.entered));
        }));
        EXPECT_EQ(guide.DoModal(), IDCANCEL);
        ASSERT_FALSE(modal.MessageBoxes().empty());
        EXPECT_EQ(modal.MessageBoxes().back().text, QString::fromUtf8(c.message));
        EXPECT_EQ(guide.findChild<QLineEdit*>("position")->selectedText(), QString::fromUtf8(c.entered));
        EXPECT_EQ(guide.m_dPosition, 25.4);
        EXPECT_EQ(guide.m_nOrientation, 0);
    }
}

} // namespace
