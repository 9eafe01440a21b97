#pragma once

// The "ﾊﾞｰｺｰﾄﾞ" page: data, symbology, start and stop characters, the readable line, the comments,
// the font and the numbers of the layout of one or several barcodes, with a live preview. Nothing
// is written before OK or Apply, and then only what the library accepts.

#include "dialogs/attribute_page.h"
#include "platform/gdi_structs.h"

#include <QImage>

#include <array>
#include <optional>

class CCorvaneDoc;
class CDrawBarcode;
class CBitmapStatic;
class CSpinButton;
class CUIntEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CPropBarPage : public CAttributePage {
    Q_OBJECT

public:
    explicit CPropBarPage(CCorvaneDoc* document);

    bool OnInitDialog() override;
    bool OnKillActive() override;
    void LoadFromSelection(const DrawObjList& list) override;
    void ApplyToSelection(const DrawObjList& list) override;

    bool IsComplete() const;
    // True when every object would hold data the library accepts after the apply.
    bool ValidateData() const;
    void UpdatePreview();
    // The preview laid out in a bitmap of the given size: as the object draws itself, with the
    // text height and the frame halved. A null image when there is nothing to show.
    QImage ComposePreview(int width, int height) const;
    const QImage& PreviewImage() const { return m_preview; }

    static bool UsesStartStop(int type) { return type == 0 || type == 3; }

    QLineEdit* m_editData = nullptr;
    QComboBox* m_comboType = nullptr;
    QComboBox* m_comboStart = nullptr;
    QComboBox* m_comboStop = nullptr;
    QCheckBox* m_boxShowText = nullptr;
    QCheckBox* m_boxTop = nullptr;
    QLineEdit* m_editTop = nullptr;
    QCheckBox* m_boxBottom = nullptr;
    QLineEdit* m_editBottom = nullptr;
    QPushButton* m_buttonFont = nullptr;
    QLabel* m_labelFont = nullptr;
    QLabel* m_labelWidth = nullptr;
    CBitmapStatic* m_labelPreview = nullptr;
    // Frame, bar height, module width, top, bottom, left and right, in that order.
    std::array<CUIntEdit*, 6> m_numberEdits{};
    std::array<CSpinButton*, 6> m_numberSpins{};

    enum Number { Frame, BarHeight, Module, Top, Bottom, Quiet, NumberCount };

    // The font as the page holds it: the height in points. Set by the font dialog.
    void SetFont(const LOGFONT& font);

private:
    using Value = PageValue;
    void FillStartStopCombos(int type);
    void OnTypeChanged(int index);
    void OnNumberChanged(Number number);
    void OnFontButton();
    void Changed(Value& value, int newValue);
    // A barcode with the page's values where they are determined, for rendering and checking.
    void FillWithPage(CDrawBarcode& barcode, bool changedOnly) const;

    CCorvaneDoc* m_pDocument;
    QString m_strData;
    bool m_bDataChanged = false;
    QString m_strTop, m_strBottom;
    bool m_bTopChanged = false, m_bBottomChanged = false;
    std::optional<LOGFONT> m_font;
    bool m_bFontChanged = false;
    Value m_type, m_start, m_stop, m_showText, m_topOn, m_bottomOn;
    std::array<Value, NumberCount> m_numbers;
    QImage m_preview;
    bool m_bLoading = false;
};
