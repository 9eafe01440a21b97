#pragma once

// The records that describe pens, brushes and fonts. Documents store them field by field in the
// Windows layout, so the field widths follow it: LOGPEN is 16 bytes, LOGBRUSH 12, and LOGFONT
// holds its face as UTF-16 code units (the archive converts it to code page 932 at the edge).

#include "platform/colorref.h"
#include "platform/geometry.h"

#include <QString>

#include <cstdint>

struct LOGPEN {
    std::uint32_t lopnStyle = 0;
    CPoint lopnWidth;  // only x is used
    COLORREF lopnColor = 0;
};

struct LOGBRUSH {
    std::uint32_t lbStyle = 0;
    COLORREF lbColor = 0;
    std::int32_t lbHatch = 0;
};

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    std::int32_t lfHeight = 0;  // < 0: character height, > 0: cell height, in logical units
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;  // tenths of a degree, anticlockwise
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char16_t lfFaceName[LF_FACESIZE] = {};

    bool operator==(const LOGFONT&) const = default;
};

// A plain font of a face and height (FW_NORMAL, Shift JIS, the rest 0).
LOGFONT MakeLogFont(const QString& face, int height);

// The face name up to its terminator.
QString FaceName(const LOGFONT& font);
// Stores at most LF_FACESIZE - 1 code units and the terminator; a surrogate pair is never split.
void SetFaceName(LOGFONT& font, const QString& face);

// Text metrics in logical units of the device context that measured them.
struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    int tmOverhang = 0;
    std::uint8_t tmItalic = 0;
    std::uint8_t tmUnderlined = 0;
    std::uint8_t tmStruckOut = 0;
    std::uint8_t tmCharSet = 0;
};

// Description of a device-dependent bitmap.
struct BITMAP {
    int bmWidth = 0;
    int bmHeight = 0;
    int bmWidthBytes = 0;
    int bmPlanes = 1;
    int bmBitsPixel = 0;
};
