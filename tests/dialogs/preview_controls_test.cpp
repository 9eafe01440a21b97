/*
 * Checks preview controls by the points they compute and the pixels they paint. Shape outlines are
 * requested directly for a fixed working rectangle, while the Paint helpers draw a preview into a
 * 200 by 200 image whose single pixels are then probed. Settings are plain fields written before a
 * paint, so one preview can be changed and painted again. The last test reads the colour sample
 * and the bitmap control through their own functions.
 */
#include "dialogs/bitmap_static.h"
#include "dialogs/color_menu.h"
#include "dialogs/color_sample.h"
#include "dialogs/image_preview.h"
#include "dialogs/shape_preview.h"
#include "objects/image_mask.h"
#include "objects/shape_object.h"
#include "platform/cdc.h"
#include "platform/dib_from_image.h"
#include "platform/gdi_constants.h"

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

namespace {

// The 200 by 200 area less 10 on each side: 180 wide and high, centred on 100, 100.
const CRect kWork(10, 10, 190, 190);

std::vector<CPoint> PreviewOutline(int shapeType, int starPoints = 5)
{
    CShapePreview preview;
    preview.m_nShapeType = shapeType;
    preview.m_nStarNum = starPoints;
    return preview.Outline(kWork);
}

QImage Paint(CShapePreview& preview)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(image);
    preview.Draw(dc, CRect(0, 0, 200, 200));
    return image;
}

TEST(ShapePreview, TheHeartInTheWorkingRectanglePointByPoint)
{
    // Starts and ends at the notch and goes down the left side first. The halves mirror about x =
    // 100, so x pairs with 200 - x: 76 with 124, 28 with 172.
    const std::vector<CPoint> expected{{100, 46}, {76, 16},  {64, 10},  {46, 10},  {34, 10},  {10, 19},  {10, 58},
                                       {10, 94},  {28, 142}, {100, 190}, {172, 142}, {190, 94}, {190, 58}, {190, 19},
                                       {166, 10}, {154, 10}, {136, 10}, {124, 16}, {100, 46}};
    EXPECT_EQ(PreviewOutline(ShapeType::Heart), expected);
}

TEST(ShapePreview, FigureOutlines)
{
    // The rounded corners count their size from the centre: X = 100 + 180 / 10.
    const std::vector<CPoint> round = PreviewOutline(ShapeType::RoundRect);
    // Four corners of 22 points. Half of 118 is 59, so the first runs from x = 10 + 59 = 69 on the
    // top edge to y = 69 on the left, and the third starts at x = 190 - 59 = 131.
    ASSERT_EQ(round.size(), 88u);
    EXPECT_EQ(round[0], CPoint(69, 10));
    EXPECT_EQ(round[21], CPoint(10, 69));
    EXPECT_EQ(round[44], CPoint(131, 190));

    const std::vector<CPoint> star = PreviewOutline(ShapeType::Star, 10);
    // Ten tips and the ten inner corners between them make 20 points.
    ASSERT_EQ(star.size(), 20u);
    EXPECT_EQ(star[0], CPoint(100, 10));
    EXPECT_EQ(PreviewOutline(ShapeType::Diamond), (std::vector<CPoint>{{100, 10}, {10, 100}, {100, 190}, {190, 100}}));
    EXPECT_EQ(PreviewOutline(ShapeType::CheckMark), (std::vector<CPoint>{{10, 130}, {70, 190}, {190, 10}}));
    EXPECT_TRUE(PreviewOutline(8).empty());
    EXPECT_TRUE(PreviewOutline(-1).empty());
}

TEST(ShapePreview, OutlineOffHatchesOnWhiteAndUnknownTypesDrawNothing)
{
    CShapePreview preview;
    preview.m_nShapeType = ShapeType::Rectangle;
    preview.m_bShowOutline = false;
    preview.m_bDash = true;
    preview.m_nDashLength = 5;
    preview.m_nDashGap = 5;
    preview.m_logPen = {PS_SOLID, {4, 4}, RGB(255, 0, 0)};
    preview.m_logBrush = {BS_SOLID, RGB(0, 0, 255), 0};
    QImage image = Paint(preview);
    // The brush reaches the edge at x = 10 and no red shows, though dashes are set: with the
    // outline off, the rectangle does not use the pen.
    EXPECT_EQ(image.pixelColor(10, 100), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(100, 100), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(5, 100), QColor(Qt::white));

    preview.m_bShowOutline = true;
    preview.m_bDash = false;
    preview.m_logBrush = {BS_NULL, 0, 0};
    image = Paint(preview);
    // A 4 pixel pen centred on the edge at 10 reaches 11; the null brush leaves the middle white.
    EXPECT_EQ(image.pixelColor(11, 100), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::white));

    // The blue brush would colour the middle if type 8 had a figure to fill.
    preview.m_nShapeType = 8;
    preview.m_logBrush = {BS_SOLID, RGB(0, 0, 255), 0};
    image = Paint(preview);
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::white));
}

