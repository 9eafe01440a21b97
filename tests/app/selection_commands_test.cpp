/*
 * Runs the selection and deletion commands against a document and its view, and compares the
 * objects, the selection and the undo groups before and after. The commands go through Item() for
 * their enabled state and Execute() for their effect, while the shape rotation is called on the
 * document directly. Order matters throughout: objects are listed in drawing order and the
 * selection in the order it was made, and both show up in the expected strings. The current tool
 * is static state, so the fixture resets it around each test.
 */
#include "objects/draw_barcode.h"
#include "objects/draw_img.h"
#include "objects/draw_temp_texts.h"
#include "objects/guide_line.h"
#include "objects/obj_tool.h"
#include "objects/shape_object.h"
#include "platform/message_box.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "tests/app/edit_command_fixture.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class SelectionCommandTest : public EditCommandTest {
protected:
    // Set on both sides of a test, so that neither a tool left by an earlier test nor one chosen
    // here leaks into another.
    SelectionCommandTest() { CObjTool::SetCurrentToolId(ToolId::Selection); }
    ~SelectionCommandTest() override { CObjTool::SetCurrentToolId(ToolId::Selection); }

    // An object of another kind than text, named by its text so that the descriptions show it.
    template <class Kind>
    CDrawObj* Add(const QString& name, const CRect& position = CRect(10, 10, 60, 30))
    {
        // These kinds get no number of their own: they are described by the bare name, as in "S
        // s", while text objects show name and number, as in "A1". They do not use up a number
        // either, so the next text after "A1" is still "B2".
        CDrawObj* added = doc.AddObject(std::make_unique<Kind>(position, &doc));
        added->m_strText = name;
        return added;
    }
    void SelectOnly(std::initializer_list<CDrawObj*> objects)
    {
        // Empties the selection first. The objects are then added one by one, which makes the
        // order of the list the selection order.
        view().Select(nullptr, false);
        for (CDrawObj* object : objects) view().Select(object, true);
    }
    // Gives an empty string when no box has been shown, because back() on an empty list is
    // undefined.
    QString LastMessage() const { return modal.MessageBoxes().empty() ? QString() : modal.MessageBoxes().back().text; }
};

TEST_F(SelectionCommandTest, DeleteTakesTheGuidesWhileTheGuideToolIsCurrentAndOtherwiseTheObjects)
{
    CDrawObj* a = Create(QStringLiteral("A"));
    CDrawObj* b = Create(QStringLiteral("B"));
    CDrawObj* c = Create(QStringLiteral("C"));
    Create(QStringLiteral("D"));
    CGuideLine* kept = doc.AddGuide(40, 0);
    CGuideLine* first = doc.AddGuide(50, 1);
    CGuideLine* second = doc.AddGuide(60, 0);
    // The selection order C, A, B differs from the drawing order on purpose, so that later checks
    // can tell which of the two was used.
    SelectOnly({c, a, b});
    view().SelectGuide(second, true);
    view().SelectGuide(first, true);
    // Cleared here so that the modified flag seen below can come from nothing but the deletion of
    // the guides.
    doc.SetModifiedFlag(false);
    const std::size_t groups = doc.GetUndoGroups().size();

    CObjTool::SetCurrentToolId(ToolId::Guide);
    EXPECT_EQ(Item(ID_EDIT_CLEAR).text, QStringLiteral("ｶﾞｲﾄﾞの削除(&D)\tDEL"));
    EXPECT_TRUE(Item(ID_EDIT_CLEAR).enabled);
    Execute(ID_EDIT_CLEAR);
    ASSERT_EQ(doc.GetGuides().size(), 1u);
    EXPECT_EQ(doc.GetGuides().front().get(), kept);
    EXPECT_TRUE(view().m_guideSelection.empty());
    EXPECT_EQ(DescribeSelection(), QStringLiteral("C3 A1 B2"));
    EXPECT_TRUE(doc.IsModified());
    // Deleting guides changes the document but records no undo step.
    EXPECT_EQ(doc.GetUndoGroups().size(), groups);
    // With no guide selected the command is off, even though three objects still are.
    EXPECT_FALSE(Item(ID_EDIT_CLEAR).enabled);

    CObjTool::SetCurrentToolId(ToolId::Selection);
    EXPECT_EQ(Item(ID_EDIT_CLEAR).text, QStringLiteral("削除(&D)\tDEL"));
    EXPECT_TRUE(Item(ID_EDIT_CLEAR).enabled);
    Execute(ID_EDIT_CLEAR);
    EXPECT_EQ(DescribeObjects(), QStringLiteral("D4"));
    EXPECT_TRUE(view().m_selection.empty());
    EXPECT_FALSE(Item(ID_EDIT_CLEAR).enabled);

    // The three come back selected, over the object that stayed.
    Execute(ID_EDIT_UNDO);
    EXPECT_EQ(DescribeObjects(), QStringLiteral("D4 C3 A1 B2"));
    EXPECT_EQ(DescribeSelection(), QStringLiteral("C3 A1 B2"));
    Execute(ID_EDIT_REDO);
    EXPECT_EQ(DescribeObjects(), QStringLiteral("D4"));
}

