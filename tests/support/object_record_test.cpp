/*
 * Runs single objects through in-memory archives tied to the fixture's document, whose file
 * version is set before a record is read.
 */
#include "tests/support/object_record_test.h"

QByteArray HexRecord(std::initializer_list<const char*> items)
{
    QByteArray hex;
    for (const char* item : items) hex += item;
    return QByteArray::fromHex(hex);
}

void ObjectRecordTest::Load(const QByteArray& bytes, double version, CObject& object)
{
    doc.SetFileVersion(version);
    CArchive ar = CArchive::ForLoading(bytes);
    ar.m_pDocument = &doc;
    object.Serialize(ar);
    // Store sets no version of its own, so the document goes back to 3.0 here.
    doc.SetFileVersion(3.0);
    EXPECT_EQ(ar.Remaining(), 0);
}

QByteArray ObjectRecordTest::Store(CObject& object)
{
    CArchive ar = CArchive::ForStoring();
    ar.m_pDocument = &doc;
    object.Serialize(ar);
    return ar.Buffer();
}
