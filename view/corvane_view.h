#pragma once

#include "platform/geometry.h"
#include "platform/view.h"

#include <QWidget>

#include <vector>

class CCorvaneDoc;
class CDrawObj;
class CMainFrame;
class CObject;

// The form view, the left pane of the main window: the background image with its objects.
class CCorvaneView : public QWidget, public CView {
    Q_OBJECT

public:
    CCorvaneView(CCorvaneDoc& document, CMainFrame& frame, QWidget* parent);
    ~CCorvaneView() override;

    CCorvaneDoc* GetDocument() const;

    // Zoom = numerator / denominator.
    int m_nZoomNum = 1;
    int m_nZoomDenom = 1;
    double GetZoom() const { return static_cast<double>(m_nZoomNum) / m_nZoomDenom; }

    // Scrolling, in device pixels.
    CPoint GetScrollPosition() const { return m_ptScroll; }
    void ScrollToPosition(CPoint position);
    CSize GetTotalSize() const { return m_sizeTotal; }
    void SetScrollSizes(CSize total) { m_sizeTotal = total; }
    CRect GetClientRect() const { return CRect::FromQRect(rect()); }

    // Between document units and client pixels, through the zoom and the scroll position.
    void DocToClient(CPoint& point) const;
    void DocToClientRect(CRect& rect) const;
    void ClientToDoc(CPoint& point) const;

    // The object selection, in selection order.
    std::vector<CDrawObj*> m_selection;
    // With `guide` the guide selection is asked instead.
    bool IsSelected(const CObject* object, bool guide) const;
    bool IsEditingObject(const CDrawObj* object) const;

    // Repaints the object's area, with room for its selection handles when it is selected.
    void InvalObj(CDrawObj* object);
    // Hint 0 repaints everything, 1 the one object.
    void UpdateObjects(CView* sender, int hint, CObject* object, bool guide);
    void OnUpdateObjects(CView* sender, int hint, CObject* object, bool guide);

private:
    CPoint m_ptScroll;
    CSize m_sizeTotal;
};
