/*
 * Tests zooming and scrolling of the form view: fitting the page, the 100 % command, the wheel,
 * the zoom tools and the zoom box. Most tests start from A4Form, a 2480 x 3508 picture in an 800 x
 * 600 view, and the expected numbers follow from those sizes. A zoom is a fraction, m_nZoomNum
 * over m_nZoomDenom, plus the flag m_bFitPage; tests set it directly or through commands, clicks
 * and typed text, then read back the fraction, the total size and the scroll position. The current
 * tool is static state, so it outlives the form that a test works on.
 */
#include "image/zoom_toolbar.h"
#include "objects/draw_rect.h"
#include "objects/obj_tool.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "res/command_ids.h"
#include "tests/support/form_fixture.h"
#include "tests/support/geometry_printer.h"
#include "tests/support/modal_responder.h"
#include "view/local_combo_box.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

struct A4Form : FormFixture {
    A4Form() : FormFixture({2480, 3508})
    {
        Resize(800, 600);
        // The tests that look at the modified flag need to start from an unmodified document.
        doc.SetModifiedFlag(false);
    }
    // As the window system resizes a shown view.
    void Resize(int width, int height)
    {
        const QSize old = view().size();
        view().resize(width, height);
        // Qt holds back the resize event of a widget that is not shown, so the event is sent by
        // hand. The old size has to be read before resize() changes it.
        QResizeEvent event(QSize(width, height), old);
        QApplication::sendEvent(&view(), &event);
    }
    CMainFrame& frame() { return static_cast<CMainFrame&>(view().GetParentFrame()); }
    CZoomToolBar& zoomBar() { return frame().GetImageBar(); }
    void SetZoom(int num, int denom)
    {
        view().m_nZoomNum = num;
        view().m_nZoomDenom = denom;
        // Fit mode is switched off before ApplyZoom, so that the view takes the given fraction as
        // a fixed zoom.
        view().m_bFitPage = false;
        view().ApplyZoom();
    }
    // Sends the command as an update request with a throwaway action behind the CCmdUI, then reads
    // back the state the handler set. The command itself is not executed.
    bool Enabled(unsigned id)
    {
        QAction action;
        CCmdUI ui(id, &action);
        doc.OnCmdMsg(id, CmdAction::Update, &ui);
        return ui.IsEnabled();
    }
    // The delta is in Qt's angle units, where one notch of a common wheel is 120; a negative delta
    // scrolls down. The pixel delta stays empty.
    void Wheel(int delta)
    {
        QWheelEvent event(QPointF(10, 10), view().mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view(), &event);
    }
};

// The height binds, as 600 / 3508 is about 0.171 and 800 / 2480 about 0.323. The fraction is kept
// as 600 / 3508 rather than rounded to a percentage, and the width becomes 2480 * 600 / 3508,
// about 424.
TEST(Zoom, FitPageTakesTheExactRatioOfTheBindingSideAndMarksTheDocument)
{
    A4Form form;
    form.doc.OnCmdMsg(ID_ZOOM_FIT, CmdAction::Execute, nullptr);
    EXPECT_EQ(form.view().m_nZoomNum, 600);
    EXPECT_EQ(form.view().m_nZoomDenom, 3508);
    EXPECT_TRUE(form.view().m_bFitPage);
    EXPECT_EQ(form.view().GetTotalSize(), CSize(424, 600));
    EXPECT_TRUE(form.doc.IsModified());
    EXPECT_FALSE(form.Enabled(ID_ZOOM_FIT));

    // A window too small to fit into leaves the zoom alone.
    form.view().resize(3, 600);
    form.view().ZoomFitPage();
    EXPECT_EQ(form.view().m_nZoomDenom, 3508);
}

TEST(Zoom, AnOpenedDocumentShowsItsPictureAtItsZoomWithScrollBars)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("form.cv3"));
    {
        FormFixture saved({1000, 1000});
        saved.view().m_nZoomNum = 3;
        saved.view().m_nZoomDenom = 2;
        ASSERT_TRUE(saved.doc.OnSaveDocument(path));
    }
    FormFixture form;
    form.view().resize(800, 600);
    // A tool other than Selection is set first, so that the check at the end proves that opening a
    // document resets it.
    CObjTool::SetCurrentToolId(ToolId::Guide);
    ASSERT_TRUE(form.doc.OnOpenDocument(path));
    EXPECT_EQ(form.view().GetTotalSize(), CSize(1500, 1500));
    EXPECT_FALSE(form.view().GetVertScrollBar().isHidden());
    EXPECT_FALSE(form.view().GetHorzScrollBar().isHidden());
    EXPECT_EQ(CObjTool::GetCurrentToolId(), ToolId::Selection);
}

