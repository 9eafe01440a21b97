#pragma once

// The undo steps that placed objects record for themselves: a rectangle before a move or resize,
// a shape's geometry before a move, resize, rotation or rounding change, and a text before a
// direct edit or a replace. Creation, deletion, pasting and attribute changes are the document's.

#include "objects/double_point.h"
#include "objects/undo_step.h"
#include "platform/geometry.h"

#include <QString>

#include <array>
#include <memory>

// Action kinds that callers pass to BeginUndoStep and AddUndoStep of an object.
namespace ObjectUndoAction {
constexpr int Resize = 1;
constexpr int Move = 2;
constexpr int ShapeMove = 3;
constexpr int ShapeResize = 6;
constexpr int ShapeRotate = 7;
constexpr int ShapeRounding = 8;
// A drag of a row or column divider of a table object or a bulk-text grid; the kinds with
// dividers record it themselves.
constexpr int DividerDrag = 25;
constexpr int TextEdit = 19;
constexpr int TextReplace = 22;
} // namespace ObjectUndoAction

// Step types the objects build; one number space with the document's and the table's.
namespace ObjectUndoStepType {
constexpr int Rect = 2;
constexpr int ShapeGeometry = 3;
constexpr int TextEdit = 19;
constexpr int TextReplace = 22;
// The column widths of a table object or the dividers of a bulk-text grid.
constexpr int Dividers = 25;
} // namespace ObjectUndoStepType

struct RectUndoPayload : CUndoPayload {
    explicit RectUndoPayload(const CRect& saved) : rect(saved) {}
    CRect rect;
};

// The text as it was, and the table row that was the current record when it was taken: undoing
// the edit of a linked text writes back into that row, even when another record is current now.
struct TextUndoPayload : CUndoPayload {
    TextUndoPayload(QString saved, int row) : text(std::move(saved)), recordRow(row) {}
    QString text;
    int recordRow;
};

// Everything that places a shape, kept exactly: undo and redo give the shape back the points it
// had, fractions included.
struct ShapeGeometry {
    CRect rect;
    std::array<CDoublePoint, 4> corner;
    CDoublePoint rotateHandle;
    CDoublePoint roundHandle;
    CDoublePoint center;
    CSize sizeRound;
    std::array<double, 4> sideSlope{};

    bool operator==(const ShapeGeometry&) const = default;
};

struct ShapeGeometryUndoPayload : CUndoPayload {
    explicit ShapeGeometryUndoPayload(const ShapeGeometry& saved) : geometry(saved) {}
    ShapeGeometry geometry;
};

// The step type of an action kind and its menu texts; 0 for a kind that objects do not record.
int ObjectUndoStepTypeOf(int actionKind);
// A step for the action kind holding the payload, with the action's undo and redo texts.
// The kind must be one that ObjectUndoStepTypeOf knows.
std::unique_ptr<CUndoStep> MakeObjectUndoStep(int actionKind, std::unique_ptr<CUndoPayload> payload);
