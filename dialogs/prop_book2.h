#pragma once

// Page "表2" of the table-object sheet: the formats of the shown columns, one column at a time
// or all together, and the cell size of the whole object. It edits the sheet's working records:
// changes wait in their changed flags until another column is chosen, the page is shown again,
// or the sheet applies, and then reach the chosen records only. A value that differs between the
// chosen records is shown undetermined and is written only once the user has set it.

#include "dialogs/attribute_page.h"
#include "platform/colorref.h"
#include "platform/property_sheet.h"

#include <QString>

#include <vector>

struct BookColumn;
class CColorButton;
class CDrawBookPropSheet;
class CFloatEdit;
class CSpinButton;
class CThreeStateBox;
class CUIntEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The colour button's grey while the chosen columns differ in colour.
constexpr COLORREF kUndeterminedColumnColor = 0xBEBEBE;

class CPropBook2 : public CPropertyPage {
    Q_OBJECT

public:
    explicit CPropBook2(CDrawBookPropSheet& sheet);

    bool OnInitDialog() override;
    // Page "表1" may have changed the shown columns: the choice is built again and shows them all.
    bool OnSetActive() override;
    void OnOK() override;
    bool IsLoaded() const { return m_bLoaded; }

    // Shows the records of the column choice.
    void LoadColumns();
    // Writes the changed attributes into the chosen records.
    void ApplyToColumns();
    void EnableControls();
    // A colour chosen in the colour menu, or in the colour dialog, while the page is active.
    void OnColorMenuSelect(unsigned id);
    void SetCustomColor(COLORREF color);
    // The sheet removed the record of that column: changes pending for it are dropped.
    void ForgetColumn(int column);

    QComboBox* m_comboColumn = nullptr;
    QCheckBox* m_boxFitToRect = nullptr;
    CFloatEdit* m_editWidth = nullptr;
    CSpinButton* m_spinWidth = nullptr;
    CFloatEdit* m_editRowHeight = nullptr;
    CSpinButton* m_spinRowHeight = nullptr;
    QCheckBox* m_boxFitRectToTable = nullptr;
    QComboBox* m_comboHAlign = nullptr;
    QComboBox* m_comboVAlign = nullptr;
    CUIntEdit* m_editLines = nullptr;
    CSpinButton* m_spinLines = nullptr;
    CUIntEdit* m_editLineSpacing = nullptr;
    CSpinButton* m_spinLineSpacing = nullptr;
    CUIntEdit* m_editCharSpacing = nullptr;
    CSpinButton* m_spinCharSpacing = nullptr;
    QComboBox* m_comboFace = nullptr;
    QComboBox* m_comboSize = nullptr;
    CColorButton* m_buttonColor = nullptr;
    CThreeStateBox* m_boxAutoSize = nullptr;
    CThreeStateBox* m_boxBold = nullptr;
    CThreeStateBox* m_boxItalic = nullptr;
    CThreeStateBox* m_boxUnderline = nullptr;
    QRadioButton* m_radioHorizontal = nullptr;
    QRadioButton* m_radioVertical = nullptr;
    CThreeStateBox* m_boxEvenSpacing = nullptr;
    QComboBox* m_comboDecimals = nullptr;
    QComboBox* m_comboRounding = nullptr;
    CThreeStateBox* m_boxThousands = nullptr;
    CThreeStateBox* m_boxCurrency = nullptr;
    QComboBox* m_comboCurrency = nullptr;

private:
    using Value = PageValue;

    void BuildControls();
    void Initialise();
    void FillColumnChoice();
    std::vector<BookColumn*> ChosenRecords();
    void ShowValues();
    void ClearChangedFlags();
    bool Listening() const { return m_bLoaded && !m_bFilling; }
    // A value the user set: taken, the rules applied, the page modified.
    void Take(Value& value, int newValue);
    void ToggleBox(Value& value, CThreeStateBox& box);
    void OnChooseColumn();
    void OnFitToRect(bool on);
    void OnAutoSize();
    void OnLinesChanged();
    void OnSpacingChanged(CUIntEdit& edit, Value& value);
    void OnSizeChanged();
    void OnColorButton();

    CDrawBookPropSheet& m_sheet;
    bool m_bLoaded = false;
    // While the page fills its controls, their change handlers take nothing.
    bool m_bFilling = false;
    // The chosen records, by their table column: a record page "表1" removes leaves the set.
    std::vector<int> m_chosen;

    QString m_strWidth;
    bool m_bWidthChanged = false;
    bool m_bFaceChanged = false;
    COLORREF m_crColor = 0;
    bool m_bColorChanged = false;
    Value m_hAlign, m_vAlign, m_lines, m_lineSpacing, m_charSpacing, m_size, m_autoSize, m_bold, m_italic, m_underline,
        m_direction, m_evenSpacing, m_decimals, m_rounding, m_thousands, m_currency, m_currencyFormat;
};
