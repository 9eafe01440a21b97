/*
 * Checks the byte layout of a shape's record in both directions, and what loading makes of older,
 * damaged and out-of-range records. The constants spell the items in hex, and Record joins a
 * version's common part to a list of them, so a test can swap or leave out one item and keep the
 * rest valid. The items carry no tags, so their order and widths have to match the loader exactly.
 * The later tests store a live shape and reopen it, to show that the centre, which the record cuts
 * to 16 bits, is recovered from the rest of the geometry.
 */
#include "objects/shape_outlines.h"
#include "platform/gdi_constants.h"
#include "tests/objects/shape_fixture.h"
#include "tests/support/geometry_printer.h"
#include "tests/support/object_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

namespace {

// The common record of a shape made for loading (every text attribute at its zero value), item
// by item, little-endian: the layout of the given document version.
QByteArray CommonRecord(double version)
{
    // Two hex digits make one byte. The version changes only the tail: the empty text takes 4
    // bytes or 1, and keep aspect adds 4, so a 3.0 common part is 7 bytes longer than one of 2.0
    // or 1.5, and one of 2.01 is 3 bytes longer.
    QByteArray hex = "64000000" "00000000" "00000000" "32000000"  // position 100, 0, 0, 50
                     "00000000" "00000000" "00000000" "00000000"  // alignments, column, colour
                     "00000000" "00000000"                        // flag pairs
                     "00000000" "00000000" "00000000"             // auto size, lines, character spacing
                     "00000000" "00000000" "00" "00"              // line spacing, number, two expressions
                     "00000000" "04000000" "00000000"             // rounding, 4 decimals, erase background
                     "00000000" "00000000" "00000000" "00000000" "00000000" "0000000000000000"  // font
                     "0000000000000000000000000000000000000000000000000000000000000000";     // empty face
    hex += version >= 2.001 ? "00000000" : "00";  // empty text: UTF-16 from 2.001, code page 932 before
    if (version >= 2.02) hex += "00000000";       // keep aspect
    // Stays in hex digits so that a test can overwrite an item at its digit offset; the font, for
    // example, begins at digit 148, which is byte 74.
    return hex;
}

// Two 16-bit values. The kind comes first and is not counted in kShapePartBytes.
const char* const kKindAndType = "0200" "0100";        // shape, rectangle
const char* const kCentre = "3200" "1900";             // 50, 25 in 16 bits
const char* const kRoundSize = "1e000000" "1e000000";  // 30 × 30
const char* const kLengths = "0000000000004940"       // side height 50.0
                             "0000000000005940"       // side width 100.0
                             "0000000000003940";      // handle radius 25.0
// Goes round the figure from the lower right corner: lower left, upper left, upper right, with y
// growing downwards.
const char* const kCorners = "0000000000005940" "0000000000004940"   // (100, 50)
                             "0000000000000000" "0000000000004940"   // (0, 50)
                             "0000000000000000" "0000000000000000"   // (0, 0)
                             "0000000000005940" "0000000000000000";  // (100, 0)
// One slope per side in the order of the corners: level, upright, level, upright. The huge finite
// value marks an upright side, whose true slope would be infinite.
const char* const kSlopes = "0000000000000000" "763b7730d142ee7f" "0000000000000000" "763b7730d142ee7f";  // 0, 1.7e308
// Both agree with the items above: the rotation handle lies one handle radius right of the centre,
// 50 + 25 = 75, and the rounding handle half the rounding in from the first corner, 100 − 15 = 85
// and 50 − 15 = 35.
const char* const kHandles = "0000000000c05240" "0000000000003940"   // rotation (75, 25)
                             "0000000000405540" "0000000000804140";  // rounding (85, 35)
const char* const kStars = "05000000";
const char* const kPen = "00000000" "02000000" "00000000" "01020300";  // solid, width 2, RGB(1, 2, 3)
const char* const kBrush = "02000000" "04050600" "04000000";           // hatched, RGB(4, 5, 6), cross
const char* const kDashOld = "00000000";
const char* const kOutline = "01000000" "01000000" "0c000000" "04000000";  // shown, dashed, 12, 4
const char* const kCaps = "02000000" "03000000" "01000000" "05000000";     // end scale 2, start scale 3, end 1, start 5

QByteArray Record(double version, std::initializer_list<const char*> shapeItems)
{
    // The version shapes only the common part; the caller has to list exactly the shape items
    // which that version holds, in record order.
    return QByteArray::fromHex(CommonRecord(version)) + HexItems(shapeItems);
}

QByteArray CurrentRecord()
{
    return Record(3.0, {kKindAndType, kCentre, kRoundSize, kLengths, kCorners, kSlopes, kHandles, kStars, kPen, kBrush,
                        kDashOld, kOutline, kCaps});
}

// The bytes that follow the kind in every shape record written now.
constexpr qsizetype kShapePartBytes = 2 + 4 + 8 + 24 + 64 + 32 + 32 + 4 + 16 + 12 + 4 + 16 + 16;

class ShapeRecord : public ObjectRecordTest {
protected:
    // A shape drawn over `position` (as the creation drag stores it) and given its figure.
    std::unique_ptr<CBDrawRect> Shape(const CRect& position, int type = ShapeType::Rectangle)
    {
        auto shape = std::make_unique<CBDrawRect>(position, &doc);
        shape->SetShapeType(type);
        shape->RecalcBoundingRect();
        return shape;
    }
    // Stores the shape and reads it back into a new one.
    std::unique_ptr<CBDrawRect> Reopen(CBDrawRect& object)
    {
        // A separate object, so nothing of the stored shape can get into it except through the
        // bytes.
        auto reopened = std::make_unique<CBDrawRect>();
        Load(Store(object), 3.0, *reopened);
        return reopened;
    }
    // The 16-bit centre as the record holds it.
    static std::pair<WORD, WORD> StoredCentre(const QByteArray& bytes)
    {
        // Counts back from the end, so the length of the common part does not matter: 234 bytes
        // reach the figure type, and 2 more skip it. Each coordinate has its low byte first.
        const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.constData() + bytes.size() - kShapePartBytes + 2);
        return {static_cast<WORD>(at[0] | at[1] << 8), static_cast<WORD>(at[2] | at[3] << 8)};
    }
};

