#pragma once

// Where a form lands on the paper: image pixels to the page's logical units from the image's
// resolution, the print magnification, the print-position correction and the stretch format.
// The page's viewport is its own resolution, so one logical unit of the window is the part of an
// image pixel that the magnification gives.

#include "platform/geometry.h"

struct PrintMappingInput {
    int dpiX = 96;
    int dpiY = 96;
    double widthRate = 1.0;
    double heightRate = 1.0;
    // The correction in inches.
    double offsetX = 0.0;
    double offsetY = 0.0;
    // 0 as is, 1 each axis stretched to the printable area, 2 both by the smaller factor.
    int stretchFormat = 0;
    CSize imageSize;
    // The printable area of the job's own page, in inches.
    double printableWidth = 0.0;
    double printableHeight = 0.0;
};

struct PrintWindowMapping {
    CSize windowExt;
    CPoint windowOrg;
};

// The offsets move the page at the stored magnification, whatever the stretch. A magnification
// that is not a positive number (a damaged file) counts as 1, so the page stays finite.
PrintWindowMapping ComputePrintMapping(const PrintMappingInput& input);