TEST(ShapePreview, TheLineShapeDrawsItsLineEvenWithTheOutlineOff)
{
    CShapePreview preview;
    preview.m_nShapeType = ShapeType::Line;
    preview.m_bShowOutline = false;
    preview.m_logPen = {PS_SOLID, {4, 4}, RGB(0, 128, 0)};
    const QImage image = Paint(preview);
    EXPECT_EQ(image.pixelColor(100, 100), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(100, 90), QColor(Qt::white));
}

// A picture of one colour, as an image object holds it.
void SetPicture(CImage& image, int width, int height, QColor color)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    const GlobalBlock dib = PackedDibFromImage(picture, 3780, 3780);
    image.SetDIB(&dib);
}

QImage Paint(CImagePreview& preview)
{
    QImage image(200, 200, QImage::Format_RGB32);
    // Starting from black shows that the grey 200, 200, 200 is painted by the preview and not left
    // over.
    image.fill(Qt::black);
    CDC dc(image);
    preview.Draw(dc, CRect(0, 0, 200, 200));
    return image;
}

TEST(ImagePreview, KeepsTheAspectInTheMiddleRowsOrStretches)
{
    CImagePreview preview;
    SetPicture(preview.m_image, 400, 100, Qt::red);
    preview.m_bKeepAspect = true;
    // 400 by 100 halves to 200 by 50, and (200 - 50) / 2 = 75 is the top. The bottom edge is not
    // part of a CRect, so row 124 is the last red one.
    EXPECT_EQ(preview.DrawingRect(CRect(0, 0, 200, 200)), CRect(0, 75, 200, 125));
    QImage image = Paint(preview);
    EXPECT_EQ(image.pixelColor(100, 74), QColor(200, 200, 200));
    EXPECT_EQ(image.pixelColor(100, 75), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 124), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 125), QColor(200, 200, 200));

    preview.m_bKeepAspect = false;
    image = Paint(preview);
    EXPECT_EQ(image.pixelColor(100, 1), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(100, 198), QColor(Qt::red));
}

TEST(ImagePreview, TheEllipseMaskShowsGreyCornersAndNoPictureOnlyGrey)
{
    CImagePreview preview;
    preview.m_nMaskShape = ImageMask::Ellipse;
    QImage image = Paint(preview);
    EXPECT_EQ(image.pixelColor(100, 100), QColor(200, 200, 200));

    // The same preview now has a picture: it shows through the middle of the ellipse, while the
    // corners lie outside the mask.
    SetPicture(preview.m_image, 50, 50, Qt::blue);
    image = Paint(preview);
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(200, 200, 200));
    EXPECT_EQ(image.pixelColor(196, 196), QColor(200, 200, 200));
}

TEST(ImagePreview, TheTransparentColourLeavesTheBackground)
{
    CImagePreview preview;
    SetPicture(preview.m_image, 20, 20, QColor(255, 255, 255));
    preview.m_bTransparent = true;
    // The whole picture has this colour, so nothing of it covers the grey.
    preview.m_crTransparent = RGB(255, 255, 255);
    EXPECT_EQ(Paint(preview).pixelColor(100, 100), QColor(200, 200, 200));
}

TEST(SampleControls, GreyWhenDisabledOrWithoutBitmap)
{
    CColorSample sample;
    sample.SetColor(RGB(255, 0, 0));
    EXPECT_EQ(sample.ShownColor(), RGB(255, 0, 0));
    sample.setEnabled(false);
    // Disabling changes what is shown, not the stored colour, which returns with the control.
    EXPECT_EQ(sample.ShownColor(), kUndeterminedColor);
    sample.setEnabled(true);
    EXPECT_EQ(sample.ShownColor(), RGB(255, 0, 0));

    CBitmapStatic bitmapStatic;
    EXPECT_EQ(bitmapStatic.Render(QSize(4, 4)).pixelColor(1, 1), ToQColor(0xD8E9EB));
    QImage bitmap(2, 1, QImage::Format_RGB32);
    bitmap.setPixelColor(0, 0, Qt::red);
    bitmap.setPixelColor(1, 0, Qt::blue);
    bitmapStatic.SetBitmap(&bitmap);
    // Each source pixel is stretched to 20 by 10. The probes stand 15 pixels from the seam at x =
    // 20, and rows 9 and 0 show that the height is filled too.
    const QImage shown = bitmapStatic.Render(QSize(40, 10));
    EXPECT_EQ(shown.pixelColor(5, 9), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(35, 0), QColor(Qt::blue));
}

} // namespace
