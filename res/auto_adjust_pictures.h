#pragma once

// The pictures of the automatic print-position adjustment's two steps, drawn here rather than
// shipped as files: JPEG 349 shows the test sheet coming out of the printer with its frame and
// the arrow that points at the sheet's corner; JPEG 348 shows that sheet laid on the
// scanner's glass with the arrow's corner in the glass's reference corner.

#include <QImage>

inline constexpr int kAutoAdjustPictureWidth = 400;
inline constexpr int kAutoAdjustPictureHeight = 260;

const QImage& AutoAdjustPrintPicture();
const QImage& AutoAdjustScanPicture();
