/*
 * Tests the skew correction at three levels: the layout and angle text functions, the dialog with
 * its guide line and angle field, and the document commands that apply and reset a correction.
 * TiltedLine draws a line of known tilt and MeasuredTilt reads a tilt back from the pixels, so the
 * commands are judged by the picture they leave. Dialog tests use a canvas 700 wide, whose picture
 * square runs from 100 to 600 with its centre at 350. The command tests queue the dialog's answer
 * first, because the command opens the dialog while it executes.
 */
#include "app/corvane_doc.h"
#include "foundation/image.h"
#include "foundation/packed_dib.h"
#include "image/skew_correct_dialog.h"
#include "image/skew_geometry.h"
#include "platform/cmd_ui.h"
#include "platform/dib_from_image.h"
#include "platform/message_box.h"
#include "res/command_ids.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>

namespace {

constexpr int kWidth = 700;
constexpr double kPi = 3.14159265358979323846;

// A white picture crossed through its centre by a black line 5 pixels thick, tilted
// counter-clockwise by `degrees` as shown, each pixel set by its distance from the line.
std::unique_ptr<CImage> TiltedLine(int width, int height, double degrees)
{
    QImage picture(width, height, QImage::Format_RGB32);
    const double radians = degrees * kPi / 180;
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance from the line through the centre with direction (cos, -sin).
            const double distance = std::abs((x + 0.5 - cx) * std::sin(radians) + (y + 0.5 - cy) * std::cos(radians));
            // A hard threshold at half the thickness keeps the source pure black and white.
            picture.setPixel(x, y, distance < 2.5 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    auto image = std::make_unique<CImage>();
    // 11811 pixels per metre is 300 dpi.
    const GlobalBlock dib = PackedDibFromImage(picture, 11811, 11811);
    image->SetDIB(&dib);
    return image;
}

// The tilt of the darkest line as shown, in degrees, counter-clockwise positive: from the mean
// row of its dark pixels in two columns.
double MeasuredTilt(const CImage& image)
{
    const QImage picture = DibOfBlock(*image.GetDibHandle())->ToImage();
    auto meanRow = [&](int x) {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            if (qGray(picture.pixel(x, y)) < 128) {
                sum += y;
                ++count;
            }
        }
        // -1 marks a column without dark pixels and avoids dividing by zero.
        return count ? sum / count : -1.0;
    };
    const int left = picture.width() / 5;
    const int right = picture.width() * 4 / 5;
    // Rows count downwards, so a line rising to the right has the larger mean row on the left and
    // gives a positive angle. At 1000 pixels wide the columns are 200 and 800, and 3.5° puts about
    // 36.7 rows between them.
    return std::atan((meanRow(left) - meanRow(right)) / (right - left)) * 180 / kPi;
}

void Mouse(QWidget& widget, QEvent::Type type, QPoint point)
{
    QMouseEvent event(type, point, widget.mapToGlobal(point), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void Drag(QWidget& widget, QPoint from, QPoint to)
{
    Mouse(widget, QEvent::MouseButtonPress, from);
    Mouse(widget, QEvent::MouseMove, to);
    Mouse(widget, QEvent::MouseButtonRelease, to);
}

TEST(SkewGeometry, ThePictureLiesInTheSquareByZoomAndSize)
{
    struct Case {
        CSize image;
        int divisor;
        CRect picture;
        int scrollBars;
    };
    // Divisor 0 scales the picture to fit the square, and other divisors show it at 1 / divisor.
    // Half sizes round to nearest around 350: 1000 × 1400 fitted is 357.1 wide, half of it 179, so
    // 171 to 529. In scrollBars 1 is horizontal, 2 vertical and 3 both, and each bar takes 15
    // pixels. At divisor 2 the width of 500 would just fit, but the vertical bar leaves 485, so
    // the horizontal one appears too.
    const Case cases[] = {
        {{1000, 1400}, 0, {171, 100, 529, 600}, 0},
        {{2000, 10}, 0, {100, 349, 600, 351}, 0},
        // Under a hundredth of the square: scaled to it, no division by zero.
        {{4, 4}, 0, {100, 100, 600, 600}, 0},
        {{2, 4}, 0, {225, 100, 475, 600}, 0},
        {{3, 200}, 0, {346, 100, 354, 600}, 0},
        {{200, 100}, 1, {250, 300, 450, 400}, 0},
        {{1000, 300}, 1, {100, 192, 600, 492}, 1},
        {{300, 1000}, 1, {192, 100, 492, 600}, 2},
        {{1000, 1400}, 1, {100, 100, 585, 585}, 3},
        {{1000, 1400}, 2, {100, 100, 585, 585}, 3},
        {{1000, 1400}, 4, {225, 175, 475, 525}, 0},
    };
    for (const Case& c : cases) {
        const skew::PictureLayout layout = skew::LayoutPicture(kWidth, c.image, c.divisor);
        EXPECT_EQ(layout.picture, c.picture) << c.image.cx << " x " << c.image.cy << " / " << c.divisor;
        EXPECT_EQ(layout.scrollBars, c.scrollBars) << c.image.cx << " x " << c.image.cy << " / " << c.divisor;
    }
}

TEST(SkewGeometry, AnglesAreShownInTenths)
{
    struct Case {
        int tenths;
        const char* text;
    };
    // -7 guards the sign: the whole part -7 / 10 is 0 and cannot carry it.
    for (const Case c : {Case{-123, "-12.3"}, Case{5, "0.5"}, Case{450, "45.0"}, Case{0, "0.0"}, Case{-7, "-0.7"}})
        EXPECT_EQ(skew::TenthsText(c.tenths), QString::fromLatin1(c.text));
    // A guide measured at 12.35° shows 12.3: measured angles are truncated.
    EXPECT_EQ(skew::TruncatedTenths(12.35), 123);
    EXPECT_EQ(skew::TruncatedTenths(-12.35), -123);
}

// The dialog is built on `image`, so `image` is declared first and outlives it.
class SkewDialog : public ::testing::Test {
protected:
    std::unique_ptr<CImage> image = TiltedLine(1000, 1400, 3.5);
    ModalResponder modal;
    CSkewCorrectDlg dialog{*image, 0, nullptr, kWidth};
};

TEST_F(SkewDialog, DraggingAHandleOntoTheLineMeasuresItsTilt)
{
    EXPECT_EQ(dialog.PictureRect(), CRect(171, 100, 529, 600));
    EXPECT_EQ(dialog.GuideStart(), QPoint(100, 350));
    EXPECT_EQ(dialog.AngleField().text(), QStringLiteral("0.0"));
    // The handle is grabbed 5 pixels left of the guide's end. Moving it 15 rows down over the half
    // width of 250 gives atan(15 / 250) = 3.43°, truncated to 3.4.
    Drag(dialog.Canvas(), QPoint(95, 350), QPoint(95, 365));
    EXPECT_EQ(dialog.AngleTenths(), 34);
    EXPECT_EQ(dialog.AngleField().text(), QStringLiteral("3.4"));
    // The guide passes through the centre; the shown text puts it onto its tenths.
    EXPECT_EQ(dialog.GuideStart().y() + dialog.GuideEnd().y(), 700);

    // Dragged to the edge of the square: 44.9, never 45; beyond it the guide stays.
    Drag(dialog.Canvas(), dialog.GuideStart() - QPoint(5, 0), QPoint(95, 600));
    EXPECT_EQ(dialog.AngleField().text(), QStringLiteral("44.9"));
    Drag(dialog.Canvas(), dialog.GuideStart() - QPoint(5, 0), QPoint(95, 601));
    EXPECT_EQ(dialog.AngleField().text(), QStringLiteral("44.9"));
}

TEST_F(SkewDialog, TypedAnglesAreRoundedAndLimitedTo45Degrees)
{
    dialog.AngleField().setText(QStringLiteral("12.35"));
    // Typed angles round, unlike measured ones: 12.35 becomes 124 tenths here, while
    // TruncatedTenths gives 123.
    EXPECT_EQ(dialog.AngleTenths(), 124);
    // The guide follows: tan(12.4°) × 500 / 2, truncated.
    EXPECT_EQ(dialog.GuideStart().y(), 350 + 54);
    // The answer has to be queued before the text is set, since the message box opens during
    // setText().
    modal.AnswerMessageBox(IDOK);
    dialog.AngleField().setText(QStringLiteral("-45.5"));
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("-45.0度から45.0度までの角を入力してくたさい。"));
    // A refused angle puts back the text typed before, not its rounded form 12.4.
    EXPECT_EQ(dialog.AngleField().text(), QStringLiteral("12.35"));
    EXPECT_EQ(dialog.AngleTenths(), 124);
}

TEST_F(SkewDialog, TheSpinStopsAt45DegreesAndTheOrientationKeepsTheAngle)
{
    // 450 steps of a tenth reach the limit; the other 10 must have no effect.
    for (int i = 0; i < 460; ++i) dialog.StepSpin(1);
    EXPECT_EQ(dialog.AngleField().text(), QStringLiteral("45.0"));
    EXPECT_EQ(dialog.GuideStart().y(), 350 + 250);
    dialog.AngleField().setText(QStringLiteral("10"));
    dialog.SetOrientation(false);
    EXPECT_EQ(dialog.GuideStart().y(), 100);
    // One tenth of tolerance covers a guide end held in whole pixels: tan(10°) × 250 = 44.08, and
    // 44 pixels measure as 9.98°, truncated to 9.9.
    EXPECT_NEAR(dialog.AngleTenths(), 100, 1);
}

TEST_F(SkewDialog, ThePreviewShowsThePictureStraightenedAndLeavesTheImageAlone)
{
    const GlobalBlock before = *image->GetDibHandle();
    dialog.AngleField().setText(QStringLiteral("3.5"));
    const QImage shown = dialog.ShownPicture();
    // The same size as the fitted picture rectangle, 529 - 171 by 600 - 100.
    ASSERT_EQ(shown.size(), QSize(358, 500));
    auto meanRow = [&](int x) {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            if (qGray(shown.pixel(x, y)) < 160) sum += y, ++count;
        return sum / std::max(count, 1);
    };
    // Unstraightened, the line would differ by about 14.7 rows over these 240 columns.
    EXPECT_NEAR(meanRow(60), meanRow(300), 1.0);
    EXPECT_EQ(*image->GetDibHandle(), before);
}

class SkewCommand : public ::testing::Test {
protected:
    void Correct(const QString& angle)
    {
        // The responder runs later, inside OnCmdMsg, so it holds its own copy of the angle. The
        // reference cast throws if some other dialog opens.
        modal.AnswerDialog([angle](QDialog& dialog) {
            auto& skew = dynamic_cast<CSkewCorrectDlg&>(dialog);
            skew.AngleField().setText(angle);
            skew.accept();
            return int(IDOK);
        });
        doc.OnCmdMsg(ID_SKEW_CORRECT, CmdAction::Execute, nullptr);
    }
    // Asks the document through the command's update path, as a menu item would, instead of
    // reading its state directly.
    bool ResetEnabled()
    {
        QAction action;
        CCmdUI ui(ID_RESET_SKEW, &action);
        doc.OnCmdMsg(ID_RESET_SKEW, CmdAction::Update, &ui);
        return ui.IsEnabled();
    }

    // `doc` refers into `form`, so `form` must be declared first.
    FormFixture form;
    CCorvaneDoc& doc = form.doc;
    ModalResponder modal;
};

TEST_F(SkewCommand, TheMeasuredAngleLeavesTheLineLevel)
{
    doc.SetImage(TiltedLine(1000, 1400, 3.5));
    ASSERT_NEAR(MeasuredTilt(*doc.GetImage()), 3.5, 0.1);
    Correct(QStringLiteral("3.5"));
    // The document keeps the angle with the opposite sign to the one typed.
    EXPECT_DOUBLE_EQ(doc.GetSkewAngle(), -3.5);
    EXPECT_NEAR(MeasuredTilt(*doc.GetImage()), 0.0, 0.1);
    EXPECT_TRUE(doc.GetImage()->IsModified());
}

TEST_F(SkewCommand, CorrectionsAddUpFromTheBackupAndResetRestoresIt)
{
    doc.SetImage(TiltedLine(300, 200, 1.0));
    const GlobalBlock original = *doc.GetImage()->GetDibHandle();
    EXPECT_FALSE(ResetEnabled());
    // A first correction of 0 changes nothing but keeps the backup.
    Correct(QStringLiteral("0"));
    EXPECT_EQ(*doc.GetImage()->GetDibHandle(), original);
    EXPECT_TRUE(ResetEnabled());

    // The angles are summed, 0 + 2.0 - 0.5 = 1.5, and the backup is rotated once by the sum.
    // Rotating the already rotated picture again would resample it twice and fail the byte
    // comparison with `once`.
    Correct(QStringLiteral("2.0"));
    Correct(QStringLiteral("-0.5"));
    EXPECT_DOUBLE_EQ(doc.GetSkewAngle(), -1.5);
    CImage once;
    once.SetDIB(&original);
    ASSERT_TRUE(once.RotateAngle(1.5f));
    EXPECT_EQ(*doc.GetImage()->GetDibHandle(), *once.GetDibHandle());

    doc.OnCmdMsg(ID_RESET_SKEW, CmdAction::Execute, nullptr);
    EXPECT_EQ(*doc.GetImage()->GetDibHandle(), original);
    EXPECT_EQ(doc.GetSkewAngle(), 0.0);
    // Reset also gives up the backup, so it cannot be run twice in a row.
    EXPECT_FALSE(ResetEnabled());
}

TEST_F(SkewCommand, CancelChangesNothing)
{
    const GlobalBlock original = *doc.GetImage()->GetDibHandle();
    modal.AnswerDialog([](QDialog&) { return int(IDCANCEL); });
    doc.OnCmdMsg(ID_SKEW_CORRECT, CmdAction::Execute, nullptr);
    EXPECT_EQ(*doc.GetImage()->GetDibHandle(), original);
    // Unlike an accepted correction of 0, a cancelled one keeps no backup.
    EXPECT_FALSE(ResetEnabled());
}

} // namespace
