#pragma once

// What the table's undo records hold.

#include "objects/undo_step.h"

#include <QString>

#include <vector>

// Record types of the table's own undo list.
enum TableUndoType : int {
    kUndoClearCells = 10,
    kUndoCutCells = 11,
    kUndoPasteCells = 12,
    kUndoAddRow = 13,
    kUndoAddColumn = 14,
    kUndoInsertRow = 15,
    kUndoInsertColumn = 16,
    kUndoDeleteRows = 17,
    kUndoDeleteColumns = 18,
    kUndoReplaceCell = 23,
    kUndoReplaceAll = 24,
};

// Table coordinates, inclusive.
struct TableRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

struct CellBlockUndoData : CUndoPayload {
    std::vector<TableRange> blocks;
    // Every cell of every block, blocks in order, each row by row from the left.
    std::vector<QString> texts;
    // Deleted rows: their heights and marks; deleted columns: their widths.
    std::vector<double> sizes;
    std::vector<bool> marks;
    int zoom = 100;
};

struct LineUndoData : CUndoPayload {
    explicit LineUndoData(int line) : position(line) {}
    int position;
};

struct CellReplaceUndoData : CUndoPayload {
    struct Entry {
        int column;
        int row;
        QString text; // before the replacement
    };
    // In replacement order; one entry for a single replacement.
    std::vector<Entry> entries;
};
