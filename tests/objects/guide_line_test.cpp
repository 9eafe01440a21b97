/*
 * Tests a guide line directly, without mouse input: the bytes of its record, how damaged records
 * fail, the strip in which it answers hits, how far it may move and what it paints. Guides are
 * built on the stack or read from an archive where the object alone matters; where the view moves,
 * selects or paints them, doc.AddGuide creates them. The expected numbers rest on the fixture's
 * page, which is 500 units wide and high.
 */
#include "objects/guide_line.h"
#include "platform/archive.h"
#include "platform/cdc.h"
#include "tests/objects/tool_fixture.h"
#include "tests/support/archive_failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A guide as the document's guide list holds it: the class record on first use, then the
// orientation as a 32-bit number and the position as a little-endian double.
const QByteArray kGuideClass = QByteArray::fromHex("ffff" "0100" "0a00") + "CGuideLine";
// The double 0x4059200000000000 is 64 × 1.5703125 = 100.5, written lowest byte first. The leading
// 1 is the vertical orientation.
const QByteArray kVertical100_5 = QByteArray::fromHex("01000000" "0000000000205940");
const QByteArray kHorizontal250 = QByteArray::fromHex("00000000" "0000000000406f40");

using GuideLine = ToolTest;

TEST_F(GuideLine, RecordIsTheOrientationThenThePosition)
{
    CGuideLine vertical(GuideOrientation::Vertical, 100.5, &doc);
    CGuideLine horizontal(GuideOrientation::Horizontal, 250.0, &doc);
    CArchive ar = CArchive::ForStoring();
    ar.WriteObject(&vertical);
    ar.WriteObject(&horizontal);
    // The second guide names its class by reference: 0x8001 is the class flag 0x8000 with index 1,
    // the first entry in the archive's table.
    EXPECT_EQ(ar.Buffer().toHex(), (kGuideClass + kVertical100_5 + QByteArray::fromHex("0180") + kHorizontal250).toHex());
}

TEST_F(GuideLine, ReadingTakesTheArchivesDocument)
{
    CArchive ar = CArchive::ForLoading(kGuideClass + kVertical100_5);
    // The document has to be set before the read, because the guide takes its m_pDocument from the
    // archive while loading.
    ar.m_pDocument = &doc;
    CArchive::ObjectReference read = ar.ReadObject(RUNTIME_CLASS(CGuideLine));
    auto* guide = dynamic_cast<CGuideLine*>(read.created.get());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->GetOrientation(), GuideOrientation::Vertical);
    EXPECT_EQ(guide->GetPos(), 100.5);
    EXPECT_EQ(guide->m_pDocument, &doc);
    EXPECT_FALSE(guide->m_bPlacing);
    EXPECT_EQ(ar.Remaining(), 0);
}

TEST_F(GuideLine, DamagedRecordsAreRefused)
{
    // Calls Serialize directly, so the byte strings below start at the orientation and carry no
    // class record.
    const auto read = [](CArchive& ar) {
        CGuideLine guide;
        guide.Serialize(ar);
    };
    QByteArray nan(8, '\0');
    const double quietNan = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(nan.data(), &quietNan, sizeof quietNan);
    // Orientation 2 is neither horizontal (0) nor vertical (1), although the position after it is
    // a valid 100.5.
    EXPECT_EQ(LoadFailure(QByteArray::fromHex("02000000" "0000000000205940"), read), CArchiveException::badFormat);
    EXPECT_EQ(LoadFailure(QByteArray::fromHex("01000000") + nan, read), CArchiveException::badFormat);
    EXPECT_EQ(LoadFailure(QByteArray::fromHex("01000000" "000000000000f07f"), read), CArchiveException::badFormat);  // infinity
    // Only four of the position's eight bytes are there, so the archive runs out before the value
    // can be judged.
    EXPECT_EQ(LoadFailure(QByteArray::fromHex("01000000" "00000000"), read), CArchiveException::endOfFile);
}

TEST_F(GuideLine, APositionFarOutsideTheIntRangeStaysAtItsEdge)
{
    for (const double stored : {1e300, -1e300}) {
        QByteArray record = QByteArray::fromHex("01000000") + QByteArray(8, '\0');
        // The position starts at byte 4, behind the 32-bit orientation.
        std::memcpy(record.data() + 4, &stored, sizeof stored);
        CArchive ar = CArchive::ForLoading(record);
        CGuideLine guide;
        guide.Serialize(ar);
        // The limit is half the int range: 1e300 becomes 1073741823 and -1e300 becomes
        // -1073741823. The record is clamped, not refused as an infinity is.
        EXPECT_EQ(guide.GetPos(), std::copysign(std::numeric_limits<int>::max() / 2, stored));
    }
}

