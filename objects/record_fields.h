#pragma once

// The fields of object records, each written when the archive stores and read back into the
// same member when it loads, so that a record's layout is written down once.

#include "platform/colorref.h"
#include "platform/gdi_structs.h"

#include <QString>

class CArchive;

// A 32-bit signed integer.
void SerializeInt(CArchive& ar, int& value);
// A 64-bit double.
void SerializeDouble(CArchive& ar, double& value);

// Positions, sizes, font heights and module widths of objects read from a file or a block stay
// within this many pixels of 0, far beyond any real form; a record beyond it is refused. Within
// it, sums, differences, doublings and the products the drawing forms of two such values taken
// in 64 bits all fit, so nothing later overflows.
constexpr int kLargestCoordinate = 1 << 24;
// A 32-bit signed integer that a loaded record may hold only within ±kLargestCoordinate.
void SerializeCoordinate(CArchive& ar, int& value);
// A double that a loaded record may hold only finite and within ±kLargestCoordinate.
void SerializeCoordinate(CArchive& ar, double& value);
// Lengths across a figure (sides, radii, roundings) reach twice the coordinate range, and more
// on a diagonal, so a shape that loaded within the coordinate range saves lengths its reader
// takes back; products of two such lengths still fit in 64 bits.
constexpr int kLargestLength = 4 * kLargestCoordinate;
void SerializeLength(CArchive& ar, int& value);
void SerializeLength(CArchive& ar, double& value);
// A Windows RGB value as a 32-bit word.
void SerializeColor(CArchive& ar, COLORREF& color);
// A 32-bit integer; any value other than 0 reads as set.
void SerializeFlag(CArchive& ar, bool& flag);
// Two flags in one 32-bit word: the first in the high half, the second in the low half.
void SerializeFlagPair(CArchive& ar, bool& high, bool& low);
// A counted code-page-932 string.
void SerializeCString(CArchive& ar, QString& text);
// The 60-byte font record: the five 32-bit fields, the eight byte fields and the face as 32
// zero-filled code-page-932 bytes.
void SerializeFont(CArchive& ar, LOGFONT& font);
