#pragma once

// The "文字" page of text objects: the text and every attribute of how it is written. Each change
// is written into the objects at once, so the form shows it while the sheet is open; the sheet's
// caller puts the objects back on Cancel. Only attributes the user changed are written.

#include "dialogs/attribute_page.h"
#include "platform/colorref.h"

class CCorvaneDoc;
class CColorButton;
class CThreeStateBox;
class CSpinButton;
class CUIntEdit;
class QComboBox;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;

// The most UTF-16 units a text object's text may hold.
constexpr int kMaxTextUnits = 2000;

class CPropTextPage : public CAttributePage {
    Q_OBJECT

public:
    CPropTextPage(CCorvaneDoc* document, int* lastEdited);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    // A face or size still typed in its box is taken first; the texts typed go to the recent texts.
    void OnOK() override;
    void LoadFromSelection(const DrawObjList& list) override;
    void ApplyToSelection(const DrawObjList& list) override;
    void UpdateControlStates();

    void OnColorMenuSelect(unsigned id);
    void SetCustomColor(COLORREF color);

    QPlainTextEdit* m_editText = nullptr;
    QComboBox* m_comboHAlign = nullptr;
    QComboBox* m_comboVAlign = nullptr;
    QComboBox* m_comboColumn = nullptr;
    CUIntEdit* m_editLineSpacing = nullptr;
    CUIntEdit* m_editCharSpacing = nullptr;
    CColorButton* m_buttonColor = nullptr;
    QComboBox* m_comboFace = nullptr;
    QComboBox* m_comboSize = nullptr;
    CThreeStateBox* m_boxAutoSize = nullptr;
    CThreeStateBox* m_boxBold = nullptr;
    CThreeStateBox* m_boxItalic = nullptr;
    CThreeStateBox* m_boxUnderline = nullptr;
    QRadioButton* m_radioHorizontal = nullptr;
    QRadioButton* m_radioVertical = nullptr;
    CThreeStateBox* m_boxEvenSpacing = nullptr;
    CThreeStateBox* m_boxErase = nullptr;
    CThreeStateBox* m_boxNoLineBreak = nullptr;
    CThreeStateBox* m_boxNotPrinted = nullptr;
    QComboBox* m_comboFixedText = nullptr;
    CUIntEdit* m_editTransparency = nullptr;
    CSpinButton* m_spinLineSpacing = nullptr;
    CSpinButton* m_spinCharSpacing = nullptr;
    CSpinButton* m_spinTransparency = nullptr;
    QScrollBar* m_scrollTransparency = nullptr;
    CThreeStateBox* m_boxAutoDate = nullptr;
    QComboBox* m_comboDateFormat = nullptr;

protected:
    // The text edit takes the focus with its whole text selected whenever the page shows.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Value = PageValue;

    void BuildControls();
    void FillLists();
    void ShowValues();
    void ToggleBox(Value& value, CThreeStateBox& box);
    void Changed(Value& value, int newValue);
    void Apply();
    void OnTextChange();
    void OnSelectColumn();
    void OnAutoSize();
    void OnAutoDate();
    void OnSpacingChanged(CUIntEdit& edit, Value& value);
    // Appends the chosen fixed or recent text on a line of its own.
    void OnSelectFixedText(int index);
    void OnColorButton();
    void OnSelectFace();
    void OnSizeText(const QString& text);
    struct WrittenToToolBar {
        bool bold, italic, underline, autoSize, size, face;
    };
    // The font toolbar shows what the last apply wrote.
    void SyncFontToolBar(const WrittenToToolBar& written) const;
    void TakeTransparency(int percent);
    int DateIndexOf(const QString& format) const;

    CCorvaneDoc* m_pDocument;
    int* m_pLastEdited;
    QStringList m_dateFormats;
    QString m_strPreviousText;
    bool m_bTextChanged = false;
    bool m_bFaceChanged = false;
    bool m_bTransparencyChanged = false;
    bool m_bRestoringText = false;
    // A text typed since the last OK, for the recent texts.
    bool m_bTextTyped = false;
    // Typed into the box and not yet taken.
    bool m_bFaceTyped = false;
    bool m_bSizeTyped = false;
    COLORREF m_crColor = 0;
    bool m_bColorChanged = false;
    Value m_hAlign, m_vAlign, m_column, m_lineSpacing, m_charSpacing, m_size;
    Value m_autoSize, m_bold, m_italic, m_underline, m_direction, m_evenSpacing, m_erase, m_autoDate, m_dateIndex;
    // Automatic boxes: 0, 1, 2 undetermined.
    Value m_noLineBreak, m_notPrinted;
};
