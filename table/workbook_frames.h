#pragma once

// The program's reading of what the workbook reader writes (workbook_frames_format.h).

#include "table/workbook_frames_format.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

struct WorkbookCell {
    workbook_frames::CellKind kind = workbook_frames::CellKind::empty;
    std::variant<std::monostate, std::int32_t, double, QString> value;
};

struct WorkbookReadout {
    workbook_frames::Status status = workbook_frames::Status::ok;
    QStringList sheetNames;
    // The sheet's size as the workbook gives it.
    std::uint32_t rows = 0;
    std::uint32_t columns = 0;
};

// Takes each kept row's cells as they are read, so a sheet is never held twice.
using WorkbookRowSink = std::function<void(std::uint32_t row, const std::vector<WorkbookCell>& cells)>;

// Reads the reader's output, handing at most `keepRows` rows of `keepColumns` cells to `onRow`
// (the rest are checked and passed over). Every count and length is checked against the bytes
// that are there; anything out of form, or bytes left over, gives nothing, and the rows already
// handed over are to be dropped. `withSheet` says whether a sheet was asked for.
std::optional<WorkbookReadout> ParseWorkbookFrames(const QByteArray& bytes, bool withSheet, int keepRows, int keepColumns,
                                                   const WorkbookRowSink& onRow);
