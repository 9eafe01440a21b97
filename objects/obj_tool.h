#pragma once

// The mouse tools. The form view hands every left-button press, move, release and double-click,
// and every press and release of Shift, to the current tool; the tools select, move and resize
// objects, create them by dragging, and pick up guide lines. Which tool is current is one
// process-wide number, and the drag in progress is one process-wide state that every tool shares
// and that the view's snapping and drag painting read.
//
// Points handed to a tool are client pixels of the view; the tools convert them to document units
// (image pixels) through the view where they need those.

#include "platform/geometry.h"

class CCorvaneView;

// Tool ids. 1..7 create objects of kinds 0..6; the view carries out the two zoom ids itself.
namespace ToolId {
constexpr int Selection = 0;
constexpr int Text = 1;
constexpr int Image = 2;
constexpr int Shape = 3;
constexpr int RecognitionRange = 4;
constexpr int Barcode = 5;
constexpr int Book = 6;
constexpr int TempTexts = 7;
constexpr int Guide = 8;
constexpr int ZoomIn = 9;
constexpr int ZoomOut = 10;
} // namespace ToolId

// What a drag in progress does, kept by the view for the undo action it opens.
namespace DragKind {
constexpr int Create = 1;
constexpr int Move = 2;
constexpr int Resize = 3;
constexpr int Rounding = 4;
constexpr int Rotation = 5;
// A row or column divider of a table object or a bulk-text grid.
constexpr int Divider = 6;
} // namespace DragKind

enum class DragMode { None = 0, RubberBand = 1, Move = 2, Handle = 3, SpecialHandle = 4 };

// Which coordinate a Shift-locked move keeps at the drag origin.
enum class LockAxis { X = 0, Y = 1 };

struct ToolDragState {
    CPoint pressPoint;     // where the button went down
    CPoint lastPoint;      // the latest pointer position; the rubber band's moving corner
    CPoint previousPoint;  // after snapping: where the next move's offset is measured from
    CPoint dragStartPoint; // the press point, for the Shift axis lock
    int pressHandle = 0;   // handle of the single selected object under the press, 0 for none
    DragMode mode = DragMode::None;
    bool moved = false;          // undo steps are open on the selected objects
    bool shiftLockArmed = false; // a move of objects is locked to one axis
    LockAxis lockAxis = LockAxis::Y;
};

// Key flags of the mouse messages.
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;

class CObjTool {
public:
    // Joins the process-wide tool list.
    explicit CObjTool(int toolId);
    virtual ~CObjTool();
    CObjTool(const CObjTool&) = delete;
    CObjTool& operator=(const CObjTool&) = delete;

    // The first tool of the list with that id; null for the zoom ids and any other number.
    static CObjTool* FindTool(int toolId);
    static int GetCurrentToolId() { return s_currentToolId; }
    static void SetCurrentToolId(int toolId) { s_currentToolId = toolId; }
    static const ToolDragState& GetDragState() { return s_drag; }

    int GetToolId() const { return m_nToolId; }

    virtual void OnShiftMove(CCorvaneView* view);
    virtual void OnShiftUp(CCorvaneView* view);
    virtual void OnShiftDown(CCorvaneView* view);
    // Captures the mouse when asked and remembers the press.
    virtual void OnLButtonDown(CCorvaneView* view, unsigned flags, CPoint point, bool capture);
    virtual void OnLButtonDblClk(CCorvaneView* view, unsigned flags, CPoint point);
    // Releases the capture; a click (under 9 pixels of travel each way) makes the selection tool
    // current, and a new object of a kind with a property sheet gets its properties.
    virtual void OnLButtonUp(CCorvaneView* view, unsigned flags, CPoint point);
    virtual void OnMouseMove(CCorvaneView* view, unsigned flags, CPoint point);
    virtual void OnEditProperties(CCorvaneView* view);
    virtual void OnCancel();

protected:
    // The point lies under 9 client pixels from the press point each way: the drag was a click.
    static bool IsClick(CPoint point);
    // Whether the pointer has gone as far from the press as a drag does, across (`horizontal`) or
    // down the view.
    static bool IsDragAlong(CPoint point, bool horizontal);
    // A client point in document units, and back.
    static CPoint ToDoc(const CCorvaneView* view, CPoint point);
    static CPoint ToClient(const CCorvaneView* view, CPoint point);

    static ToolDragState s_drag;

private:
    static int s_currentToolId;
    const int m_nToolId;
};