TEST_F(SelectionCommandTest, SelectAllAddsTheUnselectedObjectsInListOrder)
{
    EXPECT_FALSE(Item(ID_EDIT_SELECT_ALL_OBJECTS).enabled);
    Create(QStringLiteral("A"));
    Create(QStringLiteral("B"));
    CDrawObj* c = Create(QStringLiteral("C"));
    // C is selected first and must keep its place in front. A and B are added after it.
    SelectOnly({c});
    EXPECT_TRUE(Item(ID_EDIT_SELECT_ALL_OBJECTS).enabled);
    Execute(ID_EDIT_SELECT_ALL_OBJECTS);
    EXPECT_EQ(DescribeSelection(), QStringLiteral("C3 A1 B2"));

    // A bulk-text grid on the form turns the command off.
    doc.AppendObject(std::make_unique<CDrawTempTexts>(CRect(0, 0, 100, 100), &doc));
    EXPECT_FALSE(Item(ID_EDIT_SELECT_ALL_OBJECTS).enabled);
}

TEST_F(SelectionCommandTest, SelectByKindSearchesTheFormUnlessTwoOrMoreAreSelected)
{
    CDrawObj* t1 = Create(QStringLiteral("A"));
    CDrawObj* s1 = Add<CBDrawRect>(QStringLiteral("s"));
    CDrawObj* t2 = Create(QStringLiteral("B"));
    CDrawObj* i1 = Add<CBDrawImg>(QStringLiteral("i"));
    CDrawObj* s2 = Add<CBDrawRect>(QStringLiteral("S"));

    struct Case {
        const char* name;
        std::vector<CDrawObj*> selected;
        unsigned command;
        const char* selection; // afterwards
        const char* message;   // empty: none
    };
    // With fewer than two objects selected the search covers the whole form and gives its hits in
    // drawing order. From two on it stays within the selection and keeps its order, so {S, B, i,
    // s} becomes "S s". When nothing is found the selection stays as it was, and the message
    // depends on where the search took place.
    const Case cases[] = {
        {"nothing selected: every text", {}, ID_SELECT_TEXT_OBJECTS, "A1 B2", ""},
        {"one selected: the whole form", {s2}, ID_SELECT_TEXT_OBJECTS, "A1 B2", ""},
        {"two selected: narrowed in selection order", {s2, t2, i1, s1}, ID_SELECT_SHAPE_OBJECTS, "S s", ""},
        {"none of the kind among the selected", {t2, t1}, ID_SELECT_SHAPE_OBJECTS, "B2 A1",
         "選択しているオブジェクトの中から図形オブジェクトが見つかりませんでした。"},
        {"none of the kind on the form", {i1}, ID_SELECT_BARCODE_OBJECTS, "i", "ﾊﾞｰｺｰﾄﾞオブジェクトが見つかりませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned directly, so that each case starts with exactly this order and nothing left
        // from the case before.
        view().m_selection = c.selected;
        // The boxes pile up over the cases, so each case compares with the count at its start.
        const std::size_t asked = modal.MessageBoxes().size();
        if (*c.message) modal.AnswerMessageBox(IDOK);
        EXPECT_TRUE(Item(c.command).enabled);
        Execute(c.command);
        EXPECT_EQ(DescribeSelection(), QString::fromUtf8(c.selection));
        EXPECT_EQ(modal.MessageBoxes().size(), asked + (*c.message ? 1 : 0));
        if (*c.message) {
            EXPECT_EQ(LastMessage(), QString::fromUtf8(c.message));
        }
    }
}

TEST_F(SelectionCommandTest, SelectByKindIsRefusedOnAnEmptyFormAndExceptForBarcodesWhileABulkTextGridIsOn)
{
    // Counts through the identifiers, so the four commands must keep consecutive values with text
    // first and barcodes last.
    for (unsigned id = ID_SELECT_TEXT_OBJECTS; id <= ID_SELECT_BARCODE_OBJECTS; ++id) EXPECT_FALSE(Item(id).enabled) << id;
    doc.AppendObject(std::make_unique<CDrawTempTexts>(CRect(0, 0, 100, 100), &doc));
    EXPECT_FALSE(Item(ID_SELECT_TEXT_OBJECTS).enabled);
    EXPECT_FALSE(Item(ID_SELECT_SHAPE_OBJECTS).enabled);
    EXPECT_FALSE(Item(ID_SELECT_IMAGE_OBJECTS).enabled);
    EXPECT_TRUE(Item(ID_SELECT_BARCODE_OBJECTS).enabled);
}

TEST_F(SelectionCommandTest, DeletingObjectsOutsideTheImageAsksAndIsUndoneAsOneAction)
{
    // The image is 500 x 500.
    Add<CBDrawRect>(QStringLiteral("partly"), CRect(480, 10, 540, 40));
    // Flat objects have no area: they stay as long as their segment lies on the picture.
    Add<CBDrawImg>(QStringLiteral("empty"), CRect(10, 10, 10, 40));
    Add<CBDrawRect>(QStringLiteral("line"), CRect(100, 200, 300, 200));
    EXPECT_FALSE(Item(ID_DELETE_OUTSIDE_IMAGE).enabled);
    // Executing the disabled command must do nothing, not even ask.
    Execute(ID_DELETE_OUTSIDE_IMAGE);
    EXPECT_TRUE(modal.MessageBoxes().empty());

    CDrawObj* right = Add<CBDrawRect>(QStringLiteral("right"), CRect(520, 10, 560, 40));
    Add<CBDrawRect>(QStringLiteral("inside"), CRect(200, 200, 250, 250));
    // Its top edge is at 500. The last pixel row of the picture is 499, so touching the border
    // counts as outside.
    Add<CBDrawImg>(QStringLiteral("touching"), CRect(10, 500, 40, 530));
    // The corners are given in reverse. Normalized, the object covers -60 to -10 vertically and
    // lies above the picture.
    Add<CBDrawImg>(QStringLiteral("above"), CRect(40, -10, 10, -60));
    // A flat object like "line", but at y = 500 its segment no longer lies on the picture.
    Add<CBDrawRect>(QStringLiteral("below"), CRect(100, 500, 300, 500));
    // Just one of the four outside objects is selected, which shows that the command does not go
    // by the selection.
    SelectOnly({right});
    EXPECT_TRUE(Item(ID_DELETE_OUTSIDE_IMAGE).enabled);

    modal.AnswerMessageBox(IDNO);
    Execute(ID_DELETE_OUTSIDE_IMAGE);
    EXPECT_EQ(LastMessage(), QStringLiteral("背景画像の外にあるすべてのオブジェクトを本当に削除しますか？"));
    // The mask strips the icon and default-button bits and leaves the set of buttons.
    EXPECT_EQ(modal.MessageBoxes().back().type & MB_TYPEMASK, unsigned(MB_YESNO));
    EXPECT_EQ(DescribeObjects(), QStringLiteral("partly empty line right inside touching above below"));

    modal.AnswerMessageBox(IDYES);
    Execute(ID_DELETE_OUTSIDE_IMAGE);
    EXPECT_EQ(DescribeObjects(), QStringLiteral("partly empty line inside"));
    EXPECT_TRUE(view().m_selection.empty());
    EXPECT_FALSE(Item(ID_DELETE_OUTSIDE_IMAGE).enabled);

    // Undo puts them back where they were in the drawing order, between the objects that stayed.
    Execute(ID_EDIT_UNDO);
    EXPECT_EQ(DescribeObjects(), QStringLiteral("partly empty line right inside touching above below"));
    Execute(ID_EDIT_REDO);
    EXPECT_EQ(DescribeObjects(), QStringLiteral("partly empty line inside"));
}

TEST_F(SelectionCommandTest, RotatingShapesIsOneUndoableActionAndPassesOverOtherKinds)
{
    CDrawObj* text = Create(QStringLiteral("A"));
    CDrawObj* image = Add<CBDrawImg>(QStringLiteral("i"));
    // The cast is valid because Add() has just created an object of this very type. Both
    // rectangles are given with their corners reversed.
    auto* first = static_cast<CBDrawRect*>(Add<CBDrawRect>(QStringLiteral("s"), CRect(100, 50, 0, 0)));
    auto* second = static_cast<CBDrawRect*>(Add<CBDrawRect>(QStringLiteral("S"), CRect(300, 150, 200, 100)));
    for (CBDrawRect* shape : {first, second}) {
        shape->SetShapeType(ShapeType::Rectangle);
        shape->RecalcBoundingRect();
    }
    const std::size_t groups = doc.GetUndoGroups().size();

    // Without a shape in the list there is nothing to rotate, and no empty undo step may be left
    // behind.
    doc.RotateShapes({text, image}, 90);
    doc.RotateShapes({}, 90);
    EXPECT_EQ(doc.GetUndoGroups().size(), groups);

    doc.RotateShapes({text, first, image, second}, 90);
    ASSERT_EQ(doc.GetUndoGroups().size(), groups + 1);
    // The newest group is at the front. It holds the two shapes in the order of the call, without
    // the text and the image.
    EXPECT_EQ(doc.GetUndoGroups().front(), (CUndoGroup{first, second}));
    // The call takes degrees and GetAngle() gives radians, so 90 is compared with pi / 2, within a
    // tolerance for rounding.
    for (CBDrawRect* shape : {first, second}) EXPECT_NEAR(shape->GetAngle(-1), std::numbers::pi / 2, 1e-9);

    Execute(ID_EDIT_UNDO);
    for (CBDrawRect* shape : {first, second}) EXPECT_NEAR(shape->GetAngle(-1), 0, 1e-9);
    Execute(ID_EDIT_REDO);
    for (CBDrawRect* shape : {first, second}) EXPECT_NEAR(shape->GetAngle(-1), std::numbers::pi / 2, 1e-9);
}

} // namespace
