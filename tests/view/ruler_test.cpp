#include "app/corvane_doc.h"
#include "foundation/units.h"
#include "objects/guide_line.h"
#include "objects/obj_tool.h"
#include "tests/support/form_fixture.h"
#include "view/ruler_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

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

// The widget's pixels as the window shows them once the pending repaints have run: a widget that
// was not told to repaint still shows what it showed.
QImage OnScreen(QWidget& widget)
{
    QApplication::processEvents();
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return widget.screen()->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height()).toImage();
}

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

    // The scale of the shown part, from the picture's first pixel at this scroll position.
    const QImage& scale = form.horz().GetRulerBitmap();
    ASSERT_EQ(form.horz().m_nVisStart, 0);
    EXPECT_EQ(scale.size(), QSize(form.horz().m_nVisEnd, 16));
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
    const QImage before = form.horz().GetRulerBitmap();
    const std::vector<int> labels = form.horz().GetLabels();
    form.doc.SetImage(nullptr);
    form.horz().Render(800, 1, 1, kUnitInch);
    EXPECT_EQ(form.horz().GetRulerBitmap(), before);
    EXPECT_EQ(form.horz().GetLabels(), labels);
}

// The rulers used to keep the scale of where the view had been: the vertical one after its first
// move, the horizontal one drawn over itself.
TEST(Ruler, BothRulersFollowTheViewsScrollBars)
{
    RulerForm form;
    form.view().UpdateScrollSizes();
    for (const bool horizontal : {true, false}) {
        CRulerBarBase& ruler = horizontal ? form.horz() : form.frame().GetVertRuler();
        QScrollBar* bar = horizontal ? &form.view().GetHorzScrollBar() : &form.view().GetVertScrollBar();
        ASSERT_TRUE(bar->isVisible());
        for (const int step : {100, 37, 250}) {
            const QImage before = OnScreen(ruler);
            bar->setValue(bar->value() + step);
            const QImage after = OnScreen(ruler);
            ASSERT_EQ(ruler.m_nVisStart, bar->value());
            // What lay `step` pixels on is where the scale starts now (the mouse marker, at the
            // origin, left aside).
            const int from = ruler.m_nOrigin + 1;
            const int shownEnd = std::min(horizontal ? ruler.width() : ruler.height(), ruler.m_nOrigin + ruler.m_nVisEnd - ruler.m_nVisStart);
            const int length = shownEnd - from - step;
            ASSERT_GT(length, 100);
            const QRect moved = horizontal ? QRect(from + step, 0, length, ruler.height()) : QRect(0, from + step, ruler.width(), length);
            const QRect now = horizontal ? QRect(from, 0, length, ruler.height()) : QRect(0, from, ruler.width(), length);
            EXPECT_EQ(after.copy(now), before.copy(moved)) << horizontal << " " << step;
            EXPECT_NE(after, before) << horizontal << " " << step;
        }
    }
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
