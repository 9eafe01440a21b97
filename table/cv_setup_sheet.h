#pragma once

// The sheet in which the user edits the table's print settings: paper, orientation, margins and
// page order; which parts of the sheet print; and the page breaks. Each page loads from the
// table when first shown and writes back on OK.

#include "platform/property_sheet.h"

#include <QList>
#include <QStringList>

class CTable;
class CUIntEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

class CCVPageSetupPage : public CPropertyPage {
    Q_OBJECT

public:
    explicit CCVPageSetupPage(CTable* table);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    void OnOK() override;

    QLabel* PrinterLabel() const { return m_pPrinter; }
    QComboBox* PaperList() const { return m_pPaper; }
    QButtonGroup* OrientationButtons() const { return m_pOrientation; }
    QButtonGroup* PageOrderButtons() const { return m_pPageOrder; }
    // Top, bottom, left, right.
    QLineEdit* MarginEdit(int index) const { return m_margins[index]; }

private:
    void ShowPictures();

    CTable* m_pTable;
    QLabel* m_pPrinter = nullptr;
    QComboBox* m_pPaper = nullptr;
    QButtonGroup* m_pOrientation = nullptr;
    QButtonGroup* m_pPageOrder = nullptr;
    QLineEdit* m_margins[4] = {};
    QLabel* m_pOrientationPicture = nullptr;
    QLabel* m_pPageOrderPicture = nullptr;
    QString m_port;
    QList<short> m_paperCodes;
    // Read by the validating read, written by OnOK.
    double m_values[4] = {};
};

class CCVBreakPage : public CPropertyPage {
    Q_OBJECT

public:
    explicit CCVBreakPage(CTable* table);

    bool OnInitDialog() override;
    void OnOK() override;

    CUIntEdit* ColumnEdit() const { return m_pColumnEdit; }
    CUIntEdit* RowEdit() const { return m_pRowEdit; }
    QListWidget* ColumnList() const { return m_pColumns; }
    QListWidget* RowList() const { return m_pRows; }
    void OnAddColumnBreak();
    void OnAddRowBreak();
    void OnDeleteColumnBreak();
    void OnDeleteRowBreak();

private:
    void AddBreak(CUIntEdit& edit, QListWidget& list, int count, unsigned rangeMessage, unsigned duplicateMessage);

    CTable* m_pTable;
    CUIntEdit* m_pColumnEdit = nullptr;
    CUIntEdit* m_pRowEdit = nullptr;
    QListWidget* m_pColumns = nullptr;
    QListWidget* m_pRows = nullptr;
};

class CCVSheetPage : public CPropertyPage {
    Q_OBJECT

public:
    explicit CCVSheetPage(CTable* table);

    bool OnInitDialog() override;
    void OnOK() override;

    // Used range only, grid, sheet border, coloured headers.
    QCheckBox* FlagBox(int index) const { return m_flags[index]; }

private:
    CTable* m_pTable;
    QCheckBox* m_flags[4] = {};
};

class CCVSetupSheet : public CPropertySheet {
    Q_OBJECT

public:
    CCVSetupSheet(CTable* table, unsigned captionId, QWidget* parent, int firstPage = 0);
    CCVSetupSheet(CTable* table, const QString& caption, QWidget* parent, int firstPage = 0);
    ~CCVSetupSheet() override;

    CCVPageSetupPage& PageSetupPage() { return m_pageSetup; }
    CCVBreakPage& BreakPage() { return m_breaks; }
    CCVSheetPage& SheetPage() { return m_sheet; }

private:
    CCVPageSetupPage m_pageSetup;
    CCVBreakPage m_breaks;
    CCVSheetPage m_sheet;
};