// At 1000 x 300 the height binds again: 2480 * 300 / 3508 is about 212. Unlike the fit command,
// refitting on a resize must leave the modified flag clear.
TEST(Zoom, ResizingInFitModeFitsAgainWithoutMarkingTheDocument)
{
    A4Form form;
    form.view().ZoomFitPage();
    form.doc.SetModifiedFlag(false);
    form.Resize(1000, 300);
    EXPECT_EQ(form.view().m_nZoomNum, 300);
    EXPECT_EQ(form.view().GetTotalSize(), CSize(212, 300));
    EXPECT_FALSE(form.doc.IsModified());

    // After 100 % a resize keeps the zoom.
    form.doc.OnCmdMsg(ID_ZOOM_100, CmdAction::Execute, nullptr);
    form.Resize(800, 600);
    EXPECT_EQ(form.view().GetZoom(), 1.0);
    EXPECT_EQ(form.view().GetTotalSize(), CSize(2480, 3508));
}

TEST(Zoom, ZoomingCentresTheFirstSelectedObjectOrShowsTheTopLeftCorner)
{
    A4Form form;
    CDrawRect object(CRect(900, 900, 1100, 1100), &form.doc);
    form.view().Select(&object, false);
    // The object's centre (1000, 1000) lies at (2000, 2000) at 200 %. Taking off half the view,
    // (400, 300), gives the scroll position (1600, 1700).
    form.SetZoom(2, 1);
    EXPECT_EQ(form.view().GetScrollPosition(), CPoint(1600, 1700));

    // Near the origin the position stops at 0.
    object.SetPositionRect(0, 0, 20, 20);
    form.SetZoom(3, 2);
    EXPECT_EQ(form.view().GetScrollPosition(), CPoint(0, 0));

    form.view().Select(nullptr, false);
    // Scrolls away from the corner first, otherwise the expected (0, 0) would prove nothing.
    form.view().ScrollToPosition({500, 500});
    form.SetZoom(1, 1);
    EXPECT_EQ(form.view().GetScrollPosition(), CPoint(0, 0));
}

// The fraction counts by its value, so 100/100 is actual size just like 1/1. In fit mode the
// command stays enabled even at 1/1, because it also ends fit mode.
TEST(Zoom, HundredPercentIsOfferedExceptAtActualSizeOutsideFitMode)
{
    A4Form form;
    const struct {
        int num, denom;
        bool fit;
        bool enabled;
    } cases[] = {
        {1, 1, false, false}, {100, 100, false, false}, {1, 1, true, true}, {2, 1, false, true}, {50, 100, false, true},
    };
    for (const auto& c : cases) {
        form.view().m_nZoomNum = c.num;
        form.view().m_nZoomDenom = c.denom;
        form.view().m_bFitPage = c.fit;
        EXPECT_EQ(form.Enabled(ID_ZOOM_100), c.enabled) << c.num << "/" << c.denom << " fit " << c.fit;
    }
    form.doc.SetImage(nullptr);
    form.view().m_bFitPage = true;
    EXPECT_FALSE(form.Enabled(ID_ZOOM_100));
    EXPECT_FALSE(form.Enabled(ID_ZOOM_FIT));
}

// At 1/4 the picture is 620 x 877, so it fits across the 800 pixel width and scrolls only
// vertically. Five notches ask for 600 pixels but stop at 277. Once fitted, the picture is exactly
// as high as the view and the wheel has nothing to scroll.
TEST(Zoom, AWheelNotchScrolls120PixelsWhileThePictureIsTallerThanTheView)
{
    A4Form form;
    form.SetZoom(1, 4);
    form.Wheel(-120);
    EXPECT_EQ(form.view().GetScrollPosition(), CPoint(0, 120));
    form.Wheel(240);
    EXPECT_EQ(form.view().GetScrollPosition(), CPoint(0, 0));
    // Never past the bottom of the picture: 877 - 600.
    for (int notch = 0; notch < 5; ++notch) form.Wheel(-120);
    EXPECT_EQ(form.view().GetScrollPosition(), CPoint(0, 277));

    form.view().ZoomFitPage();
    form.Wheel(-120);
    EXPECT_EQ(form.view().GetScrollPosition(), CPoint(0, 0));
}

// A zoom between presets goes to the nearest preset in the direction of the step: 37 becomes 50
// going in and 25 going out. At the ends, 5 and 200, a step leaves the zoom as it is.
TEST(Zoom, ZoomToolsStepFromPresetToPreset)
{
    A4Form form;
    const struct {
        int from;
        bool in;
        int to;
    } cases[] = {
        {37, true, 50}, {200, true, 200}, {150, true, 200}, {7, false, 5}, {5, false, 5}, {37, false, 25}, {12, false, 5},
    };
    for (const auto& c : cases) {
        form.SetZoom(c.from, 100);
        c.in ? form.zoomBar().ZoomIn() : form.zoomBar().ZoomOut();
        EXPECT_EQ(form.view().m_nZoomNum * 100 / form.view().m_nZoomDenom, c.to) << c.from << (c.in ? " in" : " out");
    }
}

