#pragma once

// The barcode library the program draws its barcodes with. A barcode is given as a data
// string: a symbology prefix and the symbol's content, zero-terminated, in code page 932:
//
//   "C39-*ABC-12*"    Code 39; the asterisks are the start and stop characters
//   "JAN-4901234567894", "JAN-490123456789"    JAN-13, with or without its check digit
//   "JAS-49012347", "JAS-4901234"              JAN-8, with or without its check digit
//   "NW7-A123D"       NW-7 (Codabar) with start and stop characters A to D
//   "ITF-12345678"    Interleaved 2 of 5, an even number of digits
//
// A check digit that is given must be right. The narrowest bar and space are one module, drawn
// `moduleWidth` whole pixels wide; wide elements are whole modules too, so every bar edge falls
// on a pixel edge and no bar is blurred.

#include <cstdint>

class CDC;

// The width in pixels of the bars alone (no quiet zones) with modules `moduleWidth` pixels
// wide; 0 when the data string is not a barcode this library can draw or the module width is 0.
// The context is the one the bars will be drawn for; the width does not depend on it.
int GetBarcodeWidth(const char* data, std::uint16_t moduleWidth, CDC& dc);

// Draws the bars black into the context's selected bitmap, from x + quietZone to the right and
// from y down, `height` pixels high, leaving everything else as it was (the caller has filled
// the bitmap white, so the quiet zones stay white). Returns 0 on success, 1 when the data
// string is refused or the module width or height is not positive.
int BarcodeDisplay2(const char* data, int x, int y, std::uint16_t quietZone, int height,
                    std::uint16_t moduleWidth, CDC& dc);
