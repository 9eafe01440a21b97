/*
 * Reads or writes single fields of a stored record, each function taking the direction from the
 * archive. One call thus serves both ways, and the order of the calls is the layout of the record.
 * Coordinates and lengths are checked only on loading, where a value out of range ends the load
 * with a badFormat exception.
 */
#include "objects/record_fields.h"

#include "foundation/wide_string_archive.h"
#include "objects/face_name.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "platform/cp932.h"

#include <cmath>
#include <cstring>

void SerializeInt(CArchive& ar, int& value)
{
    if (ar.IsStoring()) ar << static_cast<LONG>(value);
    else ar >> value;
}

void SerializeDouble(CArchive& ar, double& value)
{
    if (ar.IsStoring()) ar << value;
    else ar >> value;
}

namespace {

// The test for a finite value is needed because NaN compares false with any limit and would pass
// the second test. The limit itself is allowed. Working in double also keeps the absolute value of
// the smallest int from overflowing.
void RequireWithin(double value, int largest)
{
    if (!std::isfinite(value) || std::abs(value) > largest) throw CArchiveException(CArchiveException::badFormat);
}

void RequireCoordinate(double value)
{
    RequireWithin(value, kLargestCoordinate);
}

} // namespace

void SerializeCoordinate(CArchive& ar, int& value)
{
    SerializeInt(ar, value);
    // The field already holds the rejected value when this throws.
    if (ar.IsLoading()) RequireCoordinate(value);
}

void SerializeCoordinate(CArchive& ar, double& value)
{
    SerializeDouble(ar, value);
    if (ar.IsLoading()) RequireCoordinate(value);
}

void SerializeLength(CArchive& ar, int& value)
{
    SerializeInt(ar, value);
    if (ar.IsLoading()) RequireWithin(value, kLargestLength);
}

void SerializeLength(CArchive& ar, double& value)
{
    SerializeDouble(ar, value);
    if (ar.IsLoading()) RequireWithin(value, kLargestLength);
}

void SerializeColor(CArchive& ar, COLORREF& color)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(color);
    } else {
        DWORD value = 0;
        ar >> value;
        color = value;
    }
}

void SerializeFlag(CArchive& ar, bool& flag)
{
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(flag);
    } else {
        LONG value = 0;
        ar >> value;
        flag = value != 0;
    }
}

// Two flags share one 32-bit value: high true and low false are stored as 0x00010000. On loading,
// any nonzero bit in a half sets that half's flag.
void SerializeFlagPair(CArchive& ar, bool& high, bool& low)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>((DWORD{high} << 16) | DWORD{low});
    } else {
        DWORD word = 0;
        ar >> word;
        high = (word >> 16) != 0;
        low = (word & 0xFFFF) != 0;
    }
}

void SerializeCString(CArchive& ar, QString& text)
{
    if (ar.IsStoring()) ar << text;
    else ar >> text;
}

namespace {

constexpr int kFaceNameBytes = 32;

void WriteFaceName(CArchive& ar, const QString& face)
{
    char bytes[kFaceNameBytes] = {};
    const QByteArray encoded = ToCp932(FaceNameWithinLimit(face));
    // The bytes after the name stay zero. The encoded name must fit the field, which rests on
    // FaceNameWithinLimit.
    std::memcpy(bytes, encoded.constData(), encoded.size());
    ar.Write(bytes, kFaceNameBytes);
}

QString ReadFaceName(CArchive& ar)
{
    char bytes[kFaceNameBytes];
    ar.Read(bytes, kFaceNameBytes);
    return CStringToWString(QByteArray(bytes, kFaceNameBytes));
}

} // namespace

void SerializeFont(CArchive& ar, LOGFONT& font)
{
    // The order of these two lists is the stored order: five 32-bit values, then eight single
    // bytes, then the 32-byte name, 60 bytes in all. Moving an entry would make existing records
    // load wrongly.
    std::int32_t* longs[] = {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight};
    std::uint8_t* bytes[] = {&font.lfItalic, &font.lfUnderline, &font.lfStrikeOut, &font.lfCharSet,
                     &font.lfOutPrecision, &font.lfClipPrecision, &font.lfQuality, &font.lfPitchAndFamily};
    if (ar.IsStoring()) {
        for (std::int32_t* value : longs) ar << *value;
        for (std::uint8_t* value : bytes) ar << *value;
        WriteFaceName(ar, FaceName(font));
    } else {
        for (std::int32_t* value : longs) ar >> *value;
        for (std::uint8_t* value : bytes) ar >> *value;
        // Height and width share the limit of coordinates and are checked before the name is read.
        RequireCoordinate(font.lfHeight);
        RequireCoordinate(font.lfWidth);
        SetFaceName(font, ReadFaceName(ar));
    }
}

