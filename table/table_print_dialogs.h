#pragma once

// The print dialog of table printing and the preview dialog of its pages.

#include "platform/spread_preview7.h"

#include <QDialog>
#include <QPrintDialog>

class CSheetModel;
class CTable;
class QPushButton;

class CTablePrintDialog : public QPrintDialog {
    Q_OBJECT

public:
    CTablePrintDialog(QPrinter* printer, QWidget* parent);
};

class CTablePrintPreviewDlg : public QDialog {
    Q_OBJECT

public:
    // The dialog ends with IDOK when the user asked to print the table.
    CTablePrintPreviewDlg(CTable* table, int zoomPercent, QWidget* parent);
    ~CTablePrintPreviewDlg() override;

    CSpreadPreview7& Preview() { return *m_pPreview; }
    QPushButton* ZoomOutButton() const { return m_pZoomOut; }
    QPushButton* ZoomInButton() const { return m_pZoomIn; }
    QPushButton* PreviousButton() const { return m_pPrevious; }
    QPushButton* NextButton() const { return m_pNext; }

    void OnZoomIn();
    void OnZoomOut();
    void OnNextPage();
    void OnPreviousPage();

private:
    void LoadSheet();
    void UpdateButtons();
    void OnZoomChanged();

    QPushButton* m_pZoomOut;
    QPushButton* m_pZoomIn;
    QPushButton* m_pPrevious;
    QPushButton* m_pNext;
    CSpreadPreview7* m_pPreview;
    std::unique_ptr<CSheetModel> m_sheet;
    CTable* m_pTable;
    int m_nZoomPercent;
};
