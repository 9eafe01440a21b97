#pragma once

// The shape object (kind 2): a line with arrow-like caps, or one of seven closed figures drawn
// with a pen and a brush, optionally with a dashed outline, turned about its centre by any angle.
// A shape just drawn has no figure yet (type 8) and follows its position rectangle; once it has a
// figure its four exact corners are the master data and the position is their bounding box.
//
// The members are grouped by file: construction and drawing in shape_object.cpp, the record in
// shape_record.cpp, rotation and geometry in shape_geometry.cpp, handle drags and moves in
// shape_handles.cpp, aspect-keeping drags in shape_aspect.cpp, the figures in shape_figures.cpp,
// the undo steps in shape_undo.cpp and the property command in shape_properties.cpp.

#include "foundation/thick_polyline.h"
#include "objects/draw_obj.h"
#include "objects/object_undo_steps.h"

#include <array>
#include <span>

namespace ShapeType {
constexpr int Line = 0;
constexpr int Rectangle = 1;
constexpr int Ellipse = 2;
constexpr int RoundRect = 3;
constexpr int Star = 4;
constexpr int Diamond = 5;
constexpr int Heart = 6;
constexpr int CheckMark = 7;
// Just drawn: a plain rectangle of the position until the property sheet gives it a figure.
constexpr int Unchosen = 8;
} // namespace ShapeType

// Handles of a shape besides the eight of every object.
namespace ShapeHandle {
constexpr int Center = 9;
constexpr int Rotation = 10;
constexpr int Rounding = 11;
} // namespace ShapeHandle

// The slope that stands for a vertical side.
constexpr double kVerticalSlope = 1.7e308;

class CBDrawRect : public CDrawObj {
    DECLARE_SERIAL(CBDrawRect)

public:
    // For loading.
    CBDrawRect();
    // A new shape over `position`, without a figure yet.
    CBDrawRect(const CRect& position, CCorvaneDoc* document);
    ~CBDrawRect() override = default;

    void Serialize(CArchive& ar) override;

    int GetHandleCount() override;
    CPoint GetHandle(int handle) override;
    Qt::CursorShape GetHandleCursor(int handle) override;
    void Draw(CDC& dc, bool printing) override;
    CRect GetDrawnArea() const override;
    void MoveHandleTo(int handle, CPoint point, CCorvaneView* view) override;
    // Opens the shape property sheet; a shape just drawn that is not confirmed is removed.
    void OnEditProperties() override;
    void DrawDragOutline(CDC& dc) override;
    int GetHeight() override;
    int GetWidth() override;
    void SetBounds(int x, int y, int width, int height, bool scroll) override;
    bool IsCornerOrderNormal() override;
    void UpdateAspectRatio(int handle) override;
    void MoveHandleKeepAspect(int handle, CPoint point, CCorvaneView* view) override;
    void SetGeometry(const CRect& rect) override;
    void DragSpecialHandle(int handle, CPoint point, CCorvaneView* view) override;
    void Rotate(CDoublePoint point, CCorvaneView* view) override;

    // Geometry steps for the shape's own moves, resizes, rotations and rounding changes.
    void BeginUndoStep(int actionKind) override;
    bool AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data = {}) override;
    void Undo() override;
    void Redo() override;

    int GetShapeType() const { return m_nShapeType; }
    // Returns the previous type. A shape that leaves type 8 takes its figure's geometry from its
    // position at once.
    int SetShapeType(int type);

    // Radians, anticlockwise positive, in −π..π: for `shapeType` 0 (and −1 on a line) the
    // direction of the position's diagonal, otherwise the figure's rotation; −1 asks for the
    // shape's own type.
    double GetAngle(int shapeType = -1) const;
    // The direction from the centre to the point.
    double GetAngleToPoint(CDoublePoint point) const;
    // Turns the figure (a line: its direction about its (left, top) end) to the angle.
    void SetAngle(double angle);
    // Turns by whole degrees; the rotation commands use it.
    bool RotateBy(int degrees);
    // Derives the position, centre, lengths and handles from the corners.
    void RecalcBoundingRect();
    bool MoveCornerHandle(int handle, CPoint point, CCorvaneView* view);
    // With `collapse` a drag that would put all four corners on one point is undone.
    bool MoveSideHandle(int handle, CPoint point, CCorvaneView* view, bool collapse);
    double GetSideWidth() const;
    double GetSideHeight() const;

    // The figure's frame before turning: the normalised rectangle of the side lengths about the
    // centre.
    CRect GetUnrotatedRect() const;
    void DrawRectShape(CDC& dc, bool outlineOnly);
    void DrawDiamondShape(CDC& dc, bool outlineOnly);
    void DrawEllipseShape(CDC& dc, bool outlineOnly);
    void DrawRoundRectShape(CDC& dc, bool outlineOnly);
    void DrawStarShape(CDC& dc, bool outlineOnly);
    void DrawHeartShape(CDC& dc, bool outlineOnly);
    void DrawCheckShape(CDC& dc, bool outlineOnly);

    // Keeps the attributes of a confirmed shape as the defaults of the next one.
    void WriteShapeDefaults() const;

    // Everything that places the shape, for its undo steps.
    ShapeGeometry TakeGeometry() const;
    void RestoreGeometry(const ShapeGeometry& geometry);

    int m_nShapeType = ShapeType::Unchosen;
    bool m_bDash = false;
    bool m_bShowOutline = true;
    int m_nDashGap = 3;
    int m_nDashLength = 10;
    double m_dHandleRadius = 0.0;
    double m_dSideWidth = 0.0;
    double m_dSideHeight = 0.0;
    CSize m_sizeRound{30, 30};
    int m_nStarNum = 5;
    std::array<double, 4> m_dSideSlope{0.0, kVerticalSlope, 0.0, kVerticalSlope};
    int m_nEndCapScale = 1;
    int m_nStartCapScale = 1;
    int m_nEndCap = 0;
    int m_nStartCap = 0;
    int m_nDashOld = 0;

protected:
    void OnPositionChanged(const CRect& oldPosition) override;

private:
    // The screen angle figures are built and turned with: clockwise on the screen positive.
    double ScreenAngle() const { return -GetAngle(-1); }
    // Corners, centre, lengths, rotation handle and slopes of an unturned figure over `rect`.
    void PlaceOverRect(const CRect& rect);
    // Before a change: the first move of a drag leaves the old area alone, any other
    // invalidates it.
    void InvalidateBeforeChange(CCorvaneView* view);
    // After a change: marks the document modified and invalidates the new area.
    void FinishChange(CCorvaneView* view);
    void InvalidateArea(CCorvaneView* view);
    CCorvaneView* FormView() const;
    // The rounding handle: the centre of the corner arc in the figure's own (+x, +y) quarter.
    CDoublePoint RoundHandleFor(double screenAngle) const;
    // The Shift drag of the rotation handle or of a line's end: the angle snaps to steps.
    void SnapAngleTowards(CPoint point);
    // The figure routine of the type; with `outlineOnly` (the drag outline) without dashes.
    void DrawFigure(CDC& dc, bool outlineOnly);
    // The outline is dashed and this is not the drag outline.
    bool DrawsDashes(bool outlineOnly) const { return m_bDash && m_bShowOutline && !outlineOnly; }
    // Fills the figure's polygon with the selected pen and brush and draws the dashes over it.
    void FillAndDash(CDC& dc, std::span<const CPoint> points, bool outlineOnly, const PathDirections& directions = {});
    void ReplayGeometryStep(CUndoStep& step);
};