void FillAsTheCurrentRecord(CBDrawRect& object)
{
    // Rounding, slopes, star count and the shown outline are not set here, so the comparison with
    // CurrentRecord also fixes what a new object stores for them.
    object.m_rcPosition = {100, 0, 0, 50};
    object.m_nShapeType = ShapeType::Rectangle;
    object.m_ptCenter = {50.75, 25.25};  // fractions are cut
    object.m_dSideHeight = 50;
    object.m_dSideWidth = 100;
    object.m_dHandleRadius = 25;
    object.m_ptCorner = kUpright;
    object.m_ptRotateHandle = {75, 25};
    object.m_ptRoundHandle = {85, 35};
    object.m_logPen = {PS_SOLID, {2, 0}, RGB(1, 2, 3)};
    object.m_logBrush = {BS_HATCHED, RGB(4, 5, 6), HS_CROSS};
    object.m_bDash = true;
    object.m_nDashLength = 12;
    object.m_nDashGap = 4;
    // The four cap values all differ, so two of them swapped in storing or loading would show.
    object.m_nEndCapScale = 2;
    object.m_nStartCapScale = 3;
    object.m_nEndCap = 1;
    object.m_nStartCap = 5;
}

TEST_F(ShapeRecord, CurrentRecordHoldsEveryItem)
{
    CBDrawRect object;
    FillAsTheCurrentRecord(object);
    EXPECT_EQ(Store(object).toHex(), CurrentRecord().toHex());

    CBDrawRect loaded;
    // Loads the hand-written record, not the bytes just stored, so that the same mistake in
    // storing and loading cannot cancel itself out.
    Load(CurrentRecord(), 3.0, loaded);
    EXPECT_EQ(loaded.m_nKind, DrawObjKind::Shape);
    EXPECT_EQ(loaded.m_pDocument, &doc);
    EXPECT_EQ(loaded.m_rcPosition, CRect(100, 0, 0, 50));
    EXPECT_EQ(loaded.m_nShapeType, ShapeType::Rectangle);
    EXPECT_EQ(loaded.m_ptCenter, CDoublePoint(50, 25));
    EXPECT_EQ(loaded.m_sizeRound, CSize(30, 30));
    EXPECT_EQ(loaded.m_dSideHeight, 50);
    EXPECT_EQ(loaded.m_dSideWidth, 100);
    EXPECT_EQ(loaded.m_dHandleRadius, 25);
    EXPECT_EQ(loaded.m_ptCorner, kUpright);
    EXPECT_EQ(loaded.m_dSideSlope, (std::array<double, 4>{0, kVerticalSlope, 0, kVerticalSlope}));
    EXPECT_EQ(loaded.m_ptRotateHandle, CDoublePoint(75, 25));
    EXPECT_EQ(loaded.m_ptRoundHandle, CDoublePoint(85, 35));
    EXPECT_EQ(loaded.m_nStarNum, 5);
    EXPECT_EQ(loaded.m_logPen.lopnStyle, PS_SOLID);
    EXPECT_EQ(loaded.m_logPen.lopnWidth, CPoint(2, 0));
    EXPECT_EQ(loaded.m_logPen.lopnColor, RGB(1, 2, 3));
    EXPECT_EQ(loaded.m_logBrush.lbStyle, BS_HATCHED);
    EXPECT_EQ(loaded.m_logBrush.lbColor, RGB(4, 5, 6));
    EXPECT_EQ(loaded.m_logBrush.lbHatch, HS_CROSS);
    EXPECT_TRUE(loaded.m_bShowOutline);
    EXPECT_TRUE(loaded.m_bDash);
    EXPECT_EQ(loaded.m_nDashLength, 12);
    EXPECT_EQ(loaded.m_nDashGap, 4);
    EXPECT_EQ(loaded.m_nEndCapScale, 2);
    EXPECT_EQ(loaded.m_nStartCapScale, 3);
    EXPECT_EQ(loaded.m_nEndCap, 1);
    EXPECT_EQ(loaded.m_nStartCap, 5);
}

