/*
 * Checks the byte format in which an archive stores object graphs, and the list helpers built on
 * it. Small serializable classes are written and compared with hand-built hex streams, and the
 * same kind of streams are read back or fed in damaged to see which cause is raised. Classes and
 * objects draw their indexes from one counter in stream order, so adding, removing or moving an
 * object in a stream changes the tags that come after it.
 */
#include "platform/archive.h"
#include "tests/support/archive_failure.h"
#include "platform/object_list_archive.h"

#include <gtest/gtest.h>


namespace {

// Its one-byte payload keeps the streams short: 0x11 in a stream is simply the value of an item.
class CTestItem : public CObject {
    DECLARE_SERIAL(CTestItem)
public:
    CTestItem() = default;
    explicit CTestItem(BYTE value) : m_value(value) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    BYTE m_value = 0;
};

// A second class with a payload of another size. Its four bytes are stored low byte first, so
// 0x01020304 appears as 04030201.
class CTestOther : public CObject {
    DECLARE_SERIAL(CTestOther)
public:
    CTestOther() = default;
    explicit CTestOther(DWORD value) : m_value(value) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    DWORD m_value = 0;
};

// Has no Serialize of its own, so it stores the single byte of its base but is recorded under its
// own class name.
class CTestDerivedItem : public CTestItem {
    DECLARE_SERIAL(CTestDerivedItem)
};

} // namespace

// The last argument is the schema number that goes into the class record. The 2 here is the 0200
// in itemClass, and a record carrying 3 is refused as badSchema.
IMPLEMENT_SERIAL(CTestItem, CObject, 2)
IMPLEMENT_SERIAL(CTestOther, CObject, 0)
IMPLEMENT_SERIAL(CTestDerivedItem, CTestItem, 2)

namespace {

// A class record is the marker ffff, the schema, the length of the name and the name without a
// terminator, with numbers low byte first: 0900 is 9, the length of CTestItem.
const QByteArray itemClass = QByteArray::fromHex("ffff" "0200" "0900") + "CTestItem";
const QByteArray otherClass = QByteArray::fromHex("ffff" "0000" "0a00") + "CTestOther";

// Two items (class index 1, objects 2 and 3), a back-reference to the first, null, an object of
// a second class (class 4, object 5) and a third item (object 6) by the first class's tag.
const QByteArray objectStream = itemClass + QByteArray::fromHex("11" "0180" "22" "0200" "0000") + otherClass +
                                QByteArray::fromHex("04030201" "0180" "33");

// Passing no required class accepts an object of whatever known class the stream names.
void ReadAnyObject(CArchive& ar) { ar.ReadObject(nullptr); }

} // namespace

// A class already written is named by its index with the high bit set, so 0180 is 0x8001, class 1.
// An object already written is named by its plain index, so 0200 is object 2, and null is 0.
TEST(ArchiveObjects, ClassesAndObjectsShareOneIndexCounter)
{
    CTestItem first(0x11), second(0x22), third(0x33);
    CTestOther other(0x01020304);
    CArchive ar = CArchive::ForStoring();
    ar.WriteObject(&first);
    ar.WriteObject(&second);
    ar.WriteObject(&first);
    ar.WriteObject(nullptr);
    ar.WriteObject(&other);
    ar.WriteObject(&third);
    EXPECT_EQ(ar.Buffer().toHex(), objectStream.toHex());
}

TEST(ArchiveObjects, ReadingCreatesEachObjectOnceAndResolvesBackReferences)
{
    CArchive ar = CArchive::ForLoading(objectStream);
    CArchive::ObjectReference first = ar.ReadObject(RUNTIME_CLASS(CTestItem));
    CArchive::ObjectReference second = ar.ReadObject(RUNTIME_CLASS(CTestItem));
    CArchive::ObjectReference again = ar.ReadObject(RUNTIME_CLASS(CTestItem));
    CArchive::ObjectReference none = ar.ReadObject(nullptr);
    CArchive::ObjectReference other = ar.ReadObject(nullptr);
    // The object is a CTestItem, which satisfies the root class as a requirement.
    CArchive::ObjectReference third = ar.ReadObject(RUNTIME_CLASS(CObject));

    ASSERT_TRUE(first.created && second.created && other.created && third.created);
    EXPECT_EQ(static_cast<CTestItem*>(first.object)->m_value, 0x11);
    EXPECT_EQ(static_cast<CTestItem*>(second.object)->m_value, 0x22);
    EXPECT_EQ(again.object, first.object);
    // Only the read that builds the object reports it as created; the back-reference yields the
    // same pointer without that.
    EXPECT_FALSE(again.created);
    EXPECT_EQ(none.object, nullptr);
    ASSERT_TRUE(other.object->IsKindOf(RUNTIME_CLASS(CTestOther)));
    EXPECT_EQ(static_cast<CTestOther*>(other.object)->m_value, 0x01020304u);
    EXPECT_EQ(static_cast<CTestItem*>(third.object)->m_value, 0x33);
    EXPECT_EQ(ar.Remaining(), 0);
}

