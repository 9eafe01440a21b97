/*
 * The dialog edits a temporary QPrinter set up from the current printer, and only OK hands the
 * result back through TakeFrom. Cancelling therefore leaves the current printer as it was.
 */
#include "view/print_setup.h"

#include "foundation/current_printer.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "res/command_ids.h"

#include <QPageSetupDialog>
#include <QPrinter>

bool RunPrintSetup(QWidget* parent)
{
    CurrentPrinter& current = CurrentPrinter::Instance();
    if (!current.HasPrinter()) {
        AfxMessageBox(IDS_NO_PRINTER);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    current.ConfigurePrinter(printer);
    QPageSetupDialog dialog(&printer, parent);
    if (RunModalDialog(dialog) != IDOK)
        return false;
    current.TakeFrom(printer);
    return true;
}
