/*
 * Drives the print position dialog through the document's command, checks what its controls show
 * and what OK stores, and tests the neighbouring commands for the background and for resetting the
 * correction. Run queues a function as the dialog's answer and then executes the command; the
 * function works the open dialog, its return value ends it, and only afterwards does a test look
 * at the settings. Offsets have the opposite sign in the dialog, and scales are reciprocal while
 * the background is not printed, so shown and stored values differ.
 */
#include "tests/printing/print_form_fixture.h"

#include "foundation/round.h"
#include "platform/bitmap_button.h"
#include "res/scale_toggle_bitmaps.h"
#include "objects/shape_object.h"
#include "platform/cmd_ui.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "view/print_pos_dlg.h"
#include "view/print_pos_preview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PrintPositionDialog : public PrintForm {
protected:
    // Opens the dialog through the document's command; `answer` works the controls and gives the
    // button it ends with.
    void Run(const std::function<int(CPrintPosDlg&)>& answer)
    {
        ModalResponder modal;
        // The cast is to a reference, so a dialog of another type throws instead of being worked
        // by mistake.
        modal.AnswerDialog([&answer](QDialog& dialog) { return answer(dynamic_cast<CPrintPosDlg&>(dialog)); });
        doc().OnCmdMsg(ID_PRINT_POSITION, CmdAction::Execute, nullptr);
    }
    PrintCorrection& print() { return doc().Settings().print; }
};

TEST_F(PrintPositionDialog, OpensWithTheNegatedOffsetsAndStoresTheirNegation)
{
    print().horMove = 3.5;
    print().verMove = -1.5;
    Run([](CPrintPosDlg& dialog) {
        EXPECT_DOUBLE_EQ(dialog.HorizontalPosition()->value(), -3.5);
        EXPECT_DOUBLE_EQ(dialog.VerticalPosition()->value(), 1.5);
        // Only the horizontal box is changed; the vertical offset must come back as -1.5, so that
        // negating it twice loses nothing.
        dialog.HorizontalPosition()->setValue(2.0);
        return int(IDOK);
    });
    EXPECT_DOUBLE_EQ(print().horMove, -2.0);
    EXPECT_DOUBLE_EQ(print().verMove, -1.5);
    EXPECT_TRUE(doc().Settings().printCorrectionUnconfirmed);
    EXPECT_TRUE(doc().IsModified());
    double x = 0;
    double y = 0;
    doc().GetPrintOffset(x, y);
    // The document gives the offset in inches: -2.0 mm is about -0.079.
    EXPECT_DOUBLE_EQ(x, -2.0 / 25.4);
}

TEST_F(PrintPositionDialog, ScalesAreReciprocalWhileTheBackgroundIsNotPrinted)
{
    struct Case {
        bool background;
        double stored;
        double shown;
        double entered;
        double storedAfter;
    };
    // Without the background the box shows 1 / stored: 0.5 opens as 2, and an entered 4 is stored
    // as 1 / 4 = 0.25. With the background the value passes both ways unchanged.
    const Case cases[] = {
        {false, 0.5, 2.0, 4.0, 0.25},
        {true, 0.5, 0.5, 4.0, 4.0},
        {false, 0.0, 1.0, 2.0, 0.5},  // a damaged rate opens at 1
    };
    for (const Case& c : cases) {
        doc().Settings().printBackground = c.background;
        print().widthRate = c.stored;
        Run([&c](CPrintPosDlg& dialog) {
            EXPECT_DOUBLE_EQ(dialog.HorizontalScale()->value(), c.shown);
            dialog.HorizontalScale()->setValue(c.entered);
            return int(IDOK);
        });
        EXPECT_DOUBLE_EQ(print().widthRate, c.storedAfter) << c.background << " " << c.stored;
    }
}

TEST_F(PrintPositionDialog, ScaleOfNoneOrZeroKeepsThePreviousOne)
{
    print().heightRate = 1.25;
    doc().Settings().printBackground = true;
    Run([](CPrintPosDlg& dialog) {
        // Zero, nothing, letters and 12 are all refused, and the box falls back to the value it
        // had.
        for (const char* typed : {"0", "", "abc", "12"}) {
            dialog.VerticalScale()->findChild<QLineEdit*>()->setText(QString::fromLatin1(typed));
            // Setting the line edit's text does not by itself settle the value; this makes the box
            // interpret it at once, as it would on losing the focus.
            dialog.VerticalScale()->interpretText();
            EXPECT_DOUBLE_EQ(dialog.VerticalScale()->value(), 1.25) << typed;
        }
        return int(IDOK);
    });
    EXPECT_DOUBLE_EQ(print().heightRate, 1.25);
}

