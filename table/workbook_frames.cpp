/*
 * Checks and decodes the bytes the workbook reader writes. ParseWorkbookFrames takes the magic,
 * status and sheet names through one FrameReader, and ReadSheet goes on from the same position
 * with the cells. A read that fails makes the whole result nullopt. Rows reach the sink during the
 * walk, so they count only once a readout is returned.
 */
#include "table/workbook_frames.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

using workbook_frames::CellKind;
using workbook_frames::Status;

// A sheet name is at most 31 characters; the bound leaves room for any encoding of them.
constexpr std::uint32_t kMaxNameBytes = 1024;

// A forward-only cursor over an array it does not own, which must outlive it. A failed Text may
// already have passed its length field, so callers give up at the first false and do not read on.
class FrameReader {
public:
    explicit FrameReader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_at == m_bytes.size(); }
    qsizetype Remaining() const { return m_bytes.size() - m_at; }

    bool Bytes(std::uint32_t length, const char** out)
    {
        // Comparing with what remains avoids adding an unchecked length to the position: with 3
        // bytes left, a length of 0xFFFFFFFF is simply refused.
        if (length > static_cast<std::uint64_t>(Remaining())) return false;
        *out = m_bytes.constData() + m_at;
        m_at += length;
        return true;
    }
    bool U8(std::uint8_t* value)
    {
        const char* at = nullptr;
        if (!Bytes(1, &at)) return false;
        *value = static_cast<std::uint8_t>(*at);
        return true;
    }
    bool U32(std::uint32_t* value)
    {
        const char* at = nullptr;
        if (!Bytes(4, &at)) return false;
        *value = qFromLittleEndian<std::uint32_t>(at);
        return true;
    }
    bool Text(std::uint32_t maxLength, QString* text)
    {
        std::uint32_t length = 0;
        const char* at = nullptr;
        if (!U32(&length) || length > maxLength || !Bytes(length, &at)) return false;
        // With a null text the bytes are passed over without being decoded.
        if (text) *text = QString::fromUtf8(at, length);
        return true;
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

// One cell; `cell` is null for a cell that is passed over.
bool ReadCell(FrameReader& in, WorkbookCell* cell)
{
    std::uint8_t kind = 0;
    if (!in.U8(&kind)) return false;
    switch (static_cast<CellKind>(kind)) {
    case CellKind::empty:
        if (cell) *cell = WorkbookCell{};
        return true;
    case CellKind::integer: {
        std::uint32_t bits = 0;
        if (!in.U32(&bits)) return false;
        // The cast brings the sign back: bits 0xFFFFFFFF become -1.
        if (cell) *cell = WorkbookCell{CellKind::integer, static_cast<std::int32_t>(bits)};
        return true;
    }
    case CellKind::number: {
        const char* at = nullptr;
        if (!in.Bytes(8, &at)) return false;
        if (cell) {
            double number = 0;
            const auto bits = qFromLittleEndian<std::uint64_t>(at);
            std::memcpy(&number, &bits, sizeof number);
            *cell = WorkbookCell{CellKind::number, number};
        }
        return true;
    }
    case CellKind::text:
    case CellKind::sharedText:
    case CellKind::date:
    case CellKind::dateTime:
    case CellKind::time: {
        QString text;
        // There is no limit on the text itself, but Bytes still refuses a length beyond the bytes
        // that remain.
        if (!in.Text(std::numeric_limits<std::uint32_t>::max(), cell ? &text : nullptr)) return false;
        if (cell) *cell = WorkbookCell{static_cast<CellKind>(kind), std::move(text)};
        return true;
    }
    }
    // A kind byte that is no CellKind, such as 0 or 200, matches no case and ends here. Its length
    // is unknown, so nothing after it could be read.
    return false;
}

// The kept sizes must not be negative, as they are cast to unsigned. The size check multiplies in
// 64 bits, because 65,536 by 65,536 would wrap to 0 in 32. Cells outside the kept area are still
// read, since only that shows where the next one begins.
bool ReadSheet(FrameReader& in, int keepRows, int keepColumns, WorkbookReadout& readout, const WorkbookRowSink& onRow)
{
    if (!in.U32(&readout.rows) || !in.U32(&readout.columns)) return false;
    // Every cell takes at least its kind byte, so a size beyond the bytes there is a lie.
    if (static_cast<std::uint64_t>(readout.rows) * readout.columns > static_cast<std::uint64_t>(in.Remaining()))
        return false;
    const std::uint32_t rows = std::min<std::uint32_t>(readout.rows, static_cast<std::uint32_t>(keepRows));
    const std::uint32_t columns = std::min<std::uint32_t>(readout.columns, static_cast<std::uint32_t>(keepColumns));
    // One buffer serves all rows, and each kept cell is overwritten, an empty one included. A sink
    // must copy whatever it needs after its call returns.
    std::vector<WorkbookCell> cells(columns);
    // Rows without columns take no bytes, so only the kept ones are walked.
    const std::uint32_t walked = readout.columns == 0 ? rows : readout.rows;
    for (std::uint32_t row = 0; row < walked; ++row) {
        for (std::uint32_t column = 0; column < readout.columns; ++column)
            if (!ReadCell(in, row < rows && column < columns ? &cells[column] : nullptr)) return false;
        if (row < rows) onRow(row, cells);
    }
    return true;
}

} // namespace

std::optional<WorkbookReadout> ParseWorkbookFrames(const QByteArray& bytes, bool withSheet, int keepRows, int keepColumns,
                                                   const WorkbookRowSink& onRow)
{
    FrameReader in(bytes);
    const char* magic = nullptr;
    if (!in.Bytes(sizeof workbook_frames::kMagic, &magic)
        || std::memcmp(magic, workbook_frames::kMagic, sizeof workbook_frames::kMagic) != 0)
        return std::nullopt;
    WorkbookReadout readout;
    std::uint32_t status = 0;
    std::uint32_t sheets = 0;
    // Each name takes at least its 4-byte length, so with 10 bytes left a count of 3 is refused
    // before the loop starts.
    if (!in.U32(&status) || status > static_cast<std::uint32_t>(Status::sheetUnreadable) || !in.U32(&sheets)
        || sheets > 0xFFFF || sheets > static_cast<std::uint64_t>(in.Remaining()) / 4)
        return std::nullopt;
    readout.status = static_cast<Status>(status);
    for (std::uint32_t sheet = 0; sheet < sheets; ++sheet) {
        QString name;
        if (!in.Text(kMaxNameBytes, &name)) return std::nullopt;
        readout.sheetNames << name;
    }
    if (readout.status == Status::ok && withSheet && !ReadSheet(in, keepRows, keepColumns, readout, onRow))
        return std::nullopt;
    // Also catches cells sent when no sheet was asked for, or after a status other than ok.
    if (!in.AtEnd()) return std::nullopt;
    return readout;
}
