#pragma once

// A received scan as a BMP file and as the background picture it becomes.

#include "platform/global_block.h"

#include <QByteArray>

#include <memory>

class CImage;

// The BMP file of a scanned packed bitmap: a 40-byte header carrying the scan's resolution, the
// colour table (a 1-, 4- or 8-bit picture without a colour count gets the full table) and the
// bits. Empty for an empty block, or one too short for what its header announces.
QByteArray BmpFileFromScan(const GlobalBlock& dib, int dpiX, int dpiY);

// The picture of a scan at 24 bits per pixel, as a background is kept; null when the scan holds
// no picture that can be read.
std::unique_ptr<CImage> ImageFromScan(const GlobalBlock& dib, int dpiX, int dpiY);
