// A paint of part of the form view shows there exactly what a paint of the whole view shows, over
// a picture that the zoom must smooth, with objects that draw beyond their rectangles; and the
// picture the view keeps of the form between paints shows every change made after it.

#include "foundation/image.h"
#include "objects/draw_barcode.h"
#include "objects/draw_rect.h"
#include "objects/shape_object.h"
#include "platform/dib_from_image.h"
#include "tests/support/form_fixture.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr CSize kPage(1200, 1500);

// Stripes and a checker pattern, so that every scaled pixel mixes several picture pixels.
std::unique_ptr<CImage> PatternedImage()
{
    QImage picture(kPage.cx, kPage.cy, QImage::Format_RGB32);
    for (int y = 0; y < kPage.cy; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < kPage.cx; ++x)
            row[x] = qRgb((x * 7) % 256, ((x / 3 + y / 3) % 2) * 200, (y * 5) % 256);
    }
    const GlobalBlock dib = PackedDibFromImage(picture, 7874, 7874);
    auto image = std::make_unique<CImage>();
    image->SetDIB(&dib);
    return image;
}

class PartialRepaint : public ::testing::Test {
protected:
    PartialRepaint() : form(kPage)
    {
        form.doc.SetImage(PatternedImage());
        form.view().resize(400, 300);

        thick = Add(std::make_unique<CBDrawRect>(CRect(100, 100, 400, 300), &form.doc));
        thick->SetShapeType(ShapeType::Rectangle);
        thick->m_logPen = {0, {40, 40}, RGB(200, 0, 0)};
        auto* turned = Add(std::make_unique<CBDrawRect>(CRect(500, 150, 900, 450), &form.doc));
        turned->SetShapeType(ShapeType::Star);
        turned->m_logPen = {0, {12, 12}, RGB(0, 0, 200)};
        turned->RotateBy(30);
        auto* ellipse = Add(std::make_unique<CBDrawRect>(CRect(80, 600, 1100, 700), &form.doc));
        ellipse->SetShapeType(ShapeType::Ellipse);
        ellipse->m_logPen = {0, {25, 25}, RGB(0, 120, 0)};

        auto* barcode = Add(std::make_unique<CDrawBarcode>(CRect(150, 800, 700, 1000), &form.doc));
        barcode->m_nSymbology = BarcodeSymbology::Code39;
        barcode->m_strData = QStringLiteral("A123");
        barcode->m_logFont = MakeLogFont(QStringLiteral("ＭＳ Ｐゴシック"), 40);

        text = Add(std::make_unique<CDrawRect>(CRect(750, 850, 1150, 1000), &form.doc));
        text->m_logFont = MakeLogFont(QStringLiteral("ＭＳ Ｐゴシック"), 60);
        text->SetText(QStringLiteral("請求書番号 ABC-123 Wide text that overflows"), false);
    }

    template <typename T>
    T* Add(std::unique_ptr<T> object)
    {
        return static_cast<T*>(form.doc.AddObject(std::move(object)));
    }

    // The form drawn anew over the whole view.
    QImage Fresh()
    {
        form.view().RedrawForm();
        return Full();
    }

    QImage Full()
    {
        QImage picture(form.view().size(), QImage::Format_RGB32);
        form.view().render(&picture);
        return picture;
    }

    // Only the area is painted, over a colour the form never shows.
    QImage Partial(const QRect& area)
    {
        QImage picture(form.view().size(), QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 255));
        form.view().render(&picture, area.topLeft(), QRegion(area));
        return picture.copy(QRect(area.topLeft(), area.size()));
    }

    // The form drawn anew in the area only, the rest kept from before.
    QImage RedrawnIn(const QRect& area)
    {
        form.view().RedrawForm(area);
        return Full();
    }

    void ExpectPartialPaintsMatch(const char* label)
    {
        const QImage full = Fresh();
        // Strips and small squares cutting through the thick frame, the turned star, the ellipse,
        // the barcode's bars and readable text, the overflowing text and the page's edges.
        const QRect areas[] = {{0, 0, 400, 300},  {3, 5, 37, 41},    {30, 20, 5, 200}, {0, 57, 400, 3},
                               {120, 40, 61, 33}, {45, 150, 150, 70}, {199, 0, 2, 300}, {250, 180, 150, 120}};
        for (const QRect& area : areas) {
            const std::string where = QStringLiteral(" in %1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()).toStdString();
            EXPECT_EQ(FirstDifference(Partial(area), full.copy(area)), "") << label << where;
            EXPECT_EQ(FirstDifference(RedrawnIn(area), full), "") << label << " redrawn" << where;
        }
    }

    static std::string FirstDifference(const QImage& painted, const QImage& expected)
    {
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (painted.pixel(x, y) != expected.pixel(x, y))
                    return QStringLiteral("(%1, %2): %3 instead of %4")
                        .arg(x)
                        .arg(y)
                        .arg(painted.pixel(x, y), 8, 16)
                        .arg(expected.pixel(x, y), 8, 16)
                        .toStdString();
        return {};
    }

    FormFixture form;
    CBDrawRect* thick = nullptr;
    CDrawRect* text = nullptr;
};

