/*
 * Opens the shape property sheet on selected shapes and compares the shapes afterwards with their
 * state before. AddShape selects what it adds, a queued answer edits the page's controls, and
 * OnObjectProperties then runs the sheet. Whole serialized records are compared, so an attribute
 * written by mistake shows up too.
 */
#include "dialogs/draw_shape_prop_sheet.h"
#include "dialogs/filter_edits.h"
#include "objects/shape_object.h"
#include "platform/gdi_constants.h"
#include "platform/standard_ids.h"
#include "platform/three_state_box.h"
#include "tests/dialogs/sheet_fixture.h"

#include <QComboBox>

#include <numbers>

namespace {

class ShapePageTest : public SheetTest {
protected:
    // The document takes ownership and the returned pointer is just for access. The start cap is
    // set to 1 so that a lost arrow would change the record.
    CBDrawRect* AddShape(int type, int degrees)
    {
        auto* shape = static_cast<CBDrawRect*>(doc.AddObject(std::make_unique<CBDrawRect>(CRect(50, 50, 150, 120), &doc)));
        shape->SetShapeType(type);
        shape->SetAngle(degrees * std::numbers::pi / 180.0);
        shape->m_nStartCap = 1;
        form.view().Select(shape, true);
        return shape;
    }
};

TEST(ShapeAngle, DegreesAreWholeAndWithinATurn)
{
    // Angles go to the nearest degree and wrap: 359.6 rounds to 360, which is shown as 0, and -30
    // becomes 330.
    const std::pair<double, int> table[] = {{-30, 330}, {359.6, 0}, {30, 30}, {0, 0}};
    for (const auto& [degrees, shown] : table) {
        CBDrawRect shape(CRect(0, 0, 100, 50), nullptr);
        shape.SetShapeType(ShapeType::Rectangle);
        shape.SetAngle(degrees * std::numbers::pi / 180.0);
        EXPECT_EQ(CPropShapePage::AngleInDegrees(shape), shown) << degrees;
    }
}

TEST_F(ShapePageTest, OnlyChangedAttributesReachEveryShapeAndTheirArrowsStay)
{
    CBDrawRect* a = AddShape(ShapeType::Rectangle, 30);
    CBDrawRect* b = AddShape(ShapeType::Line, 60);
    b->m_nEndCap = 3;
    const QByteArray before[] = {Record(*a), Record(*b)};
    Answer<CDrawShapePropSheet>([&](CDrawShapePropSheet& sheet) {
        CPropShapePage& page = sheet.m_page;
        // The shapes differ in angle (30 and 60) and in type, so both controls start without a
        // value and must write nothing.
        EXPECT_EQ(page.m_editRotation->text(), QString());
        EXPECT_EQ(page.m_comboType->currentIndex(), -1);
        page.m_editPenWidth->setText(QStringLiteral("7"));
        return true;
    });
    form.view().OnObjectProperties();
    // The bounding rectangle follows the shape as it does after every write.
    auto pen = [](CBDrawRect& o) {
        o.m_logPen.lopnWidth.x = 7;
        o.RecalcBoundingRect();
    };
    for (int i = 0; i < 2; ++i) {
        // Rebuilds the shape from its earlier record and changes the pen width alone.
        CBDrawRect expected;
        CArchive in = CArchive::ForLoading(before[i]);
        in.m_pDocument = &doc;
        expected.Serialize(in);
        pen(expected);
        EXPECT_EQ(Record(i == 0 ? *a : *b), Record(expected)) << i;
    }
    EXPECT_EQ(b->m_nEndCap, 3);
    doc.OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr);
    EXPECT_EQ(Record(*a), before[0]);
}

TEST_F(ShapePageTest, HatchRangesAndEnableRules)
{
    CBDrawRect* a = AddShape(ShapeType::Rectangle, 0);
    a->m_logBrush.lbStyle = BS_SOLID;
    Answer<CDrawShapePropSheet>([&](CDrawShapePropSheet& sheet) {
        CPropShapePage& page = sheet.m_page;
        Choose(*page.m_comboType, ShapeType::Star);
        EXPECT_TRUE(page.m_editStar->isEnabled());
        Choose(*page.m_comboType, ShapeType::CheckMark);
        // The three conditions are joined by "or", so one enabled box is enough to fail.
        EXPECT_FALSE(page.m_boxOutline->isEnabled() || page.m_boxDash->isEnabled() || page.m_boxBrush->isEnabled());
        Choose(*page.m_comboType, ShapeType::Ellipse);
        Choose(*page.m_comboHatch, 3);
        // Out-of-range input is limited on writing: a gap of 60 is stored as 50. The rotation 12.7
        // loses its fraction and gives 12, unlike the rounding used to show an angle.
        page.m_editDashGap->setText(QStringLiteral("60"));
        page.m_editRotation->setText(QStringLiteral("12.7"));
        return true;
    });
    form.view().OnObjectProperties();
    EXPECT_EQ(a->GetShapeType(), ShapeType::Ellipse);
    EXPECT_EQ(a->m_logBrush.lbStyle, BS_HATCHED);
    // Item 3 of the hatch list stands for this hatch, and choosing it also turns the solid brush
    // into a hatched one.
    EXPECT_EQ(a->m_logBrush.lbHatch, HS_FDIAGONAL);
    EXPECT_EQ(a->m_nDashGap, 50);
    EXPECT_EQ(CPropShapePage::AngleInDegrees(*a), 12);
}

} // namespace
