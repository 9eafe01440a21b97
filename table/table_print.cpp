/*
 * Prepares what a table print job needs: a copy of the sheet at 100 %, the engine's settings, and
 * a printer with the table's paper. SetUpTableJob applies the current printer's settings first, so
 * that ApplyTablePaper can then override the paper and orientation. Take PrintableTwips after
 * that, because the area follows from the printer's page layout.
 */
#include "table/table_print.h"

#include "foundation/current_printer.h"
#include "foundation/paper_codes.h"
#include "platform/sheet_model.h"
#include "table/table.h"
#include "view/printer_margins.h"

#include <QPrinter>

#include <cmath>

int MarginTwips(double millimetres)
{
    // For 25.4 mm the value is cut to 25, the product is about 1417.3, and the result is 1417
    // twips.
    const float whole = static_cast<float>(std::trunc(millimetres));
    return static_cast<int>(whole * 56.692913f);
}

SheetPrintSettings PrintSettingsOf(const TablePrintLayout& layout)
{
    SheetPrintSettings settings;
    settings.usedRangeOnly = layout.usedRangeOnly;
    settings.grid = layout.grid;
    settings.border = layout.sheetBorder;
    settings.colouredHeaders = layout.colouredHeaders;
    settings.columnBreaks.insert(layout.columnBreaks.begin(), layout.columnBreaks.end());
    settings.rowBreaks.insert(layout.rowBreaks.begin(), layout.rowBreaks.end());
    settings.leftMargin = MarginTwips(layout.leftMargin);
    settings.topMargin = MarginTwips(layout.topMargin);
    settings.rightMargin = MarginTwips(layout.rightMargin);
    settings.bottomMargin = MarginTwips(layout.bottomMargin);
    settings.pageOrder = layout.pageOrder;
    return settings;
}

void CopyTableForPrint(const CTable& table, int zoomPercent, CSheetModel& sheet)
{
    const CSheetModel& data = *table.GetSheet();
    const int rows = table.GetRowCount();
    const int columns = table.GetColCount();
    sheet.Reset();
    sheet.SetMaxRows(rows);
    sheet.SetMaxCols(columns);
    CellFormat font;
    font.fontName = TableFontName();
    font.fontSize = 10.0;
    sheet.ApplyFormat({-1, -1, -1, -1}, font);
    // The table's sheet holds zoomed sizes: at 200 % the factor is 0.5 and a row height of 30
    // becomes 15. The lower bound of 1 prevents a division by zero.
    const double unzoom = 100.0 / std::max(1, zoomPercent);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QStringView text = data.TextView(c + 2, r + 1);
            // The mark column is left out, so data moves one column left: table column 0 goes from
            // sheet column 2 to column 1. Empty cells need no write after the reset.
            if (!text.isEmpty()) sheet.SetText(c + 1, r + 1, text.toString());
        }
        sheet.SetRowHeight(r + 1, data.GetRowHeight(r + 1) * unzoom);
    }
    for (int c = 0; c < columns; ++c) sheet.SetColWidth(c + 1, data.GetColWidth(c + 2) * unzoom);
    sheet.SetColWidth(0, data.GetColWidth(0) * unzoom);
    sheet.SetRowHeight(0, data.GetRowHeight(0) * unzoom);
}

void ApplyTablePaper(QPrinter& printer, const TablePrintLayout& layout)
{
    const QPageSize paper = PageSizeFromPaperCode(static_cast<short>(layout.paperSize));
    if (paper.isValid()) printer.setPageSize(paper);
    const auto orientation = static_cast<short>(layout.orientation);
    // An unknown orientation code keeps the orientation the printer already has.
    if (IsOrientationCode(orientation)) printer.setPageOrientation(PageOrientationFromCode(orientation));
    UseUnprintableMargins(printer);
}

void SetUpTableJob(QPrinter& printer, const TablePrintLayout& layout)
{
    CurrentPrinter::Instance().ConfigurePrinter(printer);
    ApplyTablePaper(printer, layout);
}

QSizeF PrintableTwips(const QPrinter& printer)
{
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    // A point is 20 twips, so a width of 540 points becomes 10800.
    return area.size() * 20.0;
}
