#include "objects/record_fields.h"

#include "platform/archive.h"

void SerializeInt(CArchive& ar, int& value)
{
    if (ar.IsStoring()) ar << static_cast<LONG>(value);
    else ar >> value;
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