TEST_F(ShapeRecord, OlderRecordsFillInWhatTheyLack)
{
    // Version 1.5 has no item that says whether the outline shows, so the pen decides: width 0
    // hides it here, while width 2 shows it in the 2.0 case.
    const char* const kThinPen = "00000000" "00000000" "00000000" "01020300";  // width 0
    // Going back in versions, the record loses items from its end: 2.01 has no caps, 2.0 no
    // outline item either, and 1.5 not even the old dash flag.
    const struct {
        double version;
        QByteArray bytes;
        bool showOutline;
        bool dash;
        int dashLength;
        int dashGap;
    } cases[] = {
        // Without the caps: scales 1, no caps.
        {2.01, Record(2.01, {kKindAndType, kCentre, kRoundSize, kLengths, kCorners, kSlopes, kHandles, kStars, kPen, kBrush,
                             kDashOld, kOutline}),
         true, true, 12, 4},
        // The old dash flag 1 is a dashed outline of 10 and 3; the outline shows with a pen.
        {2.0, Record(2.0, {kKindAndType, kCentre, kRoundSize, kLengths, kCorners, kSlopes, kHandles, kStars, kPen, kBrush,
                           "01000000"}),
         true, true, 10, 3},
        {1.5, Record(1.5, {kKindAndType, kCentre, kRoundSize, kLengths, kCorners, kSlopes, kHandles, kStars, kThinPen, kBrush}),
         false, false, 10, 3},
    };
    for (const auto& c : cases) {
        CBDrawRect loaded;
        Load(c.bytes, c.version, loaded);
        EXPECT_EQ(loaded.m_bShowOutline, c.showOutline) << c.version;
        EXPECT_EQ(loaded.m_bDash, c.dash) << c.version;
        EXPECT_EQ(loaded.m_nDashLength, c.dashLength) << c.version;
        EXPECT_EQ(loaded.m_nDashGap, c.dashGap) << c.version;
        EXPECT_EQ(loaded.m_nEndCapScale, 1);
        EXPECT_EQ(loaded.m_nStartCapScale, 1);
        EXPECT_EQ(loaded.m_nEndCap, 0);
        EXPECT_EQ(loaded.m_nStartCap, 0);
        // The common part differs in length between these versions, so correct corners show that
        // the shape items were read from the right offset.
        EXPECT_EQ(loaded.m_ptCorner, kUpright);
    }
}

TEST_F(ShapeRecord, ASolidBrushHasNoHatch)
{
    CBDrawRect loaded;
    // The brush has style 0, solid, but still carries hatch 4 in the record; loading has to read
    // that item to stay in step and then drop its value.
    Load(Record(3.0, {kKindAndType, kCentre, kRoundSize, kLengths, kCorners, kSlopes, kHandles, kStars, kPen,
                      "00000000" "04050600" "04000000", kDashOld, kOutline, kCaps}),
         3.0, loaded);
    EXPECT_EQ(loaded.m_logBrush.lbHatch, -1);
}

