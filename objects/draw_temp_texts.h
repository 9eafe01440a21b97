#pragma once

// The bulk-text grid (kind 6): a temporary object for laying out many text objects at once. The
// user drags its rectangle, the creation dialog divides it into rows and columns of equal cells,
// the user drags the inner dividers, and committing the grid makes every cell a text object. It
// is never printed and not counted against the object limit.

#include "objects/draw_obj.h"

#include <vector>

class CDrawTempTexts : public CDrawObj {
    DECLARE_SERIAL(CDrawTempTexts)

public:
    CDrawTempTexts();
    CDrawTempTexts(const CRect& position, CCorvaneDoc* document);
    ~CDrawTempTexts() override;

    void Serialize(CArchive& ar) override;

    // Handles 1 to 8 size the grid; then come the row dividers and the column dividers, each in
    // array order.
    int GetHandleCount() override;
    CRect GetHandleRect(int handle, CCorvaneView* view) override;
    Qt::CursorShape GetHandleCursor(int handle) override;
    void Draw(CDC& dc, bool printing) override;
    void DrawTracker(CDC& dc, int state) override;
    void MoveHandleTo(int handle, CPoint point, CCorvaneView* view) override;
    // The creation dialog; OK divides the grid, cancel removes and destroys it.
    void OnEditProperties() override;
    void DrawDragOutline(CDC& dc) override;
    // A divider drag saves the dividers.
    void BeginUndoStep(int actionKind) override;

    // A divider is shown while it lies strictly inside the grid; a hidden one is not drawn, has
    // no handle area and makes no cell edge.
    bool IsRowDividerShown(DWORD offset) const;
    bool IsColumnDividerShown(DWORD offset) const;
    // Equal cells: the dividers of `rows` by `columns`.
    void Divide(int rows, int columns);

    // y of a row divider or x of a column divider being dragged, for the drag outline.
    int m_nDividerPos = 0;
    int m_nRows = 0;
    int m_nColumns = 0;
    // Offsets of the inner lines from the top (rows) and from the left (columns) of the grid.
    std::vector<DWORD> m_rowDividers;
    std::vector<DWORD> m_columnDividers;

protected:
    void ReplayOwnStep(CUndoStep& step) override;

private:
    bool IsRowDividerHandle(int handle) const;
    bool IsColumnDividerHandle(int handle) const;
    DWORD& DividerOf(int handle);
};
