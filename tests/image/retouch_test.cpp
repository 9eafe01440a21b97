/*
 * Drives the retouch and transparent-colour dialogs with synthetic mouse and key events on
 * in-memory pictures, without a user. Events go straight to the picture widget or the dialog, and
 * the tests then read the dialog's working copy, its chosen colour or, after accept(), the
 * caller's image. Pointer positions are given in screen pixels, so they carry the widget's border
 * and the current zoom. The remaining tests cover the pen cursor's size and the zoom buttons with
 * the scroll range.
 */
#include "dialogs/color_sample.h"
#include "foundation/image.h"
#include "image/bg_retouch_dialog.h"
#include "image/selected_color_group.h"
#include "image/trans_color_dialog.h"
#include "image/zoom_image_static.h"
#include "platform/dib_from_image.h"
#include "tests/support/modal_responder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr int kBorder = CZoomImageStatic::kBorder;

// The picture is stored with 3937 pixels per metre, which is 100 dpi.
std::unique_ptr<CImage> WhiteImage(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    auto image = std::make_unique<CImage>();
    const GlobalBlock dib = PackedDibFromImage(picture, 3937, 3937);
    image->SetDIB(&dib);
    return image;
}

// The event is handled before this returns, so results can be checked at once. `held` is the
// button state after the event, which is why releases pass Qt::NoButton.
void Mouse(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent event(type, point, widget.mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// The screen point over the centre of an image pixel at 100 %.
QPoint Over(QPoint pixel)
{
    return pixel + QPoint(kBorder, kBorder);
}

void Key(QWidget& widget, Qt::KeyboardModifiers modifiers, bool repeat = false)
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Delete, modifiers, QString(), repeat);
    QCoreApplication::sendEvent(&widget, &event);
}

// Member order matters: `original` is copied from `image`, and the dialog is built on `image`, so
// it must come after it and be destroyed before it.
class Retouch : public ::testing::Test {
protected:
    std::unique_ptr<CImage> image = WhiteImage(20, 20);
    GlobalBlock original = *image->GetDibHandle();
    ModalResponder modal;
    CBgRetouchDlg dialog{*image, nullptr};
};

TEST_F(Retouch, ThePenPaintsThePixelsWithinItsRadiusUnderThePointer)
{
    dialog.SetTool(CBgRetouchDlg::kPen);
    dialog.SetColor(RGB(0, 0, 0));
    Mouse(dialog.View().Picture(), QEvent::MouseButtonPress, Over({10, 5}));
    Mouse(dialog.View().Picture(), QEvent::MouseButtonRelease, Over({10, 5}), Qt::NoButton);
    dialog.accept();
    const GlobalBlock& dib = *image->GetDibHandle();
    // 20 pixels × 3 bytes is already a multiple of 4, so rows have no padding.
    const std::size_t stride = 60;
    for (int row = 0; row < 20; ++row) {
        for (int x = 0; x < 20; ++x) {
            // Stored rows run bottom-up: image row 5 is stored row 14.
            const int y = 19 - row;
            // A radius of 2.5 covers 21 pixels: an offset of (2, 1) has distance 2.24 and is
            // painted, (2, 2) has 2.83 and is not.
            const bool inside = std::hypot(x - 10, y - 5) <= 2.5;
            const std::uint8_t blue = dib[40 + row * stride + 3 * x];
            EXPECT_EQ(blue == 0, inside) << x << ", " << y;
        }
    }
    EXPECT_EQ(dib[40 + 14 * stride + 30], 0);
}

TEST_F(Retouch, DeleteFillsTheSelectionOnlyFromTheCursorBlock)
{
    dialog.SetTool(CBgRetouchDlg::kSelect);
    dialog.SetColor(RGB(255, 0, 0));
    auto select = [&] {
        Mouse(dialog.View().Picture(), QEvent::MouseButtonPress, Over({2, 2}));
        Mouse(dialog.View().Picture(), QEvent::MouseMove, Over({6, 5}));
        Mouse(dialog.View().Picture(), QEvent::MouseButtonRelease, Over({6, 5}), Qt::NoButton);
    };
    // Taken before selecting, so the comparison below also shows that dragging out a selection
    // leaves the working copy untouched.
    const QImage copyBefore = dialog.Copy();
    select();
    // Right and bottom are exclusive: 4 columns × 3 rows, hence the 12 red pixels counted below.
    EXPECT_EQ(dialog.View().Picture().m_selection, CRect(2, 2, 6, 5));
    // Neither the Delete of the numeric keypad nor an auto-repeated one may fill; the plain first
    // press afterwards does.
    Key(dialog, Qt::KeypadModifier);
    Key(dialog, Qt::NoModifier, true);
    EXPECT_EQ(dialog.Copy(), copyBefore);
    Key(dialog, Qt::NoModifier);
    int red = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (dialog.Copy().pixel(x, y) == qRgb(255, 0, 0)) {
                ++red;
                EXPECT_TRUE(x >= 2 && x < 6 && y >= 2 && y < 5) << x << ", " << y;
            }
    EXPECT_EQ(red, 12);
    EXPECT_TRUE(dialog.View().Picture().m_selection.IsRectEmpty());
    // Cancel leaves the caller's picture as it was.
    dialog.reject();
    EXPECT_EQ(*image->GetDibHandle(), original);
}