TEST(ArchiveObjects, BadClassRecordsAndTagsAreRefused)
{
    const struct {
        const char* what;
        QByteArray data;
        CArchiveException::Cause cause;
    } cases[] = {
        {"unknown class name", QByteArray::fromHex("ffff02000900") + "CTestThing" + "\x11", CArchiveException::badClass},
        {"the root class", QByteArray::fromHex("ffffffff0700") + "CObject", CArchiveException::badClass},
        {"other schema", QByteArray::fromHex("ffff03000900") + "CTestItem" + "\x11", CArchiveException::badSchema},
        {"class tag never defined", QByteArray::fromHex("0180"), CArchiveException::badIndex},
        {"class tag 0", QByteArray::fromHex("0080"), CArchiveException::badIndex},
        {"object tag never defined", QByteArray::fromHex("0200"), CArchiveException::badIndex},
        {"object tag naming a class", itemClass + QByteArray::fromHex("11" "0100"), CArchiveException::badIndex},
        {"class tag naming an object", itemClass + QByteArray::fromHex("11" "0280"), CArchiveException::badIndex},
        {"big class tag never defined", QByteArray::fromHex("ff7f" "00800080"), CArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        // Two reads are needed for the cases that start with a valid item: the first one defines
        // class 1 and object 2, and the second meets the tag that uses one of them as the other
        // kind. The remaining cases already fail in the first read.
        EXPECT_EQ(LoadFailure(c.data, [](CArchive& ar) { ReadAnyObject(ar); ReadAnyObject(ar); }), c.cause) << c.what;
    }
}

TEST(ArchiveObjects, ObjectOfAnotherClassThanRequiredIsBadClass)
{
    EXPECT_EQ(LoadFailure(otherClass + QByteArray::fromHex("04030201"),
                          [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CTestItem)); }),
              CArchiveException::badClass);
    // A back-reference is held to the same rule.
    EXPECT_EQ(LoadFailure(otherClass + QByteArray::fromHex("04030201" "0200"),
                          [](CArchive& ar) {
                              // The first read has no requirement and succeeds. The second finds
                              // tag 2, the same CTestOther, and fails on its class.
                              CArchive::ObjectReference kept = ar.ReadObject(nullptr);
                              ar.ReadObject(RUNTIME_CLASS(CTestItem));
                          }),
              CArchiveException::badClass);
    // A derived class satisfies its base.
    CArchive ar = CArchive::ForLoading(QByteArray::fromHex("ffff02001000") + "CTestDerivedItem" + "\x44");
    EXPECT_TRUE(ar.ReadObject(RUNTIME_CLASS(CTestItem)).created);
}

TEST(ArchiveObjects, EveryTruncationOfAStreamIsEndOfFile)
{
    for (qsizetype length = 0; length < objectStream.size(); ++length) {
        const auto readAll = [](CArchive& ar) {
            std::vector<CArchive::ObjectReference> kept;
            // Six reads match the six objects written, so even a cut exactly between two objects
            // leaves a read without data.
            for (int i = 0; i < 6; ++i)
                kept.push_back(ar.ReadObject(nullptr));
        };
        EXPECT_EQ(LoadFailure(objectStream.left(length), readAll), CArchiveException::endOfFile) << length;
    }
}

