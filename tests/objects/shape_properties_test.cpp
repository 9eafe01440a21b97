/*
 * Draws a shape by a simulated drag, answers the property sheet that opens during it and checks
 * what reaches the document and the profile. The fixture clears the stored shape settings and
 * selects the shape tool before each test, and DrawShape queues the answer before it drags.
 * Confirming keeps the shape, records its creation for undo and saves the settings; cancelling
 * leaves no object, no undo group and no saved shape type.
 */
#include "app/document_undo_records.h"
#include "dialogs/draw_shape_prop_sheet.h"
#include "objects/obj_tool.h"
#include "objects/shape_defaults.h"
#include "objects/shape_object.h"
#include "platform/gdi_constants.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/objects/mouse_script.h"
#include "tests/objects/tool_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class ShapeProperties : public ToolTest {
protected:
    ShapeProperties()
    {
        // The profile outlives a test, so settings saved by an earlier OK would otherwise replace
        // the built-in defaults that the expectations count on.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                  QCoreApplication::applicationName())
            .remove(QStringLiteral("Shape"));
        CObjTool::SetCurrentToolId(ToolId::Shape);
    }
    // Draws a shape from (50, 50) to `to` and answers its property sheet.
    void DrawShape(CPoint to, int answer)
    {
        // The handler must be in place before the drag, because the sheet opens and waits for its
        // answer while Drag runs.
        responder.AnswerDialog([this, answer](QDialog& dialog) {
            sheetTitle = dialog.windowTitle();
            EXPECT_NE(dynamic_cast<CDrawShapePropSheet*>(&dialog), nullptr);
            if (answer == IDOK) dialog.accept();
            return answer;
        });
        Drag(view(), {50, 50}, to);
    }

    ModalResponder responder;
    QString sheetTitle;
};

TEST_F(ShapeProperties, ConfirmingANewShapeGivesItTheShapeDefaultsAndRecordsItsCreation)
{
    // Pen width and dash gap are left unset, so the 2 and 10 expected below are the built-in
    // defaults.
    WriteProfileInt(QStringLiteral("Shape"), QStringLiteral("Shape"), ShapeType::Heart);
    WriteProfileInt(QStringLiteral("Shape"), QStringLiteral("BrushStyle"), static_cast<int>(BS_HATCHED));
    WriteProfileInt(QStringLiteral("Shape"), QStringLiteral("HatchStyle"), HS_CROSS);
    DrawShape({150, 100}, IDOK);

    EXPECT_EQ(sheetTitle, QStringLiteral("図形オブジェクト属性設定"));
    ASSERT_EQ(doc.GetObjects().size(), 1u);
    auto* shape = dynamic_cast<CBDrawRect*>(doc.GetObjects().front().get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetShapeType(), ShapeType::Heart);
    EXPECT_EQ(shape->m_logPen.lopnWidth.x, 2);
    EXPECT_EQ(shape->m_logBrush.lbStyle, BS_HATCHED);
    EXPECT_EQ(shape->m_logBrush.lbHatch, HS_CROSS);
    EXPECT_EQ(shape->m_nDashGap, 10);
    // Drawn towards the lower right and upright, its geometry taken from the final drag.
    EXPECT_EQ(shape->m_rcPosition, CRect(150, 50, 50, 100));
    EXPECT_EQ(shape->GetAngle(-1), 0);
    EXPECT_EQ(shape->GetHandleCount(), 10);

    ASSERT_EQ(doc.GetUndoGroups().size(), 1u);
    EXPECT_EQ(doc.GetUndoGroups().front(), CUndoGroup{&doc});
    EXPECT_EQ(doc.PeekUndoStep()->GetType(), DocUndoAction::ObjectsCreated);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadShapeDefaults().shapeType, ShapeType::Heart);
    // The test never wrote DashGap and the fallback here is 0, so the 10 was saved by confirming.
    EXPECT_EQ(GetProfileInt(QStringLiteral("Shape"), QStringLiteral("DashGap"), 0), 10);
}

TEST_F(ShapeProperties, CancellingANewShapeRemovesIt)
{
    DrawShape({150, 100}, IDCANCEL);
    EXPECT_TRUE(doc.GetObjects().empty());
    EXPECT_TRUE(Selection().empty());
    EXPECT_TRUE(doc.GetUndoGroups().empty());
    // The fixture removed the key, so getting the fallback -1 shows that cancelling saved no shape
    // type.
    EXPECT_EQ(GetProfileInt(QStringLiteral("Shape"), QStringLiteral("Shape"), -1), -1);
}

} // namespace
