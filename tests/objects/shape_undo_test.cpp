/*
 * Checks that a drawing object's geometry comes back unchanged through undo and redo. Each test
 * records or opens a step first and alters the shape afterwards, since undo gives back the state
 * held when the step was begun. The restored object is then compared with geometry saved earlier
 * or with known corners and sizes.
 */
#include "tests/objects/shape_fixture.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

using ShapeUndo = ShapeTest;

TEST_F(ShapeUndo, ARotationIsUndoneAndRedoneExactly)
{
    CBDrawRect& s = Shape({101, 51, 0, 0}, ShapeType::Star);
    const ShapeGeometry before = s.TakeGeometry();
    EXPECT_TRUE(s.AddUndoStep(ObjectUndoAction::ShapeRotate));
    s.RotateBy(30);
    const ShapeGeometry turned = s.TakeGeometry();
    // The turn leaves whole-number corners, so turning back by -30 could miss the start; the exact
    // match after Undo needs the stored geometry.
    for (const CDoublePoint& corner : turned.corner) EXPECT_TRUE(corner.x == std::round(corner.x) && corner.y == std::round(corner.y));
    EXPECT_EQ(s.PeekUndoStep()->GetUndoText(), QStringLiteral("元に戻す-オブジェクト回転\tCtrl+Z"));

    s.Undo();
    EXPECT_EQ(s.TakeGeometry(), before);
    EXPECT_EQ(s.m_dSideWidth, 101);
    EXPECT_EQ(s.m_dSideHeight, 51);
    EXPECT_EQ(s.m_dHandleRadius, 25.25);
    EXPECT_EQ(s.PeekRedoStep()->GetRedoText(), QStringLiteral("繰り返す-オブジェクト回転\tShift+Ctrl+Z"));

    s.Redo();
    EXPECT_EQ(s.TakeGeometry(), turned);
    EXPECT_EQ(s.GetUndoCount(), 1u);
    EXPECT_EQ(s.GetRedoCount(), 0u);
}

TEST_F(ShapeUndo, ADragKeepsItsSnapshotPendingUntilCommitted)
{
    CBDrawRect& s = Shape(kDrawnDownRight);
    s.BeginUndoStep(ObjectUndoAction::ShapeMove);
    // Cancelling drops the open snapshot, so nothing reaches the undo list.
    s.CancelPendingStep();
    EXPECT_EQ(s.GetUndoCount(), 0u);

    s.BeginUndoStep(ObjectUndoAction::ShapeResize);
    s.MoveHandleTo(1, {150, 80}, view());
    EXPECT_TRUE(s.CommitPendingStep());
    EXPECT_EQ(s.PeekUndoStep()->GetType(), ObjectUndoStepType::ShapeGeometry);
    s.Undo();
    EXPECT_EQ(s.m_ptCorner, kUpright);
    EXPECT_EQ(s.m_rcPosition, CRect(100, 0, 0, 50));
}

TEST_F(ShapeUndo, EveryGeometryActionRecordsTheGeometry)
{
    for (int kind : {ObjectUndoAction::ShapeMove, ObjectUndoAction::ShapeResize, ObjectUndoAction::ShapeRotate,
                     ObjectUndoAction::ShapeRounding}) {
        CBDrawRect& s = Shape(kDrawnDownRight, ShapeType::RoundRect);
        EXPECT_TRUE(s.AddUndoStep(kind)) << kind;
        // The rounding handle is moved whichever action was named, so even a step recorded as a
        // move must restore the 30 by 30 rounding.
        s.MoveHandleTo(ShapeHandle::Rounding, {75, 37}, view());
        s.Undo();
        EXPECT_EQ(s.m_sizeRound, CSize(30, 30)) << kind;
    }
}

} // namespace
