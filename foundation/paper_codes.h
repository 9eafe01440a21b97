#pragma once

// Paper sizes and orientations travel through documents and settings as the Windows device-mode
// codes; QPageSize knows the same codes, so the conversion follows its table both ways.

#include <QPageLayout>
#include <QPageSize>

constexpr short DMPAPER_LETTER = 1;
constexpr short DMPAPER_LEGAL = 5;
constexpr short DMPAPER_A3 = 8;
constexpr short DMPAPER_A4 = 9;
constexpr short DMPAPER_A5 = 11;
constexpr short DMPAPER_B4 = 12;  // JIS B4
constexpr short DMPAPER_B5 = 13;  // JIS B5
constexpr short DMPAPER_JAPANESE_POSTCARD = 43;
// A size that has no code of its own.
constexpr short DMPAPER_USER = 256;

constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;

// The page size of a paper code; an invalid QPageSize for a code that names no known size.
QPageSize PageSizeFromPaperCode(short code);
// The paper code of a page size; DMPAPER_USER for a size without one.
short PaperCodeFromPageSize(const QPageSize& size);

bool IsOrientationCode(short code);
// Only for codes that pass IsOrientationCode.
QPageLayout::Orientation PageOrientationFromCode(short code);
short OrientationCodeFromPageOrientation(QPageLayout::Orientation orientation);