// 0x7FFF in a two-byte tag announces a four-byte tag, so it cannot serve as an index itself. Index
// 0x7FFE still fits the short form as fe7f, while 0x7FFF becomes ff7f followed by ff7f0000.
TEST(ArchiveObjects, IndexesFrom0x7FFFOnUseTheBigTag)
{
    // Class index 1, objects 2 .. 0x7FFF; the second class gets index 0x8000.
    std::vector<CTestItem> items(0x7FFE);
    CTestOther first(1), second(2);
    CArchive ar = CArchive::ForStoring();
    for (CTestItem& item : items)
        ar.WriteObject(&item);
    // Only the bytes of the next four writes are compared, not the long run of items before them.
    const qsizetype before = ar.Buffer().size();
    ar.WriteObject(&items[0x7FFC]);  // index 0x7FFE
    ar.WriteObject(&items.back());   // index 0x7FFF
    ar.WriteObject(&first);
    // The class bit moves to the top of the four-byte tag: class 0x8000 becomes 0x80008000, stored
    // as 00800080 after the ff7f.
    ar.WriteObject(&second);
    EXPECT_EQ(ar.Buffer().mid(before).toHex(),
              (QByteArray::fromHex("fe7f" "ff7fff7f0000") + otherClass +
               QByteArray::fromHex("01000000" "ff7f00800080" "02000000"))
                  .toHex());

    CArchive loading = CArchive::ForLoading(ar.Buffer());
    std::vector<CArchive::ObjectReference> loaded;
    // The four extra reads match the two back-references and the two CTestOther objects.
    for (size_t i = 0; i < items.size() + 4; ++i)
        loaded.push_back(loading.ReadObject(nullptr));
    EXPECT_EQ(loaded[items.size()].object, loaded[0x7FFC].object);
    EXPECT_EQ(loaded[items.size() + 1].object, loaded[0x7FFD].object);
    EXPECT_EQ(static_cast<CTestOther*>(loaded.back().object)->m_value, 2u);
    EXPECT_EQ(loading.Remaining(), 0);
}

TEST(ObjectListArchive, WritesTheCountThenEachObject)
{
    std::vector<std::unique_ptr<CTestItem>> items;
    items.push_back(std::make_unique<CTestItem>(0x11));
    // The list is typed by the base class, yet the entry is written with its own class record,
    // which is how loading can restore the derived type.
    items.push_back(std::make_unique<CTestDerivedItem>());
    const QByteArray expected = QByteArray::fromHex("0200") + itemClass + QByteArray::fromHex("11") +
                                QByteArray::fromHex("ffff02001000") + "CTestDerivedItem" + QByteArray::fromHex("00");
    CArchive ar = CArchive::ForStoring();
    WriteObjectList(ar, items);
    EXPECT_EQ(ar.Buffer().toHex(), expected.toHex());

    CArchive loading = CArchive::ForLoading(expected);
    const std::vector<std::unique_ptr<CTestItem>> loaded = ReadObjectList<CTestItem>(loading);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->m_value, 0x11);
    EXPECT_TRUE(loaded[1]->IsKindOf(RUNTIME_CLASS(CTestDerivedItem)));
}

TEST(ObjectListArchive, RefusesEntriesAnOwningListCannotHold)
{
    const auto readList = [](CArchive& ar) { ReadObjectList<CTestItem>(ar); };
    // Each entry must be a new object, as two owners of one object or an empty entry are refused.
    // The oversized count is ffff followed by 0x7FFFFFFF with two bytes left, and it is reported
    // as a bad format and not as an early end. A count of 2 with half a tag for its second entry
    // does run into the end.
    const struct {
        const char* what;
        QByteArray data;
        CArchiveException::Cause cause;
    } cases[] = {
        {"second reference to one object", QByteArray::fromHex("0200") + itemClass + QByteArray::fromHex("11" "0200"),
         CArchiveException::badFormat},
        {"null entry", QByteArray::fromHex("0100" "0000"), CArchiveException::badFormat},
        {"object of another class", QByteArray::fromHex("0100") + otherClass + QByteArray::fromHex("04030201"),
         CArchiveException::badClass},
        {"count beyond the data", QByteArray::fromHex("ffffffffff7f" "0000"), CArchiveException::badFormat},
        {"list cut short", QByteArray::fromHex("0200") + itemClass + QByteArray::fromHex("11" "01"),
         CArchiveException::endOfFile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadFailure(c.data, readList), c.cause) << c.what;
}