TEST_F(ShapeRecord, DamagedRecordsAreRefused)
{
    // Replaces one or two items of an otherwise valid record, so a refusal can only come from
    // them.
    const auto withItems = [](const char* kindAndType, const char* stars) {
        return Record(3.0, {kindAndType, kCentre, kRoundSize, kLengths, kCorners, kSlopes, kHandles, stars, kPen, kBrush,
                            kDashOld, kOutline, kCaps});
    };
    EXPECT_EQ(LoadFailureAt<CBDrawRect>(withItems("0200" "0900", kStars), 3.0), CArchiveException::badFormat);  // no shape type 9
    EXPECT_EQ(LoadFailureAt<CBDrawRect>(withItems("0300" "0100", kStars), 3.0), CArchiveException::badFormat);  // another kind
    // A count of −1 is refused, whereas one above the offered range is merely lowered to 10.
    EXPECT_EQ(LoadFailureAt<CBDrawRect>(withItems(kKindAndType, "ffffffff"), 3.0), CArchiveException::badFormat);
    // Every value present is valid; only the last byte of the last item is gone, hence endOfFile
    // and not badFormat.
    EXPECT_EQ(LoadFailureAt<CBDrawRect>(CurrentRecord().chopped(1), 3.0), CArchiveException::endOfFile);
}

