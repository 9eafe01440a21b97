#pragma once

// The base of every object placed over the form: position, text and every text attribute (so
// that each kind is stored and edited through one record), calculation settings, the pen and
// brush of shapes, the exact geometry points of rotated shapes and the kind code. Each kind
// overrides what it draws and appends its own record to the common one.
//
// The members are grouped by the file that defines them: geometry and handles in
// draw_obj.cpp, the attribute defaults in draw_obj_defaults.cpp, the record in
// draw_obj_serialize.cpp, drawing in draw_obj_draw.cpp, the undo steps in draw_obj_undo.cpp,
// aspect-keeping resizes in draw_obj_aspect.cpp and the text content in
// draw_obj_text_content.cpp, draw_obj_number_text.cpp and draw_obj_calc_references.cpp.

#include "objects/double_point.h"
#include "objects/undo_handler.h"
#include "platform/colorref.h"
#include "platform/gdi_structs.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/win_types.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

class CArchive;
class CCorvaneDoc;
class CCorvaneView;
class CDC;
struct FindOptions;
struct NumberTextFormat;

// Kind codes stored in every object record.
namespace DrawObjKind {
constexpr int Text = 0;
constexpr int Image = 1;
constexpr int Shape = 2;
constexpr int RecognitionRange = 3;
constexpr int Barcode = 4;
constexpr int Book = 5;
constexpr int TempTexts = 6;
} // namespace DrawObjKind

class CDrawObj : public CObject, public CUndoHandler {
    DECLARE_SERIAL(CDrawObj)

public:
    // For loading: the record fills in the rest.
    CDrawObj();
    // A new object over `position`, with the text attribute defaults of the "Environ" settings.
    CDrawObj(const CRect& position, CCorvaneDoc* document);
    ~CDrawObj() override = default;

    // The common record; each kind writes its own after it.
    void Serialize(CArchive& ar) override;

    // Handles are numbered from 1; their points are client pixels of the form view.
    virtual int GetHandleCount();
    virtual CPoint GetHandle(int handle);
    virtual CRect GetHandleRect(int handle, CCorvaneView* view);
    virtual Qt::CursorShape GetHandleCursor(int handle);
    virtual void Draw(CDC& dc, bool printing);
    // State 1 and 2 draw the selection marks, in device units of the view's client area.
    virtual void DrawTracker(CDC& dc, int state);
    // Moves or resizes to `position` (as given, not normalised), keeping the document point
    // (x, y) in sight when `scroll` is set. Nothing for a locked object.
    virtual void MoveTo(const CRect& position, CCorvaneView* view, int x, int y, bool scroll);
    // `point` in document pixels. Selected: the handle under the point, else 0; otherwise 1 when
    // the point is on the object.
    virtual int HitTest(CPoint point, CCorvaneView* view, bool selected);
    virtual bool Intersects(const CRect& rect);
    virtual void MoveHandleTo(int handle, CPoint point, CCorvaneView* view);
    virtual void OnEditProperties() {}
    // The dotted outline of the position while it is dragged, in document pixels.
    virtual void DrawDragOutline(CDC& dc);
    virtual int GetHeight();
    virtual int GetWidth();
    // A new rectangle that keeps the stored orientation; nothing for a locked object.
    virtual void SetBounds(int x, int y, int width, int height, bool scroll);
    // True when the corners run clockwise on the screen (not mirrored in one axis).
    virtual bool IsCornerOrderNormal();
    virtual void UpdateAspectRatio(int handle);
    virtual void MoveHandleKeepAspect(int handle, CPoint point, CCorvaneView* view);
    // Shape geometry; nothing for the other kinds.
    virtual void SetGeometry(const CRect& /*rect*/) {}
    virtual void DragSpecialHandle(int /*handle*/, CPoint /*point*/, CCorvaneView* /*view*/) {}
    virtual void Rotate(CDoublePoint /*point*/, CCorvaneView* /*view*/) {}
    // Lays the text out again after a change of text, size, font or attributes; kinds without
    // a text have nothing to lay out. False when no device context for measuring exists.
    virtual bool LayoutText() { return true; }

