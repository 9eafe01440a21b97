#pragma once

// The print dialog of table printing and the preview of its pages.

#include "view/print_preview_window.h"

#include <QPrintDialog>

class CTable;

class CTablePrintDialog : public QPrintDialog {
    Q_OBJECT

public:
    CTablePrintDialog(QPrinter* printer, QWidget* parent);
};

// The table's pages as printing lays them out, on the table's paper of the current printer. The
// window ends with IDOK when the person asked to print the table.
class CTablePrintPreviewDlg : public CPrintPreviewWindow {
    Q_OBJECT

public:
    CTablePrintPreviewDlg(const CTable& table, int zoomPercent, QWidget* parent);
};
