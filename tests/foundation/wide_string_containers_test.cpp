/*
 * Checks the array and the list of wide strings, which share one archive format: an element count
 * followed by each string's own record. Because the bytes are the same, what the array stores the
 * list can load. They differ on loading, where the array replaces its contents and the list
 * appends to them. The later tests cover how the array's capacity grows and how the list behaves
 * when emptied and refilled.
 */
#include "foundation/wide_string_array.h"
#include "foundation/wide_string_list.h"

#include "platform/archive.h"
#include "tests/support/archive_failure.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// "A" and "" as a container record.
const QByteArray twoStrings = QByteArray::fromHex("0200" "01000000" "4100" "00000000");

// GetNext returns the text at the position and moves the position on, which becomes null behind
// the last string and ends the loop.
QStringList Contents(const CWStringList& list)
{
    QStringList texts;
    for (CWStringList::POSITION position = list.GetHeadPosition(); position;)
        texts << list.GetNext(position);
    return texts;
}

QStringList Contents(const CWStringArray& array)
{
    QStringList texts;
    for (int i = 0; i < array.GetSize(); ++i)
        texts << array.GetAt(i);
    return texts;
}

// Loads the data into a fresh container, so nothing from an earlier load can affect the result,
// and returns the cause of the failure.
template <class Container> CArchiveException::Cause LoadFailure(const QByteArray& data)
{
    return LoadFailure(data, [](CArchive& ar) { Container().Serialize(ar); });
}

} // namespace

TEST(WideStringContainers, RecordsAreTheCountThenEachString)
{
    CWStringArray array;
    array.Add(QStringLiteral("A"));
    array.Add(QString());
    CWStringList list;
    list.AddTail(QStringLiteral("A"));
    list.AddTail(QString());
    CArchive ar = CArchive::ForStoring();
    array.Serialize(ar);
    list.Serialize(ar);
    // Both containers must produce identical bytes, and a null QString is stored like an empty
    // one, as a count of zero.
    EXPECT_EQ(ar.Buffer().toHex(), (twoStrings + twoStrings).toHex());
}

TEST(WideStringContainers, StoredAsObjectsUnderTheirClassNamesAndSchema1)
{
    CWStringArray array;
    CWStringList list;
    CArchive ar = CArchive::ForStoring();
    ar.WriteObject(&array);
    ar.WriteObject(&list);
    // Each object starts with the new-class tag FFFF, schema 1 and the length of the class name,
    // 13 and 12 here. The name follows without a terminator, then the container's own record, here
    // a zero count.
    const QByteArray expected = QByteArray::fromHex("ffff01000d00") + "CWStringArray" + QByteArray::fromHex("0000") +
                                QByteArray::fromHex("ffff01000c00") + "CWStringList" + QByteArray::fromHex("0000");
    EXPECT_EQ(ar.Buffer().toHex(), expected.toHex());

    CArchive loading = CArchive::ForLoading(expected);
    EXPECT_TRUE(loading.ReadObject(RUNTIME_CLASS(CWStringArray)).created);
    EXPECT_TRUE(loading.ReadObject(RUNTIME_CLASS(CWStringList)).created);
}

TEST(WideStringContainers, CountFrom65535OnTakesTheLongForm)
{
    // A count takes two bytes up to 65534. The value FFFF announces that a 32-bit count follows,
    // so 65535 itself already needs the six-byte form.
    for (const int size : {65534, 65535}) {
        CWStringArray array;
        array.SetSize(size);
        CArchive ar = CArchive::ForStoring();
        array.Serialize(ar);
        const QByteArray prefix = size == 65534 ? QByteArray::fromHex("feff") : QByteArray::fromHex("ffffffff0000");
        EXPECT_EQ(ar.Buffer().left(prefix.size()), prefix);
        // Each empty string adds the four bytes of its zero count: 65534 elements make 2 + 262136
        // bytes.
        EXPECT_EQ(ar.Buffer().size(), prefix.size() + 4 * size);

        CWStringList list;
        CArchive loading = CArchive::ForLoading(ar.Buffer());
        list.Serialize(loading);
        EXPECT_EQ(list.GetCount(), size);
    }
}

TEST(WideStringContainers, ArrayLoadReplacesAndListLoadAppends)
{
    CWStringArray array;
    CWStringList list;
    // Five strings are already present when a record of two is loaded: the array ends with two,
    // the list with seven. A caller who wants a list to hold just the record must empty it first.
    for (const char* text : {"1", "2", "3", "4", "5"}) {
        array.Add(QString::fromLatin1(text));
        list.AddTail(QString::fromLatin1(text));
    }
    CArchive forArray = CArchive::ForLoading(twoStrings);
    array.Serialize(forArray);
    CArchive forList = CArchive::ForLoading(twoStrings);
    list.Serialize(forList);
    EXPECT_EQ(Contents(array), (QStringList{QStringLiteral("A"), QString()}));
    EXPECT_EQ(Contents(list), (QStringList{"1", "2", "3", "4", "5", "A", QString()}));
}

