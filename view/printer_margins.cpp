/*
 * Replaces the margins with the layout's own minimum, in the layout's units.
 */
#include "view/printer_margins.h"

#include <QPageLayout>
#include <QPrinter>

void UseUnprintableMargins(QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}
