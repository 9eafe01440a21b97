/*
 * Prints the view's table, shows its preview and edits its print settings. Printing copies the
 * table at the view's zoom into m_printSheet, counts its pages for the print dialog, and lays the
 * same sheet out again once printer and range are chosen. Accepting the preview leads into that
 * same path. The three commands pass ReadyToPrintTable first, and their later use of Table()
 * without a null check rests on that.
 */
#include "table/table_view.h"

#include "app/corvane_doc.h"
#include "foundation/current_printer.h"
#include "foundation/printer_utilities.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "platform/print_job_watch.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "table/cv_setup_sheet.h"
#include "table/table.h"
#include "table/table_print.h"
#include "table/table_print_dialogs.h"

#include <QPrinter>

namespace {
const char8_t kJobName[] = u8"ミルテアPRO3-表データ印刷";
const char8_t kSettingsCaption[] = u8"表データ印刷設定";
const char8_t kAbortText[] = u8"印刷を中止するためにはは、[ｷｬﾝｾﾙ]をｸﾘｯｸしてください。";
} // namespace

bool CTableView::ReadyToPrintTable() const
{
    if (!Table()) return false;
    if (!CurrentPrinter::Instance().HasPrinter()) {
        AfxMessageBox(IDS_NO_PRINTER);
        return false;
    }
    return true;
}

void CTableView::EditPrintSettings()
{
    if (!ReadyToPrintTable()) return;
    CCVSetupSheet sheet(Table(), QString::fromUtf8(kSettingsCaption), this);
    if (sheet.DoModal() == IDOK) GetDocument()->SetModifiedFlag();
}

void CTableView::PreviewTable()
{
    if (!ReadyToPrintTable()) return;
    CTablePrintPreviewDlg preview(*Table(), m_nZoomPercent, this);
    // Its print button hands over to the print dialog.
    if (RunModalDialog(preview) == IDOK) PrintTable();
}

// Refills m_printSheet and returns its page count on this printer. The job is set up before
// JobSettings and PrintableTwips read the printer, so the count follows the table's print layout.
int CTableView::LoadPrintSheet(CTable& table, QPrinter& printer)
{
    CopyTableForPrint(table, m_nZoomPercent, m_printSheet);
    SetUpTableJob(printer, table.GetPrintLayout());
    return SheetPrintLayout(m_printSheet, JobSettings(printer), PrintableTwips(printer)).PageCount();
}

SheetPrintSettings CTableView::JobSettings(const QPrinter& printer) const
{
    SheetPrintSettings settings = PrintSettingsOf(Table()->GetPrintLayout());
    switch (printer.printRange()) {
    case QPrinter::PageRange:
        settings.range = SheetPrintSettings::PageRange;
        settings.firstPage = printer.fromPage();
        settings.lastPage = printer.toPage();
        break;
    case QPrinter::Selection: {
        // The print sheet has no mark column.
        settings.range = SheetPrintSettings::Selection;
        // Columns move down by one with 1 as the floor: a recorded 3 becomes 2, while 1 and 0 both
        // give 1. A column of -1 stays -1 instead of being raised to 1, and rows pass through as
        // recorded.
        const auto shift = [](int col) { return col == -1 ? -1 : std::max(1, col - 1); };
        settings.selection = {shift(m_recorded.col), m_recorded.row, shift(m_recorded.col2), m_recorded.row2};
        break;
    }
    default:
        settings.range = SheetPrintSettings::AllPages;
        break;
    }
    return settings;
}

void CTableView::PrintTable()
{
    if (!ReadyToPrintTable()) return;
    CTable& table = *Table();
    QPrinter printer(QPrinter::HighResolution);
    const int pages = LoadPrintSheet(table, printer);
    CTablePrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    // Set only after LoadPrintSheet, because JobSettings reads this same range while the pages are
    // counted.
    printer.setPrintRange(QPrinter::PageRange);
    if (RunModalDialog(dialog) != IDOK) return;

    // The chosen printer becomes the program's printer; the table's paper goes on this job only,
    // so the form keeps its own, and the pages are counted on the printer chosen.
    if (printer.outputFormat() == QPrinter::NativeFormat) MakePrinterDefault(printer.printerName());
    ApplyTablePaper(printer, table.GetPrintLayout());
    printer.setDocName(QString::fromUtf8(kJobName));
    PrintJobWatch watch(printer, QString::fromUtf8(kAbortText), this);
    // Needs a layout of its own, since the dialog can change printer and range. The copied sheet
    // is used again, as it was made from the table and the zoom, not from the printer.
    const SheetPrintLayout layout(m_printSheet, JobSettings(printer), PrintableTwips(printer));
    watch.Run([&](const PageGate& goOn) { return layout.Print(printer, goOn); });
}