TEST(Zoom, AZoomToolClickStepsTheZoomAndBringsThePointToTheMiddle)
{
    A4Form form;
    form.SetZoom(25, 100);
    CObjTool::SetCurrentToolId(ToolId::ZoomIn);
    // (300, 400) is the document point (1200, 1600); at 50 % the view shows 1600 x 1200 of it.
    QTest::mouseClick(&form.view(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 400));
    EXPECT_EQ(form.view().m_nZoomNum * 100 / form.view().m_nZoomDenom, 50);
    // At 50 % the clicked point lies at (600, 800); less half the view, (400, 300), that is (200,
    // 500).
    EXPECT_EQ(form.view().GetScrollPosition(), CPoint(200, 500));

    // Ctrl turns the zoom-in tool into a zoom-out one; at (1000, 2000) the picture fits across.
    QTest::mouseClick(&form.view(), Qt::LeftButton, Qt::ControlModifier, QPoint(300, 500));
    EXPECT_EQ(form.view().m_nZoomNum * 100 / form.view().m_nZoomDenom, 25);
    // At 25 % the point lies at (250, 500). Less half the view that is (-150, 200), and the
    // negative x stops at 0.
    EXPECT_EQ(form.view().GetScrollPosition(), CPoint(0, 200));

    // At the limit nothing changes, not even the scroll position.
    CObjTool::SetCurrentToolId(ToolId::ZoomOut);
    form.SetZoom(5, 100);
    form.doc.SetModifiedFlag(false);
    QTest::mouseClick(&form.view(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(form.view().m_nZoomNum, 5);
    EXPECT_FALSE(form.doc.IsModified());
    // The tool is static, so it is put back for the tests that run later in the same process.
    CObjTool::SetCurrentToolId(ToolId::Selection);
}

// In the table 304 stands for a possible step in, 303 for a possible step out and 310 for a limit
// reached in the tool's direction. Ctrl swaps the direction before the limit is looked at, so at
// 200 % the zoom-in tool with Ctrl shows 303, not 310.
TEST(Zoom, ZoomToolCursorsShowTheWayAndTheLimit)
{
    const struct {
        int tool;
        bool ctrl;
        double percent;
        int cursor;
    } cases[] = {
        {ToolId::ZoomIn, false, 100, 304}, {ToolId::ZoomIn, false, 200, 310}, {ToolId::ZoomIn, true, 200, 303},
        {ToolId::ZoomIn, true, 5, 310},    {ToolId::ZoomOut, false, 17.1, 303}, {ToolId::ZoomOut, false, 5, 310},
        {ToolId::ZoomOut, true, 199, 304}, {ToolId::ZoomOut, true, 200, 310},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCorvaneView::ZoomToolCursorId(c.tool, c.ctrl, c.percent), c.cursor) << c.tool << c.ctrl << c.percent;
}

TEST(Zoom, TheZoomBoxTakesFiveToTwoHundredPercentAndRefusesTheRest)
{
    A4Form form;
    form.SetZoom(1, 1);
    CLocalComboBox& box = form.zoomBar().GetComboBox();
    // The cases build on each other: the refused ones expect 5 because "5%" was the last value
    // applied. A new accepted row after it changes what they must expect.
    const struct {
        const char* typed;
        bool refused;
        int zoom;
    } cases[] = {
        {"200", false, 200}, {"75 %", false, 75}, {"5%", false, 5}, {"201", true, 5}, {"4", true, 5}, {"", true, 5}, {"abc", true, 5},
    };
    for (const auto& c : cases) {
        ModalResponder modal;
        // An answer is queued only where a message box is expected; the count below catches one
        // that appears elsewhere.
        if (c.refused) modal.AnswerMessageBox(IDOK);
        box.setEditText(QString::fromUtf8(c.typed));
        // Cleared for each case, so that a refusal in an earlier row cannot show up in this one.
        form.frame().m_bComboRejected = false;
        form.zoomBar().ApplyZoomText();
        EXPECT_EQ(modal.MessageBoxes().size(), c.refused ? 1u : 0u) << c.typed;
        EXPECT_EQ(form.frame().m_bComboRejected, c.refused) << c.typed;
        EXPECT_EQ(form.view().m_nZoomNum * 100 / form.view().m_nZoomDenom, c.zoom) << c.typed;
        // A refused value gives way to the view's zoom; an applied one shows as the bar shows zooms.
        form.zoomBar().OnUpdateCmdUI();
        EXPECT_EQ(box.GetCurText(), QStringLiteral("%1%").arg(c.zoom)) << c.typed;
    }

    // A fitted zoom outside the presets is left alone without a word; one inside them is applied.
    form.view().ZoomFitPage();
    ModalResponder modal;
    box.setEditText(QStringLiteral("250%"));
    form.zoomBar().ApplyZoomText();
    EXPECT_TRUE(modal.MessageBoxes().empty());
    EXPECT_TRUE(form.view().m_bFitPage);
    box.setEditText(QStringLiteral("17%"));
    form.zoomBar().ApplyZoomText();
    EXPECT_FALSE(form.view().m_bFitPage);
    EXPECT_EQ(form.view().m_nZoomNum, 17);
}

TEST(Zoom, WithoutAPictureTheZoomBoxIsDisabledAndKeepsItsText)
{
    A4Form form;
    form.doc.SetImage(nullptr);
    CLocalComboBox& box = form.zoomBar().GetComboBox();
    box.setEditText(QStringLiteral("x"));
    form.zoomBar().OnUpdateCmdUI();
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(box.GetCurText(), QStringLiteral("x"));
}

} // namespace
