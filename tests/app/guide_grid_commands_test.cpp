/*
 * Drives the guide, grid, snap and unit commands by their ids and checks what they leave in the
 * document. The edit fixture supplies the document, the view, the item state and the modal
 * responder. A command that opens a dialog needs its answer registered before Execute, because the
 * answer runs while the command is still in progress. The values entered there are then read back
 * from the document's guide settings or its list of guides. The modified flag is cleared before a
 * command so that only that command's effect is measured.
 */
#include "foundation/image.h"
#include "objects/guide_line.h"
#include "platform/message_box.h"
#include "res/command_ids.h"
#include "tests/app/edit_command_fixture.h"
#include "tests/support/qstring_printer.h"
#include "view/grid_settings_dialog.h"
#include "view/new_guide_dialog.h"
#include "view/unit_dialog.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

class GuideGridCommandTest : public EditCommandTest {
protected:
    // Keeps the order in which the document lists its guides, so comparing the result with a
    // vector checks order as well as values. Orientation 0 selects the horizontal guides, whose
    // position is measured down the page, and 1 the vertical ones.
    std::vector<double> GuidePositions(int orientation) const
    {
        std::vector<double> positions;
        for (const auto& guide : doc.GetGuides())
            if (guide->GetOrientation() == orientation) positions.push_back(guide->GetPos());
        return positions;
    }
};

