#pragma once

// The background picture as printed pages draw it: cut across into a fixed set of bands, each an
// image over the picture's own rows. Every page draws the same band images, so a PDF embeds each
// band once, and the PDF engine, which converts every image it embeds as a whole, holds one band
// at a time instead of a second copy of the whole picture.

#include "platform/dib.h"

#include <vector>

struct BackgroundBand {
    QImage rows;       // the band's rows in the order the picture stores them
    int firstRow = 0;  // where the band starts among the stored rows
};

struct BackgroundBands {
    DibRows picture;  // the whole picture, which the bands' rows belong to
    std::vector<BackgroundBand> bands;
};

// Four bands: each page draws every one, and a band costs the PDF engine its own drawing
// commands on every page, while it holds a quarter of the picture converted at most.
// Bands start on a multiple of 16 rows, where a JPEG's blocks start, and each but the last
// reaches 16 rows into the next one, which is drawn over it. A viewer smooths an image's edges
// over about a pixel of its own; where bands merely met, or overlapped by less than that, it
// would show a light hairline between them, and 16 rows cover a pixel down to about 20 dpi.
// No bands for a null picture.
BackgroundBands CutIntoBands(DibRows picture);
