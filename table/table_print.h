#pragma once

// What table printing and its preview share: the copy of the table that is printed, the engine
// settings made from the table's print layout, and the job's printer, which takes the table's
// paper and orientation without touching the form's.

#include "platform/sheet_print.h"

#include <QSizeF>

class CSheetModel;
class CTable;
class QPrinter;
struct TablePrintLayout;

// Whole millimetres (the fraction cut off) in twips, the product cut to an integer.
int MarginTwips(double millimetres);

// The engine's settings from the table's layout: flags, breaks, margins and page order.
SheetPrintSettings PrintSettingsOf(const TablePrintLayout& layout);

// Copies the table into `sheet` in the print's font at the sizes of 100 %; the field-name row
// prints as the first row, in the preview as on paper.
void CopyTableForPrint(const CTable& table, int zoomPercent, CSheetModel& sheet);

// The current printer's settings, then the table's paper and orientation for this job only; a
// paper code that names no size keeps the current paper.
void SetUpTableJob(QPrinter& printer, const TablePrintLayout& layout);
// Gives a printer the table's paper and orientation.
void ApplyTablePaper(QPrinter& printer, const TablePrintLayout& layout);

// The area of the job's page the printer can print on, in twips.
QSizeF PrintableTwips(const QPrinter& printer);