TEST_F(GuideGridCommandTest, TheSwitchesFlipTheirSettingWithoutMarkingTheDocumentModified)
{
    struct Case {
        unsigned id;
        std::function<bool(const CCorvaneDoc&)> setting;
    };
    const Case cases[] = {
        {ID_VIEW_GUIDES, &CCorvaneDoc::IsGuideShown},
        {ID_LOCK_GUIDES, &CCorvaneDoc::AreGuidesLocked},
        {ID_SNAP_TO_GUIDES, &CCorvaneDoc::IsSnapToGuides},
        {ID_VIEW_GRID, [](const CCorvaneDoc& d) { return d.Settings().guides.gridShown; }},
        {ID_SNAP_TO_GRID, &CCorvaneDoc::IsSnapToGrid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        doc.SetModifiedFlag(false);
        EXPECT_FALSE(c.setting(doc));
        EXPECT_TRUE(Item(c.id).enabled);
        EXPECT_FALSE(Item(c.id).checked);
        Execute(c.id);
        EXPECT_TRUE(c.setting(doc));
        EXPECT_TRUE(Item(c.id).checked);
        Execute(c.id);
        EXPECT_FALSE(c.setting(doc));
        // The third execution leaves the setting on. The loop after the image is removed depends
        // on this: it expects the checks to remain on all items but the grid.
        Execute(c.id);
        EXPECT_FALSE(doc.IsModified());
    }

    // Without a background image every switch is refused; the grid alone also loses its check.
    doc.SetImage(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_FALSE(Item(c.id).enabled);
        EXPECT_EQ(Item(c.id).checked, c.id != ID_VIEW_GRID);
    }
}

TEST_F(GuideGridCommandTest, TheSnapDirectionIsOneOfFourCheckedCorners)
{
    // Relies on the four corner ids being consecutive. The stored direction is the offset from the
    // first, so the third id gives 2.
    for (unsigned chosen = ID_SNAP_TOP_LEFT; chosen <= ID_SNAP_BOTTOM_RIGHT; ++chosen) {
        Execute(chosen);
        EXPECT_EQ(doc.GetSnapDirection(), int(chosen - ID_SNAP_TOP_LEFT));
        for (unsigned id = ID_SNAP_TOP_LEFT; id <= ID_SNAP_BOTTOM_RIGHT; ++id) EXPECT_EQ(Item(id).checked, id == chosen) << chosen << " " << id;
    }
    doc.SetImage(nullptr);
    EXPECT_FALSE(Item(ID_SNAP_TOP_LEFT).enabled);
}

TEST_F(GuideGridCommandTest, ErasingAllGuidesLeavesNoSelectedGuideBehind)
{
    EXPECT_FALSE(Item(ID_ERASE_ALL_GUIDES).enabled);
    doc.AddGuide(10, 0);
    CGuideLine* selected = doc.AddGuide(20, 1);
    view().SelectGuide(selected, false);
    // Clears whatever adding the guides did to the flag, so the check after the erase speaks for
    // the erase alone.
    doc.SetModifiedFlag(false);
    EXPECT_TRUE(Item(ID_ERASE_ALL_GUIDES).enabled);

    Execute(ID_ERASE_ALL_GUIDES);
    EXPECT_TRUE(doc.GetGuides().empty());
    // The selection holds plain pointers to guides, so an entry left here would point to a guide
    // the document no longer lists.
    EXPECT_TRUE(view().m_guideSelection.empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(Item(ID_ERASE_ALL_GUIDES).enabled);
}

TEST_F(GuideGridCommandTest, ANewGuideIsPlacedInTheDisplayUnitAtTheResolutionOfItsAxis)
{
    // 500 x 500 pixels, 100 dpi across and 200 dpi down.
    doc.GetImage()->SetDPI(100, 200);
    struct Case {
        const char* name;
        int unit;
        int orientation;
        double entered;
        std::vector<double> horizontal; // afterwards
        std::vector<double> vertical;
    };
    // The cases share one document, so the expected lists accumulate and the order of the rows
    // matters. In unit 1, 1.0 becomes 1 x 200 = 200 pixels down but 1 x 100 = 100 across. In unit
    // 4 the entry is already in pixels: 500 equals the image height and adds nothing, while 499.5
    // is still inside the width.
    const Case cases[] = {
        {"one inch down", 1, 0, 1.0, {200}, {}},
        {"one inch across", 1, 1, 1.0, {200}, {100}},
        {"at the image height: off the page", 4, 0, 500, {200}, {100}},
        {"left of the page", 4, 1, -1, {200}, {100}},
        {"the last pixel column", 4, 1, 499.5, {200}, {100, 499.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.Settings().guides.unit = c.unit;
        doc.SetGuideShown(false);
        doc.SetModifiedFlag(false);
        double offered = 0;
        modal.AnswerDialog([&](QDialog& dialog) {
            // The cast is to a reference, so a different dialog would throw std::bad_cast instead
            // of passing unnoticed.
            auto& newGuide = dynamic_cast<CNewGuideDlg&>(dialog);
            EXPECT_EQ(newGuide.m_nOrientation, 0);
            EXPECT_EQ(newGuide.m_nUnit, c.unit);
            offered = newGuide.m_dPosition;
            newGuide.m_nOrientation = c.orientation;
            newGuide.m_dPosition = c.entered;
            return int(IDOK);
        });
        Execute(ID_NEW_GUIDE);
        // 200 pixels down at 200 dpi.
        EXPECT_DOUBLE_EQ(offered, c.unit == 1 ? 1.0 : 200.0);
        EXPECT_EQ(GuidePositions(0), c.horizontal);
        EXPECT_EQ(GuidePositions(1), c.vertical);
        // These two checks hold for the positions off the page too: OK shows the guides and marks
        // the document even when no guide was added.
        EXPECT_TRUE(doc.IsGuideShown());
        EXPECT_TRUE(doc.IsModified());
    }

    doc.SetGuideShown(false);
    doc.SetModifiedFlag(false);
    modal.AnswerDialog([](QDialog&) { return int(IDCANCEL); });
    Execute(ID_NEW_GUIDE);
    // The three guides are those the table left behind: 200 down, and 100 and 499.5 across.
    EXPECT_EQ(doc.GetGuides().size(), 3u);
    EXPECT_FALSE(doc.IsGuideShown());
    EXPECT_FALSE(doc.IsModified());

    doc.SetImage(nullptr);
    EXPECT_FALSE(Item(ID_NEW_GUIDE).enabled);
    Execute(ID_NEW_GUIDE);
    // Five table cases and one cancelled dialog make six, so the command executed without an image
    // opened none.
    EXPECT_EQ(modal.DialogCount(), 6);
}

TEST_F(GuideGridCommandTest, TheGridSettingsTakeTheDialogsValuesOnOk)
{
    doc.Settings().guides.unit = 3;
    doc.SetModifiedFlag(false);
    // Answers with new values and the button.
    const auto enter = [](int button) {
        // The button is captured by value because the returned function runs after this call has
        // ended.
        return [button](QDialog& dialog) {
            auto& grid = dynamic_cast<CGridSettingsDialog&>(dialog);
            grid.m_dStepX = 2.5;
            grid.m_dStepY = 12.0;
            grid.m_color = RGB(1, 2, 3);
            grid.m_bBehindObjects = false;
            return button;
        };
    };
    modal.AnswerDialog([&enter](QDialog& dialog) {
        auto& grid = dynamic_cast<CGridSettingsDialog&>(dialog);
        EXPECT_EQ(grid.m_nUnit, 3);
        EXPECT_EQ(grid.m_dStepX, 10.0);
        EXPECT_EQ(grid.m_dStepY, 10.0);
        EXPECT_EQ(grid.m_color, RGB(50, 100, 50));
        EXPECT_TRUE(grid.m_bBehindObjects);
        // The new values are written into the dialog before it is cancelled. The old step of 10
        // found afterwards therefore shows that Cancel discards real changes.
        return enter(IDCANCEL)(dialog);
    });
    Execute(ID_GRID_SETTINGS);
    EXPECT_EQ(doc.Settings().guides.gridStepX, 10.0);
    EXPECT_FALSE(doc.IsModified());

    modal.AnswerDialog(enter(IDOK));
    Execute(ID_GRID_SETTINGS);
    const GuideGridSettings& grid = doc.Settings().guides;
    EXPECT_EQ(grid.gridStepX, 2.5);
    EXPECT_EQ(grid.gridStepY, 12.0);
    EXPECT_EQ(grid.gridColor, RGB(1, 2, 3));
    EXPECT_EQ(grid.gridBeforeObjects, 0);
    EXPECT_TRUE(doc.IsModified());

    // The view draws and snaps by no finer pitch than 4.
    double x = 0;
    double y = 0;
    // The stored 2.5 comes back as 4, while 12 is above the minimum and passes unchanged.
    doc.GetGridSteps(x, y);
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(y, 12.0);

    EXPECT_TRUE(Item(ID_GRID_SETTINGS).enabled);
    doc.SetImage(nullptr);
    EXPECT_FALSE(Item(ID_GRID_SETTINGS).enabled);
    Execute(ID_GRID_SETTINGS);
    EXPECT_EQ(modal.DialogCount(), 2);
}

TEST_F(GuideGridCommandTest, TheGridDialogShowsTheStepsAtTheImagesResolutionOfEachAxis)
{
    // The two resolutions differ so that swapped axes would show. 50 pixels are 50 / 200 x 25.4 =
    // 6.35 mm across and 50 / 100 x 25.4 = 12.7 mm down.
    doc.GetImage()->SetDPI(200, 100);
    doc.Settings().guides.unit = 0;
    doc.Settings().guides.gridStepX = 50;
    doc.Settings().guides.gridStepY = 50;
    modal.AnswerDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("spacingX")->text(), "6.35");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("spacingY")->text(), "12.7");
        // 25.4 mm is one inch, so at 100 dpi the vertical step becomes 100 pixels. The horizontal
        // text is left alone and must convert back to 50.
        dialog.findChild<QLineEdit*>("spacingY")->setText("25.4");
        // Goes through the real accept path, so the edited text is what reaches the settings, not
        // a member set by the test.
        dialog.accept();
        return dialog.result();
    });
    Execute(ID_GRID_SETTINGS);
    EXPECT_DOUBLE_EQ(doc.Settings().guides.gridStepX, 50.0);
    EXPECT_DOUBLE_EQ(doc.Settings().guides.gridStepY, 100.0);
}

