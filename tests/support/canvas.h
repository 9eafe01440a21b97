#pragma once

// A white bitmap to draw on in tests, with helpers to read its pixels as colour values.

#include "platform/colorref.h"

#include <QImage>
#include <QRect>

#include <string>

inline QImage WhiteCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline COLORREF PixelAt(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }

// One character per pixel of a row: '#' black, '.' white, '?' anything else.
inline std::string RowPattern(const QImage& image, int y, int from, int to)
{
    std::string row;
    for (int x = from; x < to; ++x) {
        const COLORREF pixel = PixelAt(image, x, y);
        row += pixel == RGB(0, 0, 0) ? '#' : pixel == RGB(255, 255, 255) ? '.' : '?';
    }
    return row;
}

// Number of non-white pixels in the rectangle [x0, x1) × [y0, y1).
inline int InkCount(const QImage& image, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += PixelAt(image, x, y) != RGB(255, 255, 255);
    return count;
}

// The smallest rectangle holding every non-white pixel; empty when there is none.
inline QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) != RGB(255, 255, 255)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Columns holding ink: the horizontal extent of what was drawn.
inline int InkWidth(const QImage& image) { return InkBounds(image).width(); }