TEST(WideStringContainers, CountsTheDataCannotHoldAreBadFormat)
{
    // Five strings need at least 20 bytes for their counts alone, but six bytes follow.
    const QByteArray oneStringCountedFive = QByteArray::fromHex("0500" "01000000" "4100");
    const QByteArray hugeCount = QByteArray::fromHex("ffff" "ffffffff" "00000000");
    EXPECT_EQ(LoadFailure<CWStringArray>(oneStringCountedFive), CArchiveException::badFormat);
    EXPECT_EQ(LoadFailure<CWStringList>(oneStringCountedFive), CArchiveException::badFormat);
    EXPECT_EQ(LoadFailure<CWStringArray>(hugeCount), CArchiveException::badFormat);
    EXPECT_EQ(LoadFailure<CWStringList>(hugeCount), CArchiveException::badFormat);
    // Here the container's count fits and the string's does not: it promises two units and one is
    // there.
    EXPECT_EQ(LoadFailure<CWStringArray>(QByteArray::fromHex("0100" "02000000" "4100")), CArchiveException::badFormat);
    // Without its last byte the record breaks off inside the second string's count, so the cause
    // is the end of the data and not a bad format.
    EXPECT_EQ(LoadFailure<CWStringList>(twoStrings.left(twoStrings.size() - 1)), CArchiveException::endOfFile);
}

TEST(WideStringArray, GrowsByTheAutomaticStep)
{
    CWStringArray array;
    QList<int> capacities;
    for (int i = 0; i < 100; ++i) {
        array.Add(QString::number(i));
        // Only changes of capacity are noted, so the list shows each reallocation once.
        if (capacities.isEmpty() || capacities.back() != array.GetCapacity())
            capacities << array.GetCapacity();
    }
    // The first allocation is exact. After that the step is an eighth of the size, but at least 4:
    // 37 grows to 41, then 41 / 8 = 5 gives 46, and 91 / 8 = 11 gives 102.
    EXPECT_EQ(capacities, (QList<int>{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 46, 51, 57, 64, 72, 81, 91, 102}));
    EXPECT_EQ(array.GetAt(99), QStringLiteral("99"));

    CWStringArray large;
    large.SetSize(10000);
    large.Add(QString());
    // An eighth of 10000 would be 1250, so this shows the upper limit of 1024 on the step.
    EXPECT_EQ(large.GetCapacity(), 10000 + 1024);

    CWStringArray stepped;
    // A step given by the caller takes the place of the automatic one: 1 + 3 = 4.
    stepped.SetSize(1, 3);
    stepped.Add(QString());
    EXPECT_EQ(stepped.GetCapacity(), 4);
}

TEST(WideStringArray, ShrinkingAndGrowingWithinTheCapacityGivesEmptyElements)
{
    CWStringArray array;
    for (const char* text : {"a", "b", "c", "d", "e"})
        array.Add(QString::fromLatin1(text));
    // Shrinking keeps the capacity of 5, so growing to 4 needs no new storage. The dropped "c" and
    // "d" must not reappear in the elements that come back into use.
    array.SetSize(2);
    array.SetSize(4);
    EXPECT_EQ(Contents(array), (QStringList{"a", "b", QString(), QString()}));
    EXPECT_EQ(array.GetCapacity(), 5);
    array.SetAt(3, QStringLiteral("z"));
    EXPECT_EQ(array.GetAt(3), QStringLiteral("z"));
    // Index 4 lies within the capacity but beyond the size, and it is the size that limits access.
    EXPECT_THROW(array.GetAt(4), std::out_of_range);
    EXPECT_THROW(array.SetAt(-1, QString()), std::out_of_range);
    array.RemoveAll();
    EXPECT_EQ(array.GetSize(), 0);
    // Unlike SetSize to a smaller size, RemoveAll gives up the capacity too.
    EXPECT_EQ(array.GetCapacity(), 0);
}

TEST(WideStringList, NodesAreReusedAcrossBlocks)
{
    CWStringList list(4);
    EXPECT_TRUE(list.IsEmpty());
    // Nine appends go past twice the 4 given to the constructor. Two removals and another append
    // then check that the order holds once nodes have been given back.
    for (int i = 0; i < 9; ++i)
        list.AddTail(QString::number(i));
    EXPECT_EQ(list.RemoveHead(), QStringLiteral("0"));
    EXPECT_EQ(list.RemoveHead(), QStringLiteral("1"));
    list.AddTail(QStringLiteral("9"));
    EXPECT_EQ(Contents(list), (QStringList{"2", "3", "4", "5", "6", "7", "8", "9"}));
    while (!list.IsEmpty())
        list.RemoveHead();
    // An emptied list has a null head position, and removing from it throws; the list must still
    // accept new strings afterwards.
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_THROW(list.RemoveHead(), std::logic_error);
    list.AddTail(QStringLiteral("again"));
    EXPECT_EQ(Contents(list), QStringList{QStringLiteral("again")});
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
}