TEST_F(Retouch, TheEyedropperTakesThePictureOwnPixelAtEveryZoom)
{
    dialog.SetTool(CBgRetouchDlg::kPen);
    dialog.SetColor(RGB(10, 20, 30));
    Mouse(dialog.View().Picture(), QEvent::MouseButtonPress, Over({10, 10}));
    // The zoom changes after painting, because Over() holds at 100 % alone.
    dialog.View().SetZoom(1.5);
    dialog.SetTool(CBgRetouchDlg::kEyedropper);
    // At 3:2 the screen pixel 15 past the border lies over image pixel 10, 3 over image pixel 2.
    Mouse(dialog.View().Picture(), QEvent::MouseButtonPress, QPoint(15, 15) + QPoint(kBorder, kBorder));
    EXPECT_EQ(dialog.Color(), RGB(10, 20, 30));
    Mouse(dialog.View().Picture(), QEvent::MouseButtonPress, QPoint(3, 3) + QPoint(kBorder, kBorder));
    EXPECT_EQ(dialog.Color(), RGB(255, 255, 255));
}

TEST(RetouchPenCursor, ShowsTheArrowUntilThePenIsLargerThan7Pixels)
{
    struct Case {
        int width, numerator, denominator, side;
    };
    // The side is 2 × width × numerator / denominator: 6 at 3:2 gives 18.
    for (const Case c : {Case{2, 1, 1, 4}, Case{2, 3, 2, 6}, Case{4, 1, 1, 8}, Case{6, 3, 2, 18}, Case{8, 2, 1, 32}})
        EXPECT_EQ(CBgRetouchDlg::PenCursorSide(c.width, c.numerator, c.denominator), c.side);
    auto image = WhiteImage(20, 20);
    CBgRetouchDlg dialog(*image, nullptr);
    dialog.SetPenWidth(2);
    // Width 2 at 100 % has a side of 4, too small for a cursor of its own.
    EXPECT_FALSE(dialog.PenCursor());
    dialog.SetPenWidth(8);
    dialog.View().SetZoom(2.0);
    ASSERT_TRUE(dialog.PenCursor());
    // The side is 32 here, and the hot spot lies one past its half: 16 + 1.
    EXPECT_EQ(dialog.PenCursor()->hotSpot(), QPoint(17, 17));
}

TEST(ZoomedImage, ZoomButtonsStepThroughTheThreeRatios)
{
    // The odd width makes 3:2 end on a half pixel, 1501.5, so the scroll range checked at the end
    // shows how it is rounded.
    auto image = WhiteImage(1001, 10);
    CBgRetouchDlg dialog(*image, nullptr);
    ZoomedImageView& view = dialog.View();
    struct Step {
        QPushButton* button;
        int numerator, denominator;
        bool zoomIn, zoomOut;
    };
    EXPECT_FALSE(view.ZoomOutButton().isEnabled());
    // Two steps up and two down, so 3:2 is reached from both sides and each end disables the
    // button that would go past it.
    for (const Step s : {Step{&view.ZoomInButton(), 3, 2, true, true}, Step{&view.ZoomInButton(), 2, 1, false, true},
                         Step{&view.ZoomOutButton(), 3, 2, true, true}, Step{&view.ZoomOutButton(), 1, 1, true, false}}) {
        s.button->click();
        EXPECT_EQ(view.Picture().m_nNumerator, s.numerator);
        EXPECT_EQ(view.Picture().m_nDenominator, s.denominator);
        EXPECT_EQ(view.ZoomInButton().isEnabled(), s.zoomIn);
        EXPECT_EQ(view.ZoomOutButton().isEnabled(), s.zoomOut);
    }
    view.SetZoom(1.5);
    // Round(1001 × 1.5) = 1502 pixels and the border, less the page shown.
    EXPECT_EQ(view.HorizontalBar().maximum() + view.HorizontalBar().pageStep(), 1502 + 2 * kBorder);
}

TEST(TransColor, AClickShowsTheColourOfThePixelUnderThePointerInTheSample)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // One pixel differs from its white surroundings, so picking a neighbour by mistake would be
    // noticed.
    picture.setPixel(4, 4, qRgb(1, 2, 3));
    auto image = std::make_unique<CImage>();
    const GlobalBlock dib = PackedDibFromImage(picture, 3937, 3937);
    image->SetDIB(&dib);
    CTransColorDlg dialog(*image, nullptr);
    dialog.View().SetZoom(2.0);
    // At 2:1 screen pixels 8 and 9 past the border show image pixel 4.
    Mouse(dialog.View().Picture(), QEvent::MouseButtonPress, QPoint(9, 9) + QPoint(kBorder, kBorder));
    EXPECT_EQ(dialog.m_color, RGB(1, 2, 3));
    EXPECT_EQ(dialog.SelectedColor().Text(), QStringLiteral("1 2 3"));
    EXPECT_EQ(dialog.SelectedColor().Sample().ShownColor(), RGB(1, 2, 3));
    // On the border no pixel lies under the pointer.
    Mouse(dialog.View().Picture(), QEvent::MouseButtonPress, QPoint(1, 1));
    EXPECT_EQ(dialog.m_color, RGB(1, 2, 3));
}

} // namespace
