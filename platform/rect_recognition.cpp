#include "platform/rect_recognition.h"

#include "platform/dib.h"
#include "platform/ruling_lines.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// An interior must fill this much of its bounding rectangle to be a box.
constexpr double kLeastFill = 0.5;

// Where one interior reaches on each row and each column, so that a side is measured from the
// line beside it wherever that line runs, also when it is slanted.
class Reach {
public:
    Reach(int width, int height)
        : m_rowFirst(static_cast<std::size_t>(height), kNone), m_rowLast(static_cast<std::size_t>(height), -1),
          m_columnFirst(static_cast<std::size_t>(width), kNone), m_columnLast(static_cast<std::size_t>(width), -1)
    {
    }
    void AddSpan(int y, int left, int right)
    {
        m_rowFirst[y] = std::min(m_rowFirst[y], left);
        m_rowLast[y] = std::max(m_rowLast[y], right);
        for (int x = left; x <= right; ++x) {
            m_columnFirst[x] = std::min(m_columnFirst[x], y);
            m_columnLast[x] = std::max(m_columnLast[x], y);
        }
    }
    // The interior's outermost pixel on a row or column; `bound`, its bounding rectangle's side,
    // where the interior has none there.
    int RowFirst(int y, int bound) const { return OrBound(m_rowFirst[y], m_rowLast[y], bound, true); }
    int RowLast(int y, int bound) const { return OrBound(m_rowFirst[y], m_rowLast[y], bound, false); }
    int ColumnFirst(int x, int bound) const { return OrBound(m_columnFirst[x], m_columnLast[x], bound, true); }
    int ColumnLast(int x, int bound) const { return OrBound(m_columnFirst[x], m_columnLast[x], bound, false); }
    // Forgets the interior whose bounding rectangle this is.
    void Clear(const CRect& inside)
    {
        std::fill(m_rowFirst.begin() + inside.top, m_rowFirst.begin() + inside.bottom + 1, kNone);
        std::fill(m_rowLast.begin() + inside.top, m_rowLast.begin() + inside.bottom + 1, -1);
        std::fill(m_columnFirst.begin() + inside.left, m_columnFirst.begin() + inside.right + 1, kNone);
        std::fill(m_columnLast.begin() + inside.left, m_columnLast.begin() + inside.right + 1, -1);
    }

private:
    static constexpr int kNone = std::numeric_limits<int>::max();
    static int OrBound(int first, int last, int bound, bool wantFirst) { return first > last ? bound : wantFirst ? first : last; }

    std::vector<int> m_rowFirst;
    std::vector<int> m_rowLast;
    std::vector<int> m_columnFirst;
    std::vector<int> m_columnLast;
};

// The middle of the ruling line beside one side of an interior, walking out by `step` from the
// interior's outermost pixel `edge(along)` at a few places along the side. Where another line
// meets it, it seems thicker, so only the places where it is thinnest count; their middles are
// averaged, which is the middle of the side also when the line is slanted.
template <typename Edge, typename IsLineAt>
int LineMiddle(int sideStart, int sideEnd, int step, Edge edge, IsLineAt isLineAt)
{
    struct Place {
        int thickness;
        int twiceMiddle;
    };
    Place places[3];
    for (int quarter = 1; quarter <= 3; ++quarter) {
        const int along = sideStart + (sideEnd - sideStart) * quarter / 4;
        const int from = edge(along) + step;
        int end = from;
        while (isLineAt(end + step, along)) end += step;
        places[quarter - 1] = {std::abs(end - from), from + end};
    }
    const int thinnest = std::min({places[0].thickness, places[1].thickness, places[2].thickness});
    int sum = 0;
    int count = 0;
    for (const Place& place : places) {
        // A pixel more is the unevenness of a printed or scanned line, not a line meeting it.
        if (place.thickness > thinnest + 1) continue;
        sum += place.twiceMiddle;
        ++count;
    }
    // To the nearest pixel; of the two middle pixels of a line of even width, the later.
    return (sum + count) / (2 * count);
}

} // namespace