    // Undo steps of the object itself: its rectangle for moves and resizes, its text for direct
    // edits and replacements.
    void BeginUndoStep(int actionKind) override;
    bool AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data = {}) override;
    void Undo() override;
    void Redo() override;

    // Asks the form view to redraw the object.
    void Invalidate();
    void GetPosition(CRect& position) const { position = m_rcPosition; }
    // Without redraw or layout.
    void SetPositionRect(int left, int top, int right, int bottom) { m_rcPosition.SetRect(left, top, right, bottom); }
    CRect GetNormalizedPosition() const;
    // The document area the object's drawing may cover: its rectangle, and whatever its outline
    // reaches beyond it.
    virtual CRect GetDrawnArea() const { return GetNormalizedPosition(); }
    // Radians, anticlockwise positive: the direction from the position's (left, top) to its
    // (right, bottom), the direction of a line shape.
    double GetLineAngle() const;
    bool IsDragging() const { return m_bDragging; }
    // With a background image: sets or clears the drag flag, keeping the top-left corner where
    // the drag began.
    void SetDragOrigin(bool dragging);
    // Moves the point towards the ratio line through the anchor (aspect-keeping corner drags).
    void AdjustPointToAspect(int anchorX, int anchorY, CPoint& point) const;

    // Text objects only (other kinds ignore it): sets the text, with `writeBack` also into the
    // linked column of the table's current record, and lays it out again.
    void SetText(const QString& text, bool writeBack);
    // Links the text to table column `column` (1-based, 0 none); a negative column changes
    // nothing. True when the column exists in the table data: the expression is then cleared,
    // since an object shows either a column or a calculated value.
    bool SetLinkColumn(int column);
    // The position of the search text in the text, or -1. A found object is scrolled into sight,
    // selected alone and redrawn.
    int FindText(const QString& search, const FindOptions& options);
    // Replaces every occurrence of the text as it was found (in its own case and width), lays
    // the text out again and recalculates the document's expressions.
    void ReplaceText(const QString& search, const QString& replacement, const FindOptions& options);
    void Redraw() { Invalidate(); }
    // The day (today unless given) in the text object's date format.
    QString FormatDateText(const QDate& day = QDate::currentDate()) const;
    // The text as the object shows a number: its decimals, rounding, thousands separators and
    // currency sign applied, typed leading zeros kept when neither of the last two is on. A text
    // that is not a number comes back unchanged.
    QString FormatNumberText() const;
    // The number settings the number text follows (separators and sign only for text objects).
    NumberTextFormat GetNumberTextFormat() const;
    // The value of the text as the formula sheet reads it; 0 when it is not a number.
    double EvaluateText() const;
    // Rebuilds m_arrRefs from the expression's references (n and the object number).
    void ParseCalcReferences(const QString& expression);
    // Rewrites the references to object `from` as references to object `to` (n1 is not part of
    // n12), and the reference list with them.
    void RenumberReference(int from, int to);

    CCorvaneDoc* m_pDocument = nullptr;
    bool m_bDragging = false;
    double m_dAspectRatio = 1.0;
    CRect m_rcPosition;
    QString m_strText;
    CPoint m_ptDragOrigin;
    bool m_bInvalidateOldArea = true;
    bool m_bEraseBack = false;
    QString m_strCalcExtra;
    int m_nDecimals = 4;
    int m_nRounding = 0;
    QString m_strExpression;
    int m_nNumber = 0;
    std::array<CDoublePoint, 4> m_ptCorner;
    CDoublePoint m_ptDragCorner;
    CDoublePoint m_ptAnchorCorner;
    CDoublePoint m_ptCenter;
    CDoublePoint m_ptRoundHandle;
    CDoublePoint m_ptRotateHandle;
    LOGBRUSH m_logBrush{};
    LOGPEN m_logPen{};
    bool m_bFixed = false;
    bool m_bTransparent = false;
    int m_nLineSpacing = 0;
    bool m_bEvenSpacing = false;
    int m_nCharSpacing = 0;
    int m_nMaxLines = 0;
    bool m_bVertical = false;
    bool m_bAutoSize = false;
    int m_nHorzAlign = 0;
    int m_nVertAlign = 0;
    int m_nLinkColumn = 0;
    COLORREF m_crText = 0;
    LOGFONT m_logFont{};
    int m_nKind = 0;
    bool m_bKeepAspect = false;
    std::vector<UINT> m_arrRefs;
    bool m_bCalcPending = false;
    bool m_bCalcPendingNext = false;

protected:
    // The layout a record follows: the version of the document being read, the current one
    // when storing or when no document is given.
    static double LoadingVersion(const CArchive& ar);
    // Writes the kind code as the kind's record begins; when loading, a code other than the
    // class's own is a damaged record.
    void SerializeKind(CArchive& ar, int classKind);
    // MoveTo has stored a new rectangle and is about to invalidate its area.
    virtual void OnPositionChanged(const CRect& /*oldPosition*/) {}
    // Undo or redo gave the object back an earlier rectangle.
    virtual void OnPositionRestored() {}
    // Undo or redo met a step of the kind's own: swap its saved state with the present one.
    virtual void ReplayOwnStep(CUndoStep& /*step*/) {}

private:
    void InitAttributeDefaults();
    std::unique_ptr<CUndoPayload> SnapshotForStep(int stepType) const;
    void ReplayStep(CUndoStep& step);
    CRect WidenedForHitTest() const;
    // The table row that is the current record, or -1 without table data.
    int CurrentRecordRow() const;
    void WriteTextToRecord(int row, const QString& text);
};