TEST_F(GuideGridCommandTest, TheUnitDialogChangesTheDisplayUnitWithoutMarkingTheDocument)
{
    doc.SetModifiedFlag(false);
    modal.AnswerDialog([](QDialog& dialog) {
        auto& unit = dynamic_cast<CUnitDlg&>(dialog);
        EXPECT_EQ(unit.m_nUnit, 0);
        unit.m_nUnit = 2;
        return int(IDOK);
    });
    Execute(ID_UNIT_SETTINGS);
    EXPECT_EQ(doc.GetUnit(), 2);
    EXPECT_FALSE(doc.IsModified());

    modal.AnswerDialog([](QDialog& dialog) {
        // A value unlike the stored 2, so that a cancelled dialog writing it back would be
        // noticed.
        dynamic_cast<CUnitDlg&>(dialog).m_nUnit = 4;
        return int(IDCANCEL);
    });
    Execute(ID_UNIT_SETTINGS);
    EXPECT_EQ(doc.GetUnit(), 2);
}

TEST_F(GuideGridCommandTest, TheNearestGuideLiesWithinTheGridStepByWholeUnits)
{
    // The grid step is the catch distance for guides: 5 whole units still count and 6 do not. The
    // fraction of the distance is cut off before the comparison.
    doc.Settings().guides.gridStepX = 5;
    doc.Settings().guides.gridStepY = 5;
    CGuideLine* within = doc.AddGuide(105.9, 0);   // |trunc(100 - 105.9)| = 5
    CGuideLine* tooFar = doc.AddGuide(206.0, 0);   // 6 from a top at 200
    CGuideLine* early = doc.AddGuide(298, 0);      // 2 from a top at 300
    CGuideLine* late = doc.AddGuide(302, 0);       // 2 as well
    CGuideLine* nearBottom = doc.AddGuide(411, 0);  // 1 from a bottom at 410
    CGuideLine* vertical = doc.AddGuide(52, 1);
    // Its edges at 1000 and 1010 are hundreds of units from the lowest guide at 411.
    const CRect noSnapEdges(-500, 1000, -490, 1010);

    // Off, the searches find nothing even with a guide under the edge.
    EXPECT_EQ(doc.NearestHorzGuideToRect(CRect(0, 100, 10, 110)), nullptr);
    EXPECT_EQ(doc.NearestVertGuideToX(CPoint(52, 0)), nullptr);
    doc.SetSnapToGuides(true);

    EXPECT_EQ(doc.NearestHorzGuideToRect(CRect(0, 100, 10, 150)), within);
    EXPECT_EQ(doc.NearestHorzGuideToRect(CRect(0, 200, 10, 250)), nullptr);
    // Both guides are 2 away, and the one added first wins the tie.
    EXPECT_EQ(doc.NearestHorzGuideToRect(CRect(0, 300, 10, 350)), early);
    EXPECT_EQ(doc.NearestHorzGuideToRect(CRect(0, 400, 10, 410)), nearBottom);
    // The nearer of the two edges wins: the top is 3 from the early guide, the bottom 1 from the late one.
    EXPECT_EQ(doc.NearestHorzGuideToRect(CRect(0, 295, 10, 301)), late);
    EXPECT_EQ(doc.NearestHorzGuideToRect(noSnapEdges), nullptr);
    // 206 lies 6 from 212 and is out of reach, but 5 from 201 in the next check and is found.
    EXPECT_EQ(doc.NearestHorzGuideToY(CPoint(0, 212)), nullptr);
    EXPECT_EQ(doc.NearestHorzGuideToY(CPoint(0, 201)), tooFar);
    // The right edge decides here: 52 - 47 = 5 is within reach, while an edge at 46 is 6 away. The
    // left edge at 40 is too far in both checks.
    EXPECT_EQ(doc.NearestVertGuideToRect(CRect(40, 0, 47, 10)), vertical);
    EXPECT_EQ(doc.NearestVertGuideToRect(CRect(40, 0, 46, 10)), nullptr);
    EXPECT_EQ(doc.NearestVertGuideToX(CPoint(57, 0)), vertical);
    EXPECT_EQ(doc.NearestVertGuideToX(CPoint(58, 0)), nullptr);
}

} // namespace
