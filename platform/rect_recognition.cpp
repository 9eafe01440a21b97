#include "platform/rect_recognition.h"

#include "platform/dib.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// A pixel this dark or darker is ink.
constexpr int kInkLevel = 128;
// Runs of ink broken by this many light pixels still count as one line.
constexpr int kBridgedGap = 3;
// An interior must fill this much of its bounding rectangle to be a box.
constexpr double kLeastFill = 0.5;

struct Grid {
    int width;
    int height;
    std::vector<std::uint8_t> cells;
    std::uint8_t& at(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return cells[static_cast<std::size_t>(y) * width + x]; }
};

Grid InkOf(const QImage& picture)
{
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    Grid ink{gray.width(), gray.height(), std::vector<std::uint8_t>(static_cast<std::size_t>(gray.width()) * gray.height())};
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) ink.at(x, y) = row[x] < kInkLevel;
    }
    return ink;
}

// Marks in `lines` every run of ink along one direction at least `least` long, gaps bridged.
template <typename InkAt, typename Mark>
void MarkRuns(int length, int least, InkAt inkAt, Mark mark)
{
    int start = -1;
    int lastInk = -1;
    for (int i = 0; i <= length; ++i) {
        const bool ink = i < length && inkAt(i);
        if (ink) {
            if (start < 0 || i - lastInk - 1 > kBridgedGap) {
                if (start >= 0 && lastInk - start + 1 >= least)
                    for (int k = start; k <= lastInk; ++k) mark(k);
                start = i;
            }
            lastInk = i;
        }
    }
    if (start >= 0 && lastInk - start + 1 >= least)
        for (int k = start; k <= lastInk; ++k) mark(k);
}

Grid RulingLines(const Grid& ink)
{
    // Shorter strokes are writing: characters in the boxes, or specks.
    const int least = std::max(24, std::min(ink.width, ink.height) / 25);
    Grid lines{ink.width, ink.height, std::vector<std::uint8_t>(ink.cells.size())};
    for (int y = 0; y < ink.height; ++y)
        MarkRuns(ink.width, least, [&](int x) { return ink.at(x, y) != 0; }, [&](int x) { lines.at(x, y) = 1; });
    for (int x = 0; x < ink.width; ++x)
        MarkRuns(ink.height, least, [&](int y) { return ink.at(x, y) != 0; }, [&](int y) { lines.at(x, y) = 1; });
    return lines;
}

// The middle of the ruling line that starts next to `from` and runs by `step`, measured where it
// is thinnest among a few places along the side: where another line crosses it, it seems thicker.
template <typename IsLineAt>
int LineMiddle(int from, int step, int sideStart, int sideEnd, IsLineAt isLineAt)
{
    int thinnest = -1;
    for (const int quarter : {1, 2, 3}) {
        const int along = sideStart + (sideEnd - sideStart) * quarter / 4;
        int end = from;
        while (isLineAt(end + step, along)) end += step;
        if (thinnest < 0 || std::abs(end - from) < std::abs(thinnest - from)) thinnest = end;
    }
    return (from + thinnest) / 2;
}

} // namespace

std::vector<CRect> FindRuledBoxes(const QImage& picture)
{
    std::vector<CRect> boxes;
    if (picture.isNull()) return boxes;
    Grid lines = RulingLines(InkOf(picture));
    const int width = lines.width;
    const int height = lines.height;
    const auto isLine = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && lines.at(x, y) == 1; };
    // 2 marks a pixel already filled.
    std::vector<int> stack;
    for (int startY = 0; startY < height; ++startY) {
        for (int startX = 0; startX < width; ++startX) {
            if (lines.at(startX, startY) != 0) continue;
            CRect inside(startX, startY, startX, startY);
            long long filled = 0;
            bool open = false;
            stack.assign(1, startY * width + startX);
            lines.at(startX, startY) = 2;
            while (!stack.empty()) {
                const int index = stack.back();
                stack.pop_back();
                const int x = index % width;
                const int y = index / width;
                ++filled;
                inside.left = std::min<int>(inside.left, x);
                inside.right = std::max<int>(inside.right, x);
                inside.top = std::min<int>(inside.top, y);
                inside.bottom = std::max<int>(inside.bottom, y);
                open = open || x == 0 || y == 0 || x == width - 1 || y == height - 1;
                const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& n : next) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height || lines.at(n[0], n[1]) != 0) continue;
                    lines.at(n[0], n[1]) = 2;
                    stack.push_back(n[1] * width + n[0]);
                }
            }
            const long long area = static_cast<long long>(inside.right - inside.left + 1) * (inside.bottom - inside.top + 1);
            // The paper around the form reaches the picture's edge; a box is closed on all sides.
            if (open || filled < kLeastFill * area) continue;
            const auto across = [&](int x, int y) { return isLine(x, y); };
            const auto down = [&](int y, int x) { return isLine(x, y); };
            boxes.emplace_back(LineMiddle(inside.left - 1, -1, inside.top, inside.bottom, across),
                               LineMiddle(inside.top - 1, -1, inside.left, inside.right, down),
                               LineMiddle(inside.right + 1, 1, inside.top, inside.bottom, across),
                               LineMiddle(inside.bottom + 1, 1, inside.left, inside.right, down));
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
