#pragma once

// The selection tool (id 0): selects objects by clicking or with a rubber band, moves the
// selection (Shift locks the move to one axis), drags handles, and records one undo group for a
// drag that really moved something. The creation tools hand the rest of a creation drag to it.

#include "objects/obj_tool.h"

class CDrawObj;

class CSelectionTool : public CObjTool {
public:
    CSelectionTool();

    // The one selection tool of the tool list.
    static CSelectionTool& Instance();

    void OnShiftMove(CCorvaneView* view) override;
    void OnShiftUp(CCorvaneView* view) override;
    void OnShiftDown(CCorvaneView* view) override;
    void OnLButtonDown(CCorvaneView* view, unsigned flags, CPoint point, bool capture) override;
    void OnLButtonDblClk(CCorvaneView* view, unsigned flags, CPoint point) override;
    void OnLButtonUp(CCorvaneView* view, unsigned flags, CPoint point) override;
    void OnMouseMove(CCorvaneView* view, unsigned flags, CPoint point) override;
    void OnEditProperties(CCorvaneView* view) override;

private:
    // The press on the handles of the one selected object; true when it started a drag.
    static bool PressHandle(CCorvaneView* view, CDrawObj& selected, CPoint docPoint);
    void Drag(CCorvaneView* view, unsigned flags, CPoint point);
    static void OpenUndoSteps(CCorvaneView* view);
    static void MoveSelectionBy(CCorvaneView* view, CSize offset, CPoint docPoint, bool axisLocked);
    static void EndRubberBand(CCorvaneView* view);
    static void GiveNewObjectLeastSize(CCorvaneView* view, CPoint point);
    static void CommitOrCancelUndoSteps(CCorvaneView* view, CPoint point);
    // Previous point minus drag start point, in document units.
    static CSize TravelSinceDragStart(CCorvaneView* view);
    // The axis the travel locks: the vertical position stays for a mostly horizontal travel.
    static LockAxis LockAxisFor(CSize travel);
    // True when the Shift lock has something to act on: a move of dragged objects.
    static bool IsMovingDraggedObjects(CCorvaneView* view);
};
