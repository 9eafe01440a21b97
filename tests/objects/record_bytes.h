#pragma once

// Hand-built object records for the kinds that append their own items to the common record.

#include "app/corvane_doc.h"
#include "platform/archive.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <initializer_list>

// Items given as hex strings, one after another.
inline QByteArray Hex(std::initializer_list<const char*> items)
{
    QByteArray hex;
    for (const char* item : items) hex += item;
    return QByteArray::fromHex(hex);
}

// The 60-byte font record of 20 high "ＭＳ Ｐゴシック", weight 400, character set 128, pitch and
// family 0x32.
inline const char* const kPlainFont = "14000000" "00000000" "00000000" "00000000" "90010000"
                                      "00" "00" "00" "80" "00" "00" "00" "32"
                                      "826c827220826f83538356836283" "4e"
                                      "0000000000000000000000000000000000";

// The common record of an object at (10, 20)-(110, 60), centred, not transparent, without text,
// calculation or link: what every kind writes first.
inline const char* const kPlainCommonRecordHead = "0a000000" "14000000" "6e000000" "3c000000"  // position
                                                  "01000000" "01000000" "00000000" "00000000"  // alignments, link, colour
                                                  "00000000" "00000000"  // fixed | even spacing, transparent | vertical
                                                  "00000000" "00000000" "00000000"  // auto size, lines, char spacing
                                                  "00000000" "00000000" "00" "00"  // line spacing, number, expressions
                                                  "00000000" "04000000" "00000000";  // rounding, decimals, erase back
inline const char* const kPlainCommonRecordTail = "00000000"   // empty wide text
                                                  "00000000";  // keep aspect off

inline QByteArray PlainCommonRecord()
{
    return Hex({kPlainCommonRecordHead, kPlainFont, kPlainCommonRecordTail});
}

// Loads `bytes` into `object` as a document of `version` holds it, expecting every byte used.
template <class Object>
void LoadRecord(CCorvaneDoc& doc, const QByteArray& bytes, double version, Object& object)
{
    doc.SetFileVersion(version);
    CArchive ar = CArchive::ForLoading(bytes);
    ar.m_pDocument = &doc;
    object.Serialize(ar);
    doc.SetFileVersion(3.0);
    EXPECT_EQ(ar.Remaining(), 0) << "record not read to its end";
}

template <class Object>
QByteArray StoreRecord(CCorvaneDoc& doc, Object& object)
{
    CArchive ar = CArchive::ForStoring();
    ar.m_pDocument = &doc;
    object.Serialize(ar);
    return ar.Buffer();
}
