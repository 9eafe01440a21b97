#include "platform/ruling_lines.h"

#include <algorithm>
#include <limits>

namespace {

// A pixel this dark or darker is ink.
constexpr int kInkLevel = 128;
// This many light pixels in a line still leave one line: a nick in the print, a speck of dust.
constexpr int kBridgedGap = 3;
// A line steps one pixel aside only after this many pixels straight: on a page turned by a degree
// or two it steps every 30 pixels or more, while the strokes of writing bend at once.
constexpr int kStraightBeforeStep = 8;

// The best path down the picture that ends at a pixel: how long it is (held at the length that
// makes a line), how many light pixels it has crossed since its last ink, and how far it has run
// straight since it last stepped aside.
struct PathEnd {
    std::uint16_t length = 0;
    std::uint8_t gap = 0;
    std::uint8_t straight = 0;
};

// Extends the paths ending in `before`, the row above, to the pixel at `x`.
inline PathEnd Extend(const PathEnd* before, int x, int width, bool ink, int cap)
{
    // Most of a page is paper away from any line.
    if (!ink && before[x].length == 0 && (x == 0 || before[x - 1].length == 0) && (x + 1 == width || before[x + 1].length == 0))
        return {};
    const auto reaches = [ink](const PathEnd& end) { return end.length > 0 && (ink || end.gap < kBridgedGap); };
    const auto from = [ink, cap](const PathEnd& end, bool straight) {
        return PathEnd{static_cast<std::uint16_t>(std::min(end.length + 1, cap)),
                       static_cast<std::uint8_t>(ink ? 0 : end.gap + 1),
                       static_cast<std::uint8_t>(straight ? std::min(end.straight + 1, kStraightBeforeStep) : 0)};
    };
    // Straight on wherever the path can, so that it steps only where the line does.
    if (reaches(before[x])) return from(before[x], true);
    const PathEnd* side = nullptr;
    for (const int s : {x - 1, x + 1}) {
        if (s < 0 || s >= width) continue;
        const PathEnd& end = before[s];
        if (reaches(end) && end.straight >= kStraightBeforeStep && (!side || end.length > side->length)) side = &end;
    }
    if (side) return from(*side, false);
    if (ink) return PathEnd{1, 0, kStraightBeforeStep};
    return {};
}

// Marks in `lines` the pixels on paths down the picture at least `least` long: the path that
// reaches a pixel from above joined to the one that reaches it from below. A light pixel counts
// when the gap the two cross is short and they do not both step aside into it, which would only
// graze the line.
void MarkPathsDown(const PixelGrid& ink, int least, PixelGrid& lines)
{
    const int width = ink.width;
    const int height = ink.height;
    const int cap = std::min(least, static_cast<int>(std::numeric_limits<std::uint16_t>::max()));
    std::vector<PathEnd> down(ink.cells.size());
    const std::vector<PathEnd> none(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        const PathEnd* before = y == 0 ? none.data() : &down[static_cast<std::size_t>(y - 1) * width];
        PathEnd* row = &down[static_cast<std::size_t>(y) * width];
        const std::uint8_t* inkRow = &ink.cells[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) row[x] = Extend(before, x, width, inkRow[x] != 0, cap);
    }
    std::vector<PathEnd> below = none;
    std::vector<PathEnd> up(static_cast<std::size_t>(width));
    for (int y = height - 1; y >= 0; --y) {
        const PathEnd* fromAbove = &down[static_cast<std::size_t>(y) * width];
        const std::uint8_t* inkRow = &ink.cells[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) {
            up[x] = Extend(below.data(), x, width, inkRow[x] != 0, cap);
            const PathEnd& d = fromAbove[x];
            const PathEnd& u = up[x];
            if (d.length + u.length - 1 < least) continue;
            if (inkRow[x] != 0 || (d.gap + u.gap - 1 <= kBridgedGap && d.straight + u.straight >= kStraightBeforeStep))
                lines.at(x, y) = 1;
        }
        std::swap(below, up);
    }
}

PixelGrid Transposed(const PixelGrid& grid)
{
    PixelGrid turned(grid.height, grid.width);
    // By blocks, so that both grids are read and written a cache line at a time.
    constexpr int kBlock = 32;
    for (int top = 0; top < grid.height; top += kBlock) {
        const int bottom = std::min(top + kBlock, grid.height);
        for (int left = 0; left < grid.width; left += kBlock) {
            const int right = std::min(left + kBlock, grid.width);
            for (int x = left; x < right; ++x) {
                std::uint8_t* out = &turned.cells[static_cast<std::size_t>(x) * turned.width];
                for (int y = top; y < bottom; ++y) out[y] = grid.cells[static_cast<std::size_t>(y) * grid.width + x];
            }
        }
    }
    return turned;
}

} // namespace

PixelGrid InkOf(const QImage& picture)
{
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    PixelGrid ink(gray.width(), gray.height());
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) ink.at(x, y) = row[x] < kInkLevel;
    }
    return ink;
}

PixelGrid RulingLines(const PixelGrid& ink, int least)
{
    PixelGrid lines(ink.width, ink.height);
    MarkPathsDown(ink, least, lines);
    PixelGrid across(ink.height, ink.width);
    MarkPathsDown(Transposed(ink), least, across);
    const PixelGrid acrossHere = Transposed(across);
    for (std::size_t i = 0; i < lines.cells.size(); ++i) lines.cells[i] |= acrossHere.cells[i];
    return lines;
}
