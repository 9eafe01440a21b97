#pragma once

// The settings of linking the table to a print layout, kept in the registry section
// "TableLinkPrint". The form view reads them when it is made and writes them back when it goes.

struct TableLinkPrintSettings {
    int autoSet = 1;
    int rowCount = 5;
    int xPos = 0;
    int yPos = 0;
    int width = 100;
    int height = 30;
    int verGap = 0;
    int horGap = 0;

    bool operator==(const TableLinkPrintSettings&) const = default;
};

TableLinkPrintSettings LoadTableLinkPrint();
void SaveTableLinkPrint(const TableLinkPrintSettings& settings);
