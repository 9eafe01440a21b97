/*
 * Plain int arithmetic for positions, extents and rectangles, with conversions between them and
 * Qt's types. A CSize doubles as a displacement: adding it to a CPoint gives a point, and
 * subtracting two points gives it back. CRect keeps four edges as given and derives width, height
 * and emptiness from them, so an inverted rectangle can be held but counts as empty. The Offset,
 * Inflate and Deflate methods change the object itself, while binary + and - return a new value.
 */
#pragma once

// Point, size and rectangle value types with the Windows conventions the program's geometry
// relies on: a rectangle's right and bottom edges are exclusive, and nothing is normalised
// unless asked.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

struct CSize {
    int cx = 0;
    int cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int width, int height) : cx(width), cy(height) {}

    constexpr bool operator==(const CSize&) const = default;
    constexpr CSize operator+(CSize other) const { return {cx + other.cx, cy + other.cy}; }
    constexpr CSize operator-(CSize other) const { return {cx - other.cx, cy - other.cy}; }
    constexpr CSize operator-() const { return {-cx, -cy}; }
    QSize ToQSize() const { return {cx, cy}; }
};

struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}
    // Explicit, so a size turns into a position only where the conversion is written out.
    explicit constexpr CPoint(CSize size) : x(size.cx), y(size.cy) {}
    explicit CPoint(const QPoint& point) : x(point.x()), y(point.y()) {}

    constexpr bool operator==(const CPoint&) const = default;
    constexpr void Offset(int dx, int dy) { x += dx; y += dy; }
    constexpr void Offset(CSize size) { Offset(size.cx, size.cy); }
    constexpr CPoint& operator+=(CSize size) { Offset(size); return *this; }
    constexpr CPoint& operator-=(CSize size) { Offset(-size.cx, -size.cy); return *this; }
    constexpr CPoint& operator+=(CPoint point) { Offset(point.x, point.y); return *this; }
    constexpr CPoint& operator-=(CPoint point) { Offset(-point.x, -point.y); return *this; }
    constexpr CPoint operator+(CSize size) const { return {x + size.cx, y + size.cy}; }
    constexpr CPoint operator-(CSize size) const { return {x - size.cx, y - size.cy}; }
    constexpr CPoint operator+(CPoint point) const { return {x + point.x, y + point.y}; }
    // The difference of two points is a size, as in the framework.
    constexpr CSize operator-(CPoint point) const { return {x - point.x, y - point.y}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
    QPoint ToQPoint() const { return {x, y}; }
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRect(CPoint topLeft, CPoint bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
    // The size leads to the exclusive corner: point (2, 3) with size (10, 5) gives right 12 and
    // bottom 8.
    constexpr CRect(CPoint topLeft, CSize size)
        : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}
    // A QRect's right() is inclusive; ours is not.
    static CRect FromQRect(const QRect& rect) { return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()}; }

    constexpr bool operator==(const CRect&) const = default;

    // Negative when the edges are inverted; call NormalizeRect first where a positive extent is
    // needed.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // Integer division rounds toward zero: the centre of 0 to 5 is 2, that of -5 to 0 is -2.
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    // Stricter than IsRectEmpty: (5, 5, 5, 5) is empty but not null.
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr bool PtInRect(CPoint point) const
    {
        // A point on a shared edge belongs to just one of two adjoining rectangles: x = 10 is
        // outside 0 to 10 but inside 10 to 20.
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    constexpr bool EqualRect(const CRect& other) const { return *this == other; }

    constexpr void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    // Orders each axis on its own: (10, 0, 4, 5) becomes (4, 0, 10, 5). Needed before PtInRect,
    // IntersectRect or UnionRect when the corners may come in any order, since an inverted
    // rectangle holds no point for them.
    constexpr void NormalizeRect()
    {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    // The amounts apply to each side, so a width of 10 inflated by 3 becomes 16.
    constexpr void InflateRect(int dx, int dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
    constexpr void InflateRect(CSize size) { InflateRect(size.cx, size.cy); }
    constexpr void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    // The edges may cross: a width of 10 deflated by 6 becomes -2, which IsRectEmpty reports as
    // empty.
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(CSize size) { InflateRect(-size.cx, -size.cy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    constexpr void OffsetRect(CSize size) { OffsetRect(size.cx, size.cy); }
    constexpr void OffsetRect(CPoint point) { OffsetRect(point.x, point.y); }
    constexpr CRect& operator+=(CPoint point) { OffsetRect(point); return *this; }
    constexpr CRect& operator-=(CPoint point) { OffsetRect(-point.x, -point.y); return *this; }
    constexpr CRect operator+(CPoint point) const { CRect moved = *this; moved += point; return moved; }
    constexpr CRect operator-(CPoint point) const { CRect moved = *this; moved -= point; return moved; }

    // Both return false and leave an empty rectangle when the result is empty, like the Windows calls.
    constexpr bool IntersectRect(const CRect& a, const CRect& b)
    {
        *this = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
        // Rectangles that merely touch end here: 0 to 10 and 10 to 20 give left = right = 10.
        // Disjoint ones give inverted edges, which the reset to zeros removes.
        if (IsRectEmpty()) {
            SetRectEmpty();
            return false;
        }
        return true;
    }
    constexpr bool UnionRect(const CRect& a, const CRect& b)
    {
        // An empty operand is left out, so that its coordinates don't stretch the result: an
        // all-zero a with b = (5, 5, 10, 10) gives b, not (0, 0, 10, 10). When both are empty, b
        // is copied and the check below turns it into zeros.
        if (a.IsRectEmpty()) *this = b;
        else if (b.IsRectEmpty()) *this = a;
        else *this = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
        if (IsRectEmpty()) {
            SetRectEmpty();
            return false;
        }
        return true;
    }

    // Passes width and height, so for edges 0 to 10 the QRect's inclusive right() is 9.
    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }
};
