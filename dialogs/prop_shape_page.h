#pragma once

// The "図形" page: figure, star points, rotation, outline pen, dashes, brush and the arrow heads
// of one or several shapes. A shape just drawn starts from the "Shape" defaults with every value
// marked changed, so OK gives it the whole set. Nothing is written before OK.

#include "dialogs/attribute_page.h"
#include "platform/colorref.h"

class CBDrawRect;
class CColorButton;
class CSignedFloatEdit;
class CThreeStateBox;
class CShapePreview;
class CSpinButton;
class CUIntEdit;
class QComboBox;
class QLineEdit;

class CPropShapePage : public CAttributePage {
    Q_OBJECT

public:
    CPropShapePage();

    bool OnInitDialog() override;
    void LoadFromSelection(const DrawObjList& list) override;
    void ApplyToSelection(const DrawObjList& list) override;
    void EnableControls();
    // Every attribute the preview needs is determined.
    bool IsComplete() const;
    void UpdatePreview();

    // The rotation in whole degrees 0..359 of the shape drawn as `shapeType` (-1 its own).
    static int AngleInDegrees(const CBDrawRect& shape, int shapeType = -1);

    QComboBox* m_comboType = nullptr;
    CUIntEdit* m_editStar = nullptr;
    CSignedFloatEdit* m_editRotation = nullptr;
    CThreeStateBox* m_boxOutline = nullptr;
    CColorButton* m_buttonPenColor = nullptr;
    CUIntEdit* m_editPenWidth = nullptr;
    CThreeStateBox* m_boxDash = nullptr;
    CUIntEdit* m_editDashLength = nullptr;
    CUIntEdit* m_editDashGap = nullptr;
    CThreeStateBox* m_boxBrush = nullptr;
    CColorButton* m_buttonBrushColor = nullptr;
    QComboBox* m_comboHatch = nullptr;
    QComboBox* m_comboStartArrow = nullptr;
    QComboBox* m_comboEndArrow = nullptr;
    QLineEdit* m_editStartSize = nullptr;
    QLineEdit* m_editEndSize = nullptr;
    CSpinButton* m_spinStar = nullptr;
    CSpinButton* m_spinRotation = nullptr;
    CSpinButton* m_spinPenWidth = nullptr;
    CSpinButton* m_spinDashLength = nullptr;
    CSpinButton* m_spinDashGap = nullptr;
    CSpinButton* m_spinStartSize = nullptr;
    CSpinButton* m_spinEndSize = nullptr;
    CShapePreview* m_preview = nullptr;

private:
    using Value = PageValue;
    // A typed number is taken within its spin's range, and the spin follows it.
    void OnNumber(QLineEdit& edit, CSpinButton& spin, Value& value);
    void Toggle(CThreeStateBox& box, Value& value);
    void OnTypeChanged(int index);
    void OnArrowSize(QLineEdit& edit, QString& previous);
    void ChooseColor(CColorButton& button, Value& value);
    void ShowNumber(QLineEdit& edit, const Value& value);

    Value m_type, m_star, m_rotation, m_outline, m_penColor, m_penWidth, m_dash, m_dashLength, m_dashGap, m_brush,
        m_brushColor, m_hatch;
    int m_nStartArrow = 0, m_nEndArrow = 0;
    QString m_strStartSize = QStringLiteral("1"), m_strEndSize = QStringLiteral("1");
    // Arrows are written only where the page loaded them or the user chose them.
    bool m_bArrowsLoaded = false;
    bool m_bArrowsChanged = false;
    bool m_bLoading = false;
};
