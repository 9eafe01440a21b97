#pragma once

// Table data made from rows of cell texts, for tests that start from a known table.

#include "table/table.h"

#include <QString>

#include <vector>

using TableRows = std::vector<std::vector<QString>>;

// A new table of the rows' size (the first row's width) holding their texts.
inline void FillTable(CTable& table, const TableRows& rows)
{
    table.NewTable(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows.front().size()));
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column)
            table.SetCellText(static_cast<int>(row), static_cast<int>(column), rows[row][column]);
}