TEST_F(PartialRepaint, PartOfTheViewPaintsAsTheWholeViewAtEveryZoomAndScroll)
{
    struct Case {
        const char* label;
        int zoomNum;
        int zoomDenom;
        CPoint scroll;
    };
    const Case cases[] = {
        {"zoomed out", 1, 4, {0, 0}},
        {"fit page scrolled", 2, 7, {13, 9}},
        {"actual size scrolled", 1, 1, {90, 70}},
        {"zoomed in", 3, 1, {500, 400}},
    };
    for (const Case& c : cases) {
        form.view().m_nZoomNum = c.zoomNum;
        form.view().m_nZoomDenom = c.zoomDenom;
        form.view().ScrollToPosition(c.scroll);
        ExpectPartialPaintsMatch(c.label);
    }
}

TEST_F(PartialRepaint, ABackgroundChangedInPlaceShowsAfterTheViewIsInvalidated)
{
    form.view().m_nZoomNum = 1;
    form.view().m_nZoomDenom = 4;
    const QImage before = Full();
    // A retouch writes into the picture's own bits: the same block, the same size.
    CImage* image = form.doc.GetImage();
    auto& bits = const_cast<GlobalBlock&>(*image->GetDibHandle());
    std::fill(bits.end() - static_cast<std::ptrdiff_t>(bits.size() / 2), bits.end(), std::uint8_t{0});
    form.view().Invalidate();
    const QImage after = Full();
    EXPECT_NE(after, before);
    ExpectPartialPaintsMatch("retouched");
}

} // namespace

namespace {

TEST_F(PartialRepaint, EveryChangeAfterAPaintShowsAtTheNextPaint)
{
    struct Case {
        const char* label;
        std::function<void()> change;
    };
    form.view().m_nZoomDenom = 4;
    const Case cases[] = {
        {"moved", [this] { thick->MoveTo(CRect(130, 90, 430, 290), &form.view(), 0, 0, false); }},
        {"selected", [this] { form.view().Select(text, false); }},
        {"text changed", [this] {
             text->SetText(QStringLiteral("別の文字"), false);
             text->Invalidate();
         }},
        {"all changed", [this] {
             text->m_crText = RGB(0, 0, 255);
             form.view().UpdateObjects(nullptr, 0, nullptr, false);
         }},
        {"grid shown", [this] { form.doc.Settings().guides.gridShown = true; }},
        {"scrolled", [this] { form.view().ScrollToPosition(CPoint(7, 3)); }},
        {"zoomed", [this] { form.view().m_nZoomDenom = 3; }},
    };
    for (const Case& c : cases) {
        const QImage before = Full();
        c.change();
        const QImage after = Full();
        EXPECT_NE(after, before) << c.label;
        EXPECT_EQ(FirstDifference(after, Fresh()), "") << c.label;
    }
}

TEST_F(PartialRepaint, ADragShowsTheFormAsItWasWhenTheDragBegan)
{
    form.view().m_nZoomDenom = 4;
    form.view().Select(thick, false);
    const QImage atStart = Fresh();
    thick->SetDragOrigin(true);
    form.view().KeepDragStartPicture();
    // The dragged object's own outline follows the pointer; the form under it stays.
    text->SetText(QStringLiteral("別の文字"), false);
    text->Invalidate();
    const QImage during = Full();
    const QRect textArea(190, 215, 90, 30);
    EXPECT_EQ(FirstDifference(during.copy(textArea), atStart.copy(textArea)), "");
    thick->SetDragOrigin(false);
    EXPECT_NE(Full().copy(textArea), atStart.copy(textArea));
}

} // namespace
