#pragma once

// An icon drawn in vectors on a 16 × 16 grid, scaled to whatever size and screen it is shown at,
// so it stays sharp at 24 pixels and on 200 % screens alike.

#include <QIcon>

class QPainter;

namespace res {

using PictureDrawing = void (*)(QPainter&);

QIcon DrawnIcon(PictureDrawing drawing);

} // namespace res
