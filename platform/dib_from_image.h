#pragma once

// Packed DIBs made from Qt images.

#include "platform/global_block.h"

#include <QImage>

#include <cstdint>

// A 24-bit DIB with a 40-byte header holding the image's pixels, bottom row first unless
// `topDown`, with the given resolution; empty for a null image or when the memory cannot be had.
GlobalBlock PackedDibFromImage(const QImage& image, std::int32_t xPelsPerMeter, std::int32_t yPelsPerMeter, bool topDown = false);

class QImageReader;

// The reader's picture as PackedDibFromImage gives it, bottom row first, with the picture's
// resolution; empty when it cannot be read. A picture the reader decodes as 32-bit pixels is
// decoded straight into the block that then holds it, so that it is never held twice over.
GlobalBlock PackedDibFromReader(QImageReader& reader);