TEST_F(PrintPositionDialog, ControlsFollowUnitStretchAndZoom)
{
    // Exactly one inch, shown as +25.4, so the change of unit below gives 1.0 and the change back
    // loses nothing.
    print().horMove = -25.4;
    Run([](CPrintPosDlg& dialog) {
        // The offsets reach from the image lying left of the paper to the paper's far edge.
        EXPECT_DOUBLE_EQ(dialog.HorizontalPosition()->maximum(), 210.0);
        // The image is 1654 pixels at 200 dpi, 210.06 mm, which gives -210.1 when rounded outward
        // to a tenth; the paper itself is 210 mm wide.
        EXPECT_DOUBLE_EQ(dialog.HorizontalPosition()->minimum(), -210.1);
        dialog.UnitBox()->setCurrentIndex(1);
        EXPECT_DOUBLE_EQ(dialog.HorizontalPosition()->value(), 1.0);
        // 210 / 25.4 = 8.27, rounded up to a tenth.
        EXPECT_DOUBLE_EQ(dialog.HorizontalPosition()->maximum(), 8.3);
        dialog.UnitBox()->setCurrentIndex(0);
        EXPECT_DOUBLE_EQ(dialog.HorizontalPosition()->value(), 25.4);

        // Ticked before the stretch box, which then turns on mode 2, one factor for both axes.
        dialog.KeepAspectBox()->setChecked(true);
        dialog.StretchBox()->click();
        EXPECT_EQ(dialog.m_nStretch, 2);
        // A stretched picture takes its scale from the paper, so the scale boxes stay disabled
        // until stretching is off again.
        EXPECT_FALSE(dialog.HorizontalScale()->isEnabled());
        EXPECT_FALSE(dialog.VerticalScale()->isEnabled());
        dialog.StretchBox()->click();
        EXPECT_EQ(dialog.m_nStretch, 0);
        EXPECT_TRUE(dialog.HorizontalScale()->isEnabled());

        EXPECT_FALSE(dialog.ZoomOutButton()->isEnabled());
        // Eight clicks run the zoom up to its limit of 6, where the button is disabled; clicking a
        // disabled button does nothing.
        for (int i = 0; i < 8; ++i) dialog.ZoomInButton()->click();
        EXPECT_DOUBLE_EQ(dialog.m_dPreviewZoom, 6.0);
        EXPECT_FALSE(dialog.ZoomInButton()->isEnabled());
        for (int i = 0; i < 8; ++i) dialog.ZoomOutButton()->click();
        EXPECT_DOUBLE_EQ(dialog.m_dPreviewZoom, 1.0);
        return int(IDCANCEL);
    });
    EXPECT_DOUBLE_EQ(print().horMove, -25.4) << "cancel changes nothing";
    EXPECT_FALSE(doc().IsModified());
}

// The scale section opens hidden; its 12 x 12 button shows an arrow, no text, and the arrow says
// what a click does: open the section, then close it.
TEST_F(PrintPositionDialog, TheScaleButtonShowsWhetherItOpensOrClosesTheSection)
{
    Run([](CPrintPosDlg& dialog) {
        CBitmapButton& button = *dialog.ScaleToggleButton();
        EXPECT_TRUE(button.text().isEmpty());
        EXPECT_EQ(button.size(), QSize(12, 12));
        // Asks whether the section would show if the dialog did, so the answer does not depend on
        // the dialog being on the screen.
        EXPECT_FALSE(dialog.ScaleSection()->isVisibleTo(&dialog));
        const QImage open = LoadScaleToggleBitmap(IDB_SCALE_OPEN).toImage();
        const QImage close = LoadScaleToggleBitmap(IDB_SCALE_CLOSE).toImage();
        // If the two arrows were alike, the comparisons below could not tell which of them is
        // shown.
        EXPECT_NE(open, close);
        EXPECT_EQ(button.ShownBitmap().toImage(), open);
        // Sets the pressed look without a click, so the section stays closed.
        button.setDown(true);
        EXPECT_EQ(button.ShownBitmap().toImage(), LoadScaleToggleBitmap(IDB_SCALE_OPEN_PRESSED).toImage());
        EXPECT_NE(button.ShownBitmap().toImage(), open);
        button.setDown(false);

        button.click();
        EXPECT_TRUE(dialog.ScaleSection()->isVisibleTo(&dialog));
        EXPECT_EQ(button.ShownBitmap().toImage(), close);
        // Compares what is painted, not just which bitmap was chosen. Both sides go to RGB32,
        // because images of different formats do not compare equal by their colours alone.
        EXPECT_EQ(button.grab().toImage().convertToFormat(QImage::Format_RGB32), close.convertToFormat(QImage::Format_RGB32));
        button.click();
        EXPECT_FALSE(dialog.ScaleSection()->isVisibleTo(&dialog));
        return int(IDCANCEL);
    });
}