TEST_F(GuideLine, StripHitAndIntersection)
{
    const CGuideLine vertical(GuideOrientation::Vertical, 100.7, &doc);
    // The position loses its fraction first, 100.7 to 100, and the strip reaches two units to
    // either side. Right and bottom are exclusive, so 98 to 101 hit and 102 misses.
    EXPECT_EQ(vertical.GetRect(), CRect(98, 0, 102, 500));
    EXPECT_EQ(vertical.HitTest({98, 10}), GuideHit::Vertical);
    EXPECT_EQ(vertical.HitTest({101, 499}), GuideHit::Vertical);
    EXPECT_EQ(vertical.HitTest({102, 10}), GuideHit::None);
    EXPECT_EQ(vertical.HitTest({97, 10}), GuideHit::None);
    const CGuideLine horizontal(GuideOrientation::Horizontal, 50.0, &doc);
    EXPECT_EQ(horizontal.GetRect(), CRect(0, 48, 500, 52));
    EXPECT_EQ(horizontal.HitTest({250, 51}), GuideHit::Horizontal);
    // The rectangle runs from 120 back to 101; put in order it overlaps the strip at 101. The next
    // one starts at 102 and only touches it.
    EXPECT_TRUE(vertical.Intersects({120, 20, 101, 30}));  // turned over
    EXPECT_FALSE(vertical.Intersects({102, 20, 120, 30}));
}

TEST_F(GuideLine, MovesStayOnThePageAndRespectTheLock)
{
    CGuideLine* guide = doc.AddGuide(400.0, GuideOrientation::Vertical);
    // The arguments are distances, and a vertical guide uses only the horizontal one: 400 + 99 =
    // 499, the last position on the page.
    guide->MoveTo(&view(), 99, 40);
    EXPECT_EQ(guide->GetPos(), 499.0);
    EXPECT_TRUE(doc.IsModified());
    guide->MoveTo(&view(), 1, 0);  // onto the page edge
    EXPECT_EQ(guide->GetPos(), 499.0);
    // 499 - 500 = -1 is off the page, so the whole move is dropped rather than cut short at 0.
    guide->MoveTo(&view(), -500, 0);
    EXPECT_EQ(guide->GetPos(), 499.0);
    guide->MoveTo(&view(), -499, 0);
    EXPECT_EQ(guide->GetPos(), 0.0);

    doc.SetGuidesLocked(true);
    guide->MoveTo(&view(), 10, 0);
    EXPECT_EQ(guide->GetPos(), 0.0);
    // Placing overrides the lock, otherwise a new guide could not be pulled out while guides are
    // locked.
    guide->m_bPlacing = true;
    guide->MoveTo(&view(), 10, 0);
    EXPECT_EQ(guide->GetPos(), 10.0);
}

TEST_F(GuideLine, DrawnAcrossThePageInItsSelectionColour)
{
    doc.SetGuideShown(true);
    view().m_nZoomNum = 2;
    CGuideLine* vertical = doc.AddGuide(100.4, GuideOrientation::Vertical);
    CGuideLine* horizontal = doc.AddGuide(50.0, GuideOrientation::Horizontal);
    view().SelectGuide(horizontal, false);
    const QImage image = view().grab().toImage();
    // Scaling comes before rounding: 100.4 × 2 = 200.8 lands on column 201, while a position cut
    // to 100 first would land on 200.
    EXPECT_EQ(image.pixel(201, 150), QColor(0, 0, 200).rgb());
    EXPECT_EQ(image.pixel(200, 150), kPageColor);
    EXPECT_EQ(image.pixel(300, 100), QColor(200, 0, 200).rgb());

    // A guide being placed is dotted, in light grey while it is selected.
    vertical->m_bPlacing = true;
    view().SelectGuide(vertical, false);
    const QImage placing = view().grab().toImage();
    int dots = 0;
    // Rows 0 to 59 stay clear of the horizontal guide at row 100. A solid line would match all 60
    // rows, so the upper bound proves there are gaps.
    for (int y = 0; y < 60; ++y) dots += placing.pixel(201, y) == QColor(200, 200, 200).rgb();
    EXPECT_GT(dots, 10);
    EXPECT_LT(dots, 60);
}

TEST_F(GuideLine, NotDrawnWhenPrintingNorWithoutBackground)
{
    CCorvaneDoc empty;
    const CGuideLine withoutImage(GuideOrientation::Vertical, 10.0, &empty);
    const CGuideLine guide(GuideOrientation::Vertical, 10.0, &doc);
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the CDC before the image's pixels are read.
        CDC dc(image);
        // Each call has one reason to draw nothing: the first guide's document has no background,
        // the second is drawn for printing.
        withoutImage.Draw(dc, false);
        guide.Draw(dc, true);
    }
    for (int y = 0; y < 40; ++y) ASSERT_EQ(image.pixel(10, y), QColor(Qt::white).rgb());
}

} // namespace
