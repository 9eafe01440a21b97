#include "app/corvane_doc.h"
#include "foundation/units.h"
#include "objects/guide_line.h"
#include "objects/obj_tool.h"
#include "tests/support/form_fixture.h"
#include "view/ruler_bar.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

struct RulerForm : FormFixture {
    RulerForm() : FormFixture({1654, 2339})
    {
        doc.SetRulerShown(true);
        view().ShowRulers(true);
        // Laid out, so that the ruler lies above the view.
        frame().resize(1000, 700);
        frame().show();
    }
    CMainFrame& frame() { return static_cast<CMainFrame&>(view().GetParentFrame()); }
    CRulerBarBase& horz() { return frame().GetHorzRuler(); }
    // A mouse event at a point of the horizontal ruler; the ruler keeps the mouse from the press
    // to the release, wherever it goes.
    void Mouse(QEvent::Type type, QPoint inRuler, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(inRuler), horz().mapToGlobal(QPointF(inRuler)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&horz(), &event);
    }
    // The ruler's point over a client point of the view.
    QPoint OverView(QPoint client) { return horz().mapFromGlobal(view().mapToGlobal(client)); }
};

bool IsBlack(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == Qt::black;
}

TEST(Ruler, MillimetresAt200DpiShowEveryFiveWithFourMinorTicks)
{
    RulerForm form;
    ASSERT_EQ(form.horz().logicalDpiX(), 96);
    form.horz().Render(1654, 1, 1, kUnitMillimetre);
    const std::vector<int>& labels = form.horz().GetLabels();
    ASSERT_EQ(labels.size(), 43u);
    EXPECT_EQ(labels.front(), 0);
    EXPECT_EQ(labels[1], 5);
    EXPECT_EQ(labels.back(), 210);

    const QImage& scale = form.horz().GetRulerBitmap();
    EXPECT_EQ(scale.size(), QSize(1654, 16));
    // The first minor tick: column 8, rows 13 to 15.
    EXPECT_FALSE(IsBlack(scale, 8, 12));
    for (int row = 13; row <= 15; ++row) EXPECT_TRUE(IsBlack(scale, 8, row)) << row;
    // The major tick at 5 mm, 39.37 pixels, runs the whole height.
    for (int row = 1; row <= 15; ++row) EXPECT_TRUE(IsBlack(scale, 39, row)) << row;
}

TEST(Ruler, PointsAtALowResolutionStillCountTicks)
{
    FormFixture form({100, 100});
    CImage* image = form.doc.GetImage();
    image->SetDPI(10, 10);
    form.doc.SetRulerShown(true);
    form.view().ShowRulers(true);
    CRulerBarBase& horz = static_cast<CMainFrame&>(form.view().GetParentFrame()).GetHorzRuler();
    horz.Render(100, 1, 1, kUnitPoint);
    EXPECT_FALSE(horz.GetLabels().empty());
}

TEST(Ruler, WithoutAPictureTheLastScaleStays)
{
    RulerForm form;
    form.horz().Render(1654, 1, 1, kUnitMillimetre);
    form.doc.SetImage(nullptr);
    form.horz().Render(800, 1, 1, kUnitInch);
    EXPECT_EQ(form.horz().GetRulerBitmap().width(), 1654);
}

TEST(Ruler, AGuidePulledOutOfTheRulerAppearsOverTheViewAndGoesBackIntoIt)
{
    RulerForm form;
    CObjTool::SetCurrentToolId(ToolId::Selection);
    form.Mouse(QEvent::MouseButtonPress, {30, 8}, Qt::LeftButton);
    EXPECT_TRUE(form.horz().m_bDragging);
    EXPECT_TRUE(form.doc.GetGuides().empty());
    form.Mouse(QEvent::MouseMove, form.OverView({30, 40}), Qt::LeftButton);
    ASSERT_EQ(form.doc.GetGuides().size(), 1u);
    EXPECT_FALSE(form.horz().m_bDragging);
    form.Mouse(QEvent::MouseMove, form.OverView({30, 60}), Qt::LeftButton);
    form.Mouse(QEvent::MouseButtonRelease, form.OverView({30, 60}), Qt::NoButton);
    ASSERT_EQ(form.doc.GetGuides().size(), 1u);
    EXPECT_EQ(form.doc.GetGuides().front()->GetPos(), 60.0);
    EXPECT_TRUE(form.doc.IsGuideShown());

    // Pulled out again and dropped back over the ruler: deleted.
    form.Mouse(QEvent::MouseButtonPress, {80, 8}, Qt::LeftButton);
    form.Mouse(QEvent::MouseMove, form.OverView({80, 20}), Qt::LeftButton);
    ASSERT_EQ(form.doc.GetGuides().size(), 2u);
    form.Mouse(QEvent::MouseMove, {80, 8}, Qt::LeftButton);
    form.Mouse(QEvent::MouseButtonRelease, {80, 8}, Qt::NoButton);
    EXPECT_EQ(form.doc.GetGuides().size(), 1u);

    // A press and release on the ruler alone leaves nothing.
    form.Mouse(QEvent::MouseButtonPress, {120, 8}, Qt::LeftButton);
    form.Mouse(QEvent::MouseButtonRelease, {120, 8}, Qt::NoButton);
    EXPECT_EQ(form.doc.GetGuides().size(), 1u);
    EXPECT_FALSE(form.horz().m_bDragging);
    EXPECT_EQ(form.horz().m_nDragPos, 0);
}

} // namespace