TEST_F(PrintPositionDialog, PreviewMovesTheObjectsByTheOffset)
{
    doc().AddObject(std::make_unique<CBDrawRect>(CRect(300, 300, 700, 600), &doc()));
    Run([](CPrintPosDlg& dialog) {
        PrintPosPreview preview(dialog);
        const auto frameLeft = [&preview] {
            const QImage picture = preview.Render(QSize(300, 420));
            // The paper's 11.69 inches take 400 of the 420 pixels, with 10 above. Image row 450,
            // half-way down the frame, lies 2.25 inches down: 400 / 11.69 * 2.25 = 77, so the scan
            // runs along row 87.
            const int y = 10 + Round(400.0 / 11.69 * 450 / 200);
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 100) return x;
            // Nothing dark in the row; the check that the first reading is above 0 catches this.
            return -1;
        };
        const int before = frameLeft();
        dialog.HorizontalPosition()->setValue(25.4);
        const int after = frameLeft();
        EXPECT_GT(before, 0);
        // One inch of paper at the preview's scale.
        EXPECT_NEAR(after - before, 400.0 / 11.69, 2);
        return int(IDCANCEL);
    });
}

TEST_F(PrintPositionDialog, WithoutBackgroundTheDialogDoesNotOpen)
{
    doc().SetImage(nullptr);
    // No answer is queued, since no dialog may open.
    ModalResponder modal;
    doc().OnCmdMsg(ID_PRINT_POSITION, CmdAction::Execute, nullptr);
    EXPECT_EQ(modal.DialogCount(), 0);
}

TEST_F(PrintPositionDialog, ResetPrintAdjustTakesTheMeasuredOffsetsAtFullScale)
{
    // Rates other than 1 to begin with, so that the return to full scale shows.
    print().widthRate = 1.2;
    print().heightRate = 0.8;
    doc().ResetPrintAdjust(-2.54, 2.54, 0);
    EXPECT_DOUBLE_EQ(print().horMove, -2.54);
    EXPECT_DOUBLE_EQ(print().verMove, 2.54);
    EXPECT_DOUBLE_EQ(print().widthRate, 1.0);
    EXPECT_DOUBLE_EQ(print().heightRate, 1.0);
    // Taking over measured offsets does not count as a change to the document.
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(PrintPositionDialog, PrintBackgroundToggleNeedsObjects)
{
    QAction item;
    CCmdUI ui(ID_PRINT_BACKGROUND, &item);
    doc().OnCmdMsg(ID_PRINT_BACKGROUND, CmdAction::Execute, nullptr);
    EXPECT_TRUE(doc().Settings().printBackground);
    EXPECT_TRUE(doc().IsModified());
    doc().OnCmdMsg(ID_PRINT_BACKGROUND, CmdAction::Update, &ui);
    EXPECT_TRUE(ui.IsEnabled());
    EXPECT_TRUE(item.isChecked());

    while (!doc().GetObjects().empty()) doc().RemoveObject(doc().GetObjects().front().get());
    // The item is still checked from the update before, so this one has to take the mark away as
    // well as disable the command.
    CCmdUI empty(ID_PRINT_BACKGROUND, &item);
    doc().OnCmdMsg(ID_PRINT_BACKGROUND, CmdAction::Update, &empty);
    EXPECT_FALSE(empty.IsEnabled());
    EXPECT_FALSE(item.isChecked());
    // With no objects left on the form the print command is disabled too.
    CCmdUI print(ID_FILE_PRINT);
    doc().OnCmdMsg(ID_FILE_PRINT, CmdAction::Update, &print);
    EXPECT_FALSE(print.IsEnabled());
}

} // namespace