// Geometry beyond 2^24 pixels used to overflow int in drawing and hit-testing.
TEST_F(ShapeRecord, GeometryBeyondTheCoordinateRangeIsRefused)
{
    const auto commonWith = [](int hexOffset, const char* value) {
        QByteArray hex = CommonRecord(3.0);
        // Overwrites as many digits as the value has, so the record keeps its length and the items
        // behind it stay in place.
        hex.replace(hexOffset, static_cast<qsizetype>(std::strlen(value)), value);
        return QByteArray::fromHex(hex);
    };
    const auto shapeWith = [](const char* roundSize, const char* lengths, const char* corners, const char* pen, const char* outline) {
        return Record(3.0, {kKindAndType, kCentre, roundSize, lengths, corners, kSlopes, kHandles, kStars, pen, kBrush, kDashOld,
                            outline, kCaps});
    };
    // Starts at the kind, right after the common part, and stays valid in the cases that damage
    // only the common part.
    const QByteArray shapePart = CurrentRecord().mid(QByteArray::fromHex(CommonRecord(3.0)).size());
    // The left edge is 0x01000001, or 2^24 + 1, the first value past the limit. The corner case
    // uses 1.7e308, which is accepted as a slope in kSlopes but not as a coordinate.
    const struct {
        const char* name;
        QByteArray record;
    } cases[] = {
        {"left", commonWith(0, "01000001") + shapePart},
        {"bottom", commonWith(24, "00000080") + shapePart},
        {"font height", commonWith(148, "ffffff7f") + shapePart},
        {"round size", shapeWith("ffffff7f" "1e000000", kLengths, kCorners, kPen, kOutline)},
        {"side height", shapeWith(kRoundSize, "00000000a3e1a1c1" "0000000000005940" "0000000000003940", kCorners, kPen, kOutline)},
        {"corner", shapeWith(kRoundSize, kLengths, "763b7730d142ee7f" "0000000000004940" "0000000000000000" "0000000000004940"
                                                   "0000000000000000" "0000000000000000" "0000000000005940" "0000000000000000",
                             kPen, kOutline)},
        {"pen width", shapeWith(kRoundSize, kLengths, kCorners, "00000000" "00000040" "00000000" "01020300", kOutline)},
        {"dash length", shapeWith(kRoundSize, kLengths, kCorners, kPen, "01000000" "01000000" "ffffff7f" "04000000")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadFailureAt<CBDrawRect>(c.record, 3.0), CArchiveException::badFormat) << c.name;

    // The range's own edge still loads.
    CBDrawRect edge;
    // 0x01000000 is exactly 2^24, so the limit is inclusive; together with the "left" case this
    // fixes it from both sides.
    Load(commonWith(0, "00000001") + shapePart, 3.0, edge);
    EXPECT_EQ(edge.m_rcPosition.left, 1 << 24);
}

TEST_F(ShapeRecord, AShapeAcrossTheWholeCoordinateRangeReopens)
{
    constexpr int edge = 1 << 24;
    const std::unique_ptr<CBDrawRect> shape = Shape({-edge, -edge, edge, edge}, ShapeType::RoundRect);
    shape->m_sizeRound = {edge, edge};
    const std::unique_ptr<CBDrawRect> reopened = Reopen(*shape);
    // The side is 2^25 long, twice the largest coordinate, so the limit on lengths has to be wider
    // than the one on positions.
    EXPECT_EQ(reopened->m_dSideWidth, 2.0 * edge);
    EXPECT_EQ(reopened->m_sizeRound, CSize(edge, edge));
}

TEST_F(ShapeRecord, MoreStarPointsThanOfferedLoadAsTheMost)
{
    CBDrawRect loaded;
    // 0x0b is 11 points, one more than the most that loading keeps.
    Load(Record(3.0, {kKindAndType, kCentre, kRoundSize, kLengths, kCorners, kSlopes, kHandles, "0b000000", kPen, kBrush,
                      kDashOld, kOutline, kCaps}),
         3.0, loaded);
    EXPECT_EQ(loaded.m_nStarNum, 10);
}

TEST_F(ShapeRecord, AReopenedShapeNeitherTurnsNorMoves)
{
    // Odd sides put the centre on half pixels; a turn by 30° leaves the handle off the grid.
    const std::unique_ptr<CBDrawRect> shape = Shape({101, 51, 0, 0}, ShapeType::Star);
    CBDrawRect& s = *shape;
    s.SetAngle(std::numbers::pi / 6);
    const std::unique_ptr<CBDrawRect> reopened = Reopen(s);

    // The centre (50.5, 25.5) is stored as (50, 25). Taken as it stands, it would move the figure
    // by half a pixel each way and change the angle, which depends on where the rotation handle
    // lies from the centre.
    EXPECT_EQ(StoredCentre(Store(s)), std::make_pair(WORD{50}, WORD{25}));
    EXPECT_NEAR(reopened->m_ptCenter.x, s.m_ptCenter.x, 1e-9);
    EXPECT_NEAR(reopened->m_ptCenter.y, s.m_ptCenter.y, 1e-9);
    EXPECT_EQ(reopened->m_ptRotateHandle, s.m_ptRotateHandle);
    EXPECT_NEAR(reopened->GetAngle(-1), s.GetAngle(-1), 1e-12);
    EXPECT_EQ(reopened->GetUnrotatedRect(), s.GetUnrotatedRect());
    // Outline points are whole pixels, so they are compared exactly; a small drift in centre or
    // angle could tip one of them to the next pixel.
    EXPECT_EQ(StarOutline(reopened->GetUnrotatedRect(), -reopened->GetAngle(-1), 5),
              StarOutline(s.GetUnrotatedRect(), -s.GetAngle(-1), 5));
}

TEST_F(ShapeRecord, TheCentreComesBackOnTheFiguresAxis)
{
    // 100 × 51 about (50, 25.5) turned to point up, its corners rounded half away from zero:
    // their middle (50.5, 25.5) lies half a pixel beside the axis through the rotation handle.
    const std::unique_ptr<CBDrawRect> shape = Shape({100, 51, 0, 0});
    CBDrawRect& s = *shape;
    // The exact corners lie at x = 50 ± 25.5 and y = 25.5 ± 50, that is 75.5, 24.5 and 75.5,
    // −24.5, which round to 76, 25 and 76, −25.
    s.m_ptCorner = {CDoublePoint(76, -25), CDoublePoint(76, 76), CDoublePoint(25, 76), CDoublePoint(25, -25)};
    s.m_ptRotateHandle = {50, 0.5};
    s.m_dSideSlope = {kVerticalSlope, 0, kVerticalSlope, 0};
    const std::unique_ptr<CBDrawRect> reopened = Reopen(s);
    // Neither source is enough alone: the stored centre is cut to (50, 25), and the corners'
    // middle is (50.5, 25.5). Seen from the latter, the handle 25 pixels above would stand half a
    // pixel to the side and tilt the figure by about 1.1°.
    EXPECT_EQ(reopened->m_ptCenter, CDoublePoint(50, 25.5));
    EXPECT_EQ(reopened->GetAngle(-1), s.GetAngle(-1));
}

TEST_F(ShapeRecord, ACentreBeyondSixteenBitsDoesNotWrap)
{
    // Out-of-range centres are held at the nearest 16-bit limit: 70050 becomes 65535, where
    // wrapping would give 4514, and −150 becomes 0.
    const struct {
        CRect drawn;
        WORD storedX;
        CDoublePoint centre;
    } cases[] = {{{70100, 50, 70000, 0}, 0xFFFF, {70050, 25}}, {{-100, 50, -200, 0}, 0, {-150, 25}}};
    for (const auto& c : cases) {
        const std::unique_ptr<CBDrawRect> s = Shape(c.drawn);
        EXPECT_EQ(StoredCentre(Store(*s)).first, c.storedX);
        // The stored x is far from the real one in both cases, so the centre has to come from the
        // corners: (70100 + 70000) / 2 = 70050.
        EXPECT_EQ(Reopen(*s)->m_ptCenter, c.centre);
    }
}

} // namespace
