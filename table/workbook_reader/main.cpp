// The workbook reader: opens one workbook with FreeXL and writes its sheet names and, when a
// sheet index is given, that sheet's cells to standard output in the form workbook_frames_format.h
// describes. It is a process of its own because FreeXL crashes and reads out of bounds on
// hostile workbooks; only this process dies then.
//
//   milteapro3-xls-reader PATH [SHEET]

#include "table/workbook_frames_format.h"

#include <freexl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using workbook_frames::Status;

void Put32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Writes over the four bytes at `at`, a count or status put down before it was known.
void Set32(std::string& out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutText(std::string& out, const char* text)
{
    const std::size_t length = text ? std::strlen(text) : 0;
    Put32(out, static_cast<std::uint32_t>(length));
    out.append(text ? text : "", length);
}

void PutCell(std::string& out, const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        out += static_cast<char>(value.type);
        Put32(out, static_cast<std::uint32_t>(value.value.int_value));
        return;
    case FREEXL_CELL_DOUBLE: {
        out += static_cast<char>(value.type);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value.value.double_value, sizeof bits);
        Put32(out, static_cast<std::uint32_t>(bits));
        Put32(out, static_cast<std::uint32_t>(bits >> 32));
        return;
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        out += static_cast<char>(value.type);
        PutText(out, value.value.text_value);
        return;
    default:
        out += static_cast<char>(FREEXL_CELL_NULL);
        return;
    }
}

// Everything goes out in one write at the end, so a reader that dies on the way leaves no output
// that could pass for a whole one.
int Finish(std::string& out, Status status, std::size_t statusAt)
{
    Set32(out, statusAt, static_cast<std::uint32_t>(status));
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0 ? EXIT_SUCCESS
                                                                                                     : EXIT_FAILURE;
}

bool ParseSheetIndex(const char* text, unsigned short* index)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (!*text || *end || value > 0xFFFF) return false;
    *index = static_cast<unsigned short>(value);
    return true;
}

int WriteWorkbook(const char* path, const char* sheetArgument)
{
    unsigned short sheetIndex = 0;
    if (sheetArgument && !ParseSheetIndex(sheetArgument, &sheetIndex)) return EXIT_FAILURE;
    std::string out(workbook_frames::kMagic, sizeof workbook_frames::kMagic);
    const std::size_t statusAt = out.size();
    Put32(out, 0);
    const std::size_t sheetCountAt = out.size();
    Put32(out, 0);

    const void* handle = nullptr;
    if (freexl_open(path, &handle) != FREEXL_OK) {
        freexl_close(handle);
        return Finish(out, Status::notWorkbook, statusAt);
    }
    unsigned int sheets = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0 || sheets > 0xFFFF) {
        freexl_close(handle);
        return Finish(out, Status::noSheets, statusAt);
    }
    Set32(out, sheetCountAt, sheets);
    for (unsigned int sheet = 0; sheet < sheets; ++sheet) {
        const char* name = nullptr;
        freexl_get_worksheet_name(handle, static_cast<unsigned short>(sheet), &name);
        PutText(out, name);
    }
    Status status = Status::ok;
    const std::size_t namesEnd = out.size();
    if (sheetArgument) {
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(handle, sheetIndex) != FREEXL_OK
            || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
            status = Status::sheetUnreadable;
        } else {
            Put32(out, rows);
            Put32(out, columns);
            for (unsigned int row = 0; row < rows && status == Status::ok; ++row) {
                for (unsigned short column = 0; column < columns; ++column) {
                    FreeXL_CellValue value;
                    if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) {
                        status = Status::sheetUnreadable;
                        break;
                    }
                    PutCell(out, value);
                }
                if (out.size() > workbook_frames::kMostOutputBytes) {
                    freexl_close(handle);
                    return EXIT_FAILURE;
                }
            }
        }
    }
    freexl_close(handle);
    // An unreadable sheet sends its names only, never the cells read before the fault.
    if (status != Status::ok) out.resize(namesEnd);
    return Finish(out, status, statusAt);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fputs("usage: milteapro3-xls-reader PATH [SHEET]\n", stderr);
        return EXIT_FAILURE;
    }
    return WriteWorkbook(argv[1], argc == 3 ? argv[2] : nullptr);
}
