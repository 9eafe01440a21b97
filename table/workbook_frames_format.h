#pragma once

// What the workbook reader writes to its standard output. The reader runs in a process of its
// own, so a workbook that breaks the library it reads with ends that process, not the program.
// Everything is little-endian:
//
//   "MXR1", status (u32), sheet count (u32), each sheet name (u32 length, UTF-8 bytes);
//   with a sheet asked for and status ok: rows (u32), columns (u32), then rows x columns cells
//   row by row, each a kind byte and its value: int (i32), double (8 bytes), text kinds
//   (u32 length, UTF-8 bytes), nothing for an empty cell.

#include <cstddef>
#include <cstdint>

namespace workbook_frames {

inline constexpr char kMagic[4] = {'M', 'X', 'R', '1'};

// The most the reader writes: far beyond a sheet of the format's 65,536 by 256 cells of ordinary
// texts, and a bound on what a workbook of a few shared strings repeated in every cell can ask
// of either process.
inline constexpr std::size_t kMostOutputBytes = std::size_t(512) << 20;

enum class Status : std::uint32_t {
    ok = 0,
    notWorkbook = 1,   // the library does not take the file as a workbook
    noSheets = 2,      // the sheet list cannot be read, or is empty
    sheetUnreadable = 3,
};

// Cell kinds, as the library numbers them.
enum class CellKind : std::uint8_t {
    empty = 101,
    integer = 102,
    number = 103,
    text = 104,
    sharedText = 105,
    date = 106,
    dateTime = 107,
    time = 108,
};

} // namespace workbook_frames
