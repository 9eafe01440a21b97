#pragma once

// Page "表1" of the table-object sheet: rows per page, background, grid lines, the gaps between
// cells and which table columns are shown. It edits the sheet's working values, never the object.

#include "platform/property_sheet.h"

class CColorButton;
class CDrawBookPropSheet;
class CFloatEdit;
class CSpinButton;
class CUIntEdit;
class QCheckBox;
class QListWidget;
class QPushButton;

class CPropBook1 : public CPropertyPage {
    Q_OBJECT

public:
    explicit CPropBook1(CDrawBookPropSheet& sheet);

    bool OnInitDialog() override;
    // The grid line width is read when the page is left or applied.
    bool OnKillActive() override;
    bool IsLoaded() const { return m_bLoaded; }

    void OnToggleColumn(int item);
    void OnSelectAllColumns();
    void OnDeselectAllColumns();

    CUIntEdit* m_editRows = nullptr;
    CSpinButton* m_spinRows = nullptr;
    QCheckBox* m_boxEraseBack = nullptr;
    QCheckBox* m_boxTransparent = nullptr;
    QCheckBox* m_boxGrid = nullptr;
    CUIntEdit* m_editGridWidth = nullptr;
    CSpinButton* m_spinGridWidth = nullptr;
    CColorButton* m_buttonGridColor = nullptr;
    CFloatEdit* m_editColumnGap = nullptr;
    CSpinButton* m_spinColumnGap = nullptr;
    CFloatEdit* m_editRowGap = nullptr;
    CSpinButton* m_spinRowGap = nullptr;
    QListWidget* m_listColumns = nullptr;
    QPushButton* m_buttonAll = nullptr;
    QPushButton* m_buttonNone = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadFromTable();
    void EnableGridControls();
    void OnRowsChanged();
    void ShowChecks();
    int TableColumnCount() const;

    CDrawBookPropSheet& m_sheet;
    bool m_bLoaded = false;
};
