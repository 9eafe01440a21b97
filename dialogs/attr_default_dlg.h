#pragma once

// The attributes every new text object starts with, kept in the "Environ" settings, and the
// document's fixed texts beside them.

#include "platform/colorref.h"

#include <QDialog>
#include <QString>
#include <QStringList>

struct FontFaceEntry;
class CColorButton;
class CDelKeyListBox;
class CSpinButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

struct AttrDefaults {
    int horiz = 0;
    int hor = 1;
    int ver = 1;
    COLORREF color = 0;
    int line = 1;
    int same = 0;
    int trans = 0;
    int charDis = 0;
    int lineDis = 0;
    int fix = 0;
    QString fontName = QStringLiteral("ＭＳ Ｐゴシック");
    int fontSize = 20;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    int autoSize = 1;
    int replace = 0;
    int autoDate = 0;
    QString dateFormat = QStringLiteral("yyyy");

    bool operator==(const AttrDefaults&) const = default;
};

AttrDefaults ReadAttrDefaults();
// Writes the values that differ from those `shown`; the rest keep what is stored, or stay absent,
// so that an absent "Line" goes on giving new texts their own line count rather than the 1 shown.
void WriteAttrDefaults(const AttrDefaults& values, const AttrDefaults& shown);

class CAttrDefaultDlg : public QDialog {
    Q_OBJECT

public:
    // `values` is written only by a successful OK; `fixedTexts` takes the dialog's list at every
    // OK, even one that a bad number then refuses.
    CAttrDefaultDlg(AttrDefaults& values, QStringList& fixedTexts, const QStringList& dateFormats, QWidget* parent);

    void accept() override;
    void UpdateControlStates();
    void OnColorMenuSelect(unsigned id);
    void SetCustomColor(COLORREF color);
    // A face or a size chosen in the font toolbar while the dialog is open.
    void SetFontFace(const FontFaceEntry& entry);
    void SetFontSize(int size);

    void OnAutoSize();
    void OnAutoDate();
    void OnLineCountChanged();
    void OnAddFixedText();
    void OnDeleteFixedText();
    void OnColorButton();

private:
    void BuildControls();
    void LoadValues();
    QString ChosenFace() const;

    AttrDefaults& m_values;
    QStringList& m_fixedTexts;
    QStringList m_dateFormats;
    QStringList m_listTexts;
    COLORREF m_color;
    int m_nShownDateIndex = 0;
    int m_nPrevLine = 0;
    bool m_bInitialised = false;

    QRadioButton* m_radioHorizontal = nullptr;
    QRadioButton* m_radioVertical = nullptr;
    QComboBox* m_comboHorz = nullptr;
    QComboBox* m_comboVert = nullptr;
    CColorButton* m_buttonColor = nullptr;
    QLineEdit* m_editLine = nullptr;
    QLineEdit* m_editCharDis = nullptr;
    QLineEdit* m_editLineDis = nullptr;
    CSpinButton* m_spinLine = nullptr;
    CSpinButton* m_spinCharDis = nullptr;
    CSpinButton* m_spinLineDis = nullptr;
    QComboBox* m_comboFace = nullptr;
    QComboBox* m_comboSize = nullptr;
    QCheckBox* m_boxSame = nullptr;
    QCheckBox* m_boxTrans = nullptr;
    QCheckBox* m_boxFix = nullptr;
    QCheckBox* m_boxBold = nullptr;
    QCheckBox* m_boxItalic = nullptr;
    QCheckBox* m_boxUnderline = nullptr;
    QCheckBox* m_boxAutoSize = nullptr;
    QCheckBox* m_boxReplace = nullptr;
    QCheckBox* m_boxAutoDate = nullptr;
    QComboBox* m_comboDateFormat = nullptr;
    QComboBox* m_comboDbItem = nullptr;
    QLineEdit* m_editFixedText = nullptr;
    CDelKeyListBox* m_listFixedTexts = nullptr;
};
