#pragma once

// Whether four corners run clockwise on the screen (y growing downwards), so that a mirrored
// outline can be told from a turned one.

#include "objects/double_point.h"

#include <array>

bool CornersRunClockwise(const std::array<CDoublePoint, 4>& corners);
