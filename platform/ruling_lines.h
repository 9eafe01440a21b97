#pragma once

// The ruling lines of a scanned form: which pixels belong to lines long enough to bound a box.
// A line may be slanted, as on a page that went through the scanner a little turned.

#include <QImage>

#include <cstdint>
#include <vector>

// One byte a pixel, by rows.
struct PixelGrid {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;

    PixelGrid() = default;
    PixelGrid(int w, int h) : width(w), height(h), cells(static_cast<std::size_t>(w) * h) {}
    std::uint8_t& at(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return cells[static_cast<std::size_t>(y) * width + x]; }
};

// 1 where the picture is dark enough to be ink.
PixelGrid InkOf(const QImage& picture);

// 1 for every pixel of ink on a line at least `least` pixels long across or down the picture,
// and for the light pixels of the few-pixel gaps in such a line; 0 elsewhere.
PixelGrid RulingLines(const PixelGrid& ink, int least);
