/*
 * Covers the recognition range object as a record, as a result of the drawing tool and as a
 * picture on screen. Loading a common record and storing it gives the same bytes; drawing goes
 * through a mouse drag played on the view, and painting is checked on a white canvas.
 */
#include "objects/draw_rect.h"
#include "objects/obj_tool.h"
#include "objects/recog_obj.h"
#include "tests/objects/mouse_script.h"
#include "tests/objects/plain_common_record.h"
#include "tests/objects/tool_fixture.h"
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

namespace {

using RecognitionRangeRecord = ObjectRecordTest;

TEST_F(RecognitionRangeRecord, IsTheCommonOneAndLoadingMakesItARange)
{
    CRecogObj range;
    Load(PlainCommonRecord(), 3.0, range);
    // The record holds no kind; loading sets 3 itself.
    EXPECT_EQ(range.m_nKind, 3);
    EXPECT_EQ(range.m_rcPosition, CRect(10, 20, 110, 60));
    EXPECT_EQ(Store(range).toHex(), PlainCommonRecord().toHex());
    EXPECT_EQ(range.GetRuntimeClass()->m_wSchema, 1);
}

class RecognitionRangeTool : public ToolTest {};

TEST_F(RecognitionRangeTool, ADrawnRangeIsRecordedAtOnceAndCountsAsNoUserObject)
{
    Add<CDrawRect>({300, 200, 350, 250});
    CObjTool::SetCurrentToolId(ToolId::RecognitionRange);
    Drag(view(), {20, 30}, {120, 100});
    ASSERT_EQ(doc.GetObjects().size(), 2u);
    const CDrawObj& range = *doc.GetObjects().back();
    EXPECT_NE(dynamic_cast<const CRecogObj*>(&range), nullptr);
    EXPECT_EQ(range.m_nKind, 3);
    EXPECT_EQ(doc.GetUndoGroups().size(), 1u);
    // Two objects exist, but the count leaves out the range and sees the rectangle alone.
    EXPECT_EQ(doc.CountUserObjects(), 1);
}

TEST_F(RecognitionRangeTool, IsARedOutlineOnScreenOnlyAndNeverStored)
{
    CRecogObj& range = Add<CRecogObj>({20, 20, 80, 60});
    range.m_nKind = 3;
    QImage image = WhiteCanvas(100, 100);
    {
        // The inner block ends the CDC's painting before the pixels are read.
        CDC dc(image);
        range.Draw(dc, true);
    }
    EXPECT_EQ(InkCount(image, 0, 0, 100, 100), 0);
    {
        CDC dc(image);
        range.Draw(dc, false);
    }
    EXPECT_EQ(PixelAt(image, 20, 40), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 50, 40), RGB(255, 255, 255));  // outline only

    EXPECT_FALSE(IsStoredWithDocument(range));
    EXPECT_TRUE(IsStoredWithDocument(Add<CDrawRect>({0, 0, 10, 10})));
}

} // namespace