std::vector<CRect> FindRuledBoxes(const QImage& picture)
{
    std::vector<CRect> boxes;
    if (picture.isNull()) return boxes;
    const PixelGrid ink = InkOf(picture);
    // Shorter strokes are writing: characters in the boxes, or specks.
    const int least = std::max(24, std::min(ink.width, ink.height) / 25);
    PixelGrid lines = RulingLines(ink, least);
    const int width = lines.width;
    const int height = lines.height;
    const auto isLine = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && lines.at(x, y) == 1; };
    Reach reach(width, height);
    // 2 marks a pixel already filled. The fill goes by spans of a row: seeds of the spans still
    // to fill, as (x, y).
    std::vector<std::pair<int, int>> seeds;
    for (int startY = 0; startY < height; ++startY) {
        for (int startX = 0; startX < width; ++startX) {
            if (lines.at(startX, startY) != 0) continue;
            CRect inside(startX, startY, startX, startY);
            long long filled = 0;
            bool open = false;
            seeds.assign(1, {startX, startY});
            while (!seeds.empty()) {
                const auto [x, y] = seeds.back();
                seeds.pop_back();
                if (lines.at(x, y) != 0) continue;
                int left = x;
                while (left > 0 && lines.at(left - 1, y) == 0) --left;
                int right = x;
                while (right + 1 < width && lines.at(right + 1, y) == 0) ++right;
                std::fill(&lines.at(left, y), &lines.at(left, y) + (right - left + 1), std::uint8_t{2});
                filled += right - left + 1;
                reach.AddSpan(y, left, right);
                inside.left = std::min<int>(inside.left, left);
                inside.right = std::max<int>(inside.right, right);
                inside.top = std::min<int>(inside.top, y);
                inside.bottom = std::max<int>(inside.bottom, y);
                open = open || left == 0 || y == 0 || right == width - 1 || y == height - 1;
                for (const int next : {y - 1, y + 1}) {
                    if (next < 0 || next >= height) continue;
                    for (int column = left; column <= right; ++column)
                        if (lines.at(column, next) == 0 && (column == left || lines.at(column - 1, next) != 0))
                            seeds.emplace_back(column, next);
                }
            }
            const long long area = static_cast<long long>(inside.right - inside.left + 1) * (inside.bottom - inside.top + 1);
            // The paper around the form reaches the picture's edge; a box is closed on all sides.
            const bool box = !open && filled >= kLeastFill * area;
            if (box) {
                const auto across = [&](int x, int y) { return isLine(x, y); };
                const auto down = [&](int y, int x) { return isLine(x, y); };
                boxes.emplace_back(
                    LineMiddle(inside.top, inside.bottom, -1, [&](int y) { return reach.RowFirst(y, inside.left); }, across),
                    LineMiddle(inside.left, inside.right, -1, [&](int x) { return reach.ColumnFirst(x, inside.top); }, down),
                    LineMiddle(inside.top, inside.bottom, 1, [&](int y) { return reach.RowLast(y, inside.right); }, across),
                    LineMiddle(inside.left, inside.right, 1, [&](int x) { return reach.ColumnLast(x, inside.bottom); }, down));
            }
            reach.Clear(inside);
            if (static_cast<int>(boxes.size()) == kMostRecognizedRects) return boxes;
        }
    }
    return boxes;
}

int BmptoMem(const GlobalBlock& dib, CRect* rects, CRect area)
{
    const std::optional<PackedDib> bitmap = PackedDib::FromBlock(dib);
    if (!bitmap) return 0;
    const QRect whole(0, 0, bitmap->Width(), bitmap->Height());
    const bool everything = area.left == 0 && area.top == 0 && area.right == 0 && area.bottom == 0;
    const QRect searched = everything ? whole : whole.intersected(QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1)));
    if (searched.isEmpty()) return 0;
    const std::vector<CRect> boxes = FindRuledBoxes(bitmap->ToImage(searched));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        rects[i] = boxes[i];
        rects[i].OffsetRect(searched.left(), searched.top());
    }
    return static_cast<int>(boxes.size());
}
