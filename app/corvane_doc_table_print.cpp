/*
 * Hands the table's print settings, preview and print commands to the table view, doing nothing
 * without one.
 */
#include "app/corvane_doc.h"

#include "table/table_view.h"

void CCorvaneDoc::OnTablePrintSettings()
{
    if (CTableView* view = GetTableView()) view->EditPrintSettings();
}

void CCorvaneDoc::OnTablePrintPreview()
{
    if (CTableView* view = GetTableView()) view->PreviewTable();
}

void CCorvaneDoc::OnTablePrint()
{
    if (CTableView* view = GetTableView()) view->PrintTable();
}
