#pragma once

// Bitmaps 315 to 318 of the print-position dialog's 12 × 12 button that opens and closes its
// scale section: 318 (at rest) and 315 (held down) point down, to open the hidden section; 317
// and 316 point up, to close it while it shows. At rest the button is raised, held down sunken.

#include <QPixmap>

constexpr int IDB_SCALE_OPEN_PRESSED = 315;
constexpr int IDB_SCALE_CLOSE_PRESSED = 316;
constexpr int IDB_SCALE_CLOSE = 317;
constexpr int IDB_SCALE_OPEN = 318;

// Null for any other id.
QPixmap LoadScaleToggleBitmap(int id);
