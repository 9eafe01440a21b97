#pragma once

// Object records in tests: built from hexadecimal items, one per field, and read and written
// through archives of a document whose file version the test chooses.

#include "app/corvane_doc.h"
#include "platform/archive.h"
#include "tests/support/archive_failure.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <initializer_list>

// The bytes the hexadecimal items spell, in order.
inline QByteArray HexItems(std::initializer_list<const char*> items)
{
    QByteArray hex;
    for (const char* item : items) hex += item;
    return QByteArray::fromHex(hex);
}

class ObjectRecordTest : public ::testing::Test {
protected:
    // Reads the record as a document of that version does; the whole record must be read.
    void Load(const QByteArray& bytes, double version, CObject& object)
    {
        doc.SetFileVersion(version);
        CArchive ar = CArchive::ForLoading(bytes);
        ar.m_pDocument = &doc;
        object.Serialize(ar);
        EXPECT_EQ(ar.Remaining(), 0);
    }
    QByteArray Store(CObject& object)
    {
        doc.SetFileVersion(3.0);
        CArchive ar = CArchive::ForStoring();
        ar.m_pDocument = &doc;
        object.Serialize(ar);
        return ar.Buffer();
    }
    // The archive error a new object of the class meets reading the record.
    template <class Object> CArchiveException::Cause LoadFailureAt(const QByteArray& bytes, double version)
    {
        doc.SetFileVersion(version);
        return LoadFailure(bytes, [&](CArchive& ar) {
            ar.m_pDocument = &doc;
            Object object;
            object.Serialize(ar);
        });
    }
    CCorvaneDoc doc;
};
