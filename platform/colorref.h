/*
 * Packs colours with red in the lowest byte, so RGB(1, 2, 3) is 0x00030201, and converts them to
 * and from QColor. A channel keeps its low eight bits, and a QColor's alpha is dropped.
 */
#pragma once

// Windows colour values: 0x00BBGGRR.

#include <QColor>

#include <cstdint>

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF color) { return static_cast<int>(color & 0xFF); }
constexpr int GetGValue(COLORREF color) { return static_cast<int>((color >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF color) { return static_cast<int>((color >> 16) & 0xFF); }

inline QColor ToQColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }
inline COLORREF FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }
