#pragma once

// A guide line: a horizontal or vertical line across the page that helps to place objects. It is
// drawn on screen only, and objects snap to it when the document's guide snapping is on. The
// document owns its guides and stores them in the document file.

#include "platform/geometry.h"
#include "platform/object.h"

#include <Qt>

class CArchive;
class CCorvaneDoc;
class CCorvaneView;
class CDC;

namespace GuideOrientation {
constexpr int Horizontal = 0; // the position is a y
constexpr int Vertical = 1;   // the position is an x
} // namespace GuideOrientation

// What a point hits of a guide.
namespace GuideHit {
constexpr int None = 0;
constexpr int Horizontal = 1;
constexpr int Vertical = 2;
} // namespace GuideHit

class CGuideLine : public CObject {
    DECLARE_SERIAL(CGuideLine)

public:
    // For loading.
    CGuideLine() = default;
    CGuideLine(int orientation, double position, CCorvaneDoc* document);

    // The orientation as a signed 32-bit number, then the position as a double.
    void Serialize(CArchive& ar) override;
    // The normalised rectangle and the guide's strip have an area in common.
    virtual bool Intersects(const CRect& rect) const;

    // Across the visible part of the page, on screen only and only with a background image.
    void Draw(CDC& dc, bool printing) const;
    // The strip of 4 document units around the guide, across the page.
    CRect GetRect() const;
    // `point` in document units: which guide it hits, GuideHit::None outside the strip.
    int HitTest(CPoint point) const;
    // Moves the guide by the offset along its own axis, within the page; nothing while the
    // document's guides are locked, unless the guide is being placed.
    void MoveTo(CCorvaneView* view, int dx, int dy);
    // Asks the form view to redraw the guide.
    void Invalidate();

    int GetOrientation() const { return m_nOrientation; }
    double GetPos() const { return m_dPosition; }
    bool IsVertical() const { return m_nOrientation == GuideOrientation::Vertical; }

    // Set while a guide just pulled out of a ruler is being dragged: it moves even when guides
    // are locked and is drawn dotted.
    bool m_bPlacing = false;
    CCorvaneDoc* m_pDocument = nullptr;

private:
    double m_dPosition = 0.0;
    int m_nOrientation = GuideOrientation::Horizontal;
};

// The cursor over a guide for a hit result; the guide tool's own cursor for anything else.
Qt::CursorShape GuideCursor(int hit);
