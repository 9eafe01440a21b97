#pragma once

// Changing a picture's resolution while it keeps its printed size.

#include "platform/global_block.h"

// A new 24-bit packed DIB holding the picture at the target resolution, by bilinear
// interpolation: width × target x / source x and height × target y / source y, rounded, with
// the target resolution in its header. Empty for a null or damaged block, a picture that is not
// 24 bits per pixel, any resolution below 1, a result with no pixels or one too large for a
// packed DIB, and when the memory cannot be had. The source is only read.
GlobalBlock ResampleDIB24(const GlobalBlock* dib, int srcDpiX, int srcDpiY, int dstDpiX, int dstDpiY);
