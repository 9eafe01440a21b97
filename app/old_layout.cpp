/*
 * Reads the header of the two oldest layouts in the order the items lie in the file, so a read
 * moved or dropped shifts everything after it. The 1.0 layout has its own run of items, ending
 * with the table folder; in the other layout the string the caller has already read is that
 * folder. Both then share the last three names.
 */
#include "app/old_layout.h"

#include "foundation/image.h"
#include "objects/record_fields.h"
#include "platform/archive.h"
#include "table/table.h"

#include <cmath>

namespace {

std::vector<int> ReadMarkedRows(CArchive& ar)
{
    constexpr unsigned rowNumberSize = 4;
    LONG count = 0;
    ar >> count;
    if (count < 0 || count > CTable::maxRows) throw CArchiveException(CArchiveException::badFormat);
    // The count comes from the file, so the bytes it needs are checked before the vector is
    // allocated; the 64-bit product cannot overflow.
    ar.RequireRemaining(static_cast<std::uint64_t>(count) * rowNumberSize);
    std::vector<int> rows(count);
    for (int& row : rows) ar >> row;
    return rows;
}

// The two scale values of one axis give its rate as the editions that wrote them divided them.
double ReadRate(float numerator, float denominator)
{
    // A zero denominator ends up in the check below: 1/0 gives infinity and 0/0 gives NaN.
    const double rate = numerator / denominator;
    if (!std::isfinite(rate)) throw CArchiveException(CArchiveException::badFormat);
    return rate;
}

// An offset in hundredths of an inch, the other way round.
double Offset(LONG hundredths)
{
    // 250 becomes -2.5. Converting before negating keeps the lowest LONG from overflowing.
    return -static_cast<double>(hundredths) / 100.0;
}

void ReadLayout1Items(CArchive& ar, OldLayoutHeader& header)
{
    LONG ignored = 0;
    SerializeInt(ar, header.nextObjectNumber);
    // Read only to step past it.
    ar >> ignored;
    SerializeInt(ar, header.currentRow);
    header.markedRows = ReadMarkedRows(ar);
    SerializeFlag(ar, header.headerRow);
    SerializeInt(ar, header.stretchFormat);
    float scales[4] = {};
    for (float& scale : scales) ar >> scale;
    // Both numerators come first, then both denominators: 3, 4, 2, 2 gives a width rate of 1.5 and
    // a height rate of 2.
    header.widthRate = ReadRate(scales[0], scales[2]);
    header.heightRate = ReadRate(scales[1], scales[3]);
    SerializeFlag(ar, header.fitPage);
    SerializeFlag(ar, header.printBackground);
    SerializePrinter(ar, header.printer);
    LONG offsetX = 0;
    LONG offsetY = 0;
    ar >> offsetX >> offsetY;
    header.horMove = Offset(offsetX);
    header.verMove = Offset(offsetY);
    SerializeInt(ar, header.unitMode);
    header.fixedTexts = ReadLongCountedStrings(ar);
    header.recentTexts = ReadLongCountedStrings(ar);
    ar >> header.tableFolder;
}

} // namespace

OldLayoutHeader ReadOldLayoutHeader(CArchive& ar, const QString& firstString, bool isLayout1)
{
    OldLayoutHeader header;
    header.isLayout1 = isLayout1;
    if (isLayout1) ReadLayout1Items(ar, header);
    else header.tableFolder = firstString;
    ar >> header.tableFileName >> header.imageFolder >> header.imageFileName;
    return header;
}

// Defined here because the header only declares CImage and CTable, and unique_ptr needs the
// complete types to delete them.
OldLayoutFiles::OldLayoutFiles() = default;
OldLayoutFiles::OldLayoutFiles(OldLayoutFiles&&) noexcept = default;
OldLayoutFiles& OldLayoutFiles::operator=(OldLayoutFiles&&) noexcept = default;
OldLayoutFiles::~OldLayoutFiles() = default;
