#pragma once

// The page of image objects: another picture file, the transparent colour, the mask shape with
// its star points and the kept aspect ratio, with a preview of the picture as it will be drawn.
// Nothing is written until OK.

#include "dialogs/attribute_page.h"
#include "platform/colorref.h"

class CCorvaneDoc;
class CColorSample;
class CImagePreview;
class CSpinButton;
class CThreeStateBox;
class CUIntEdit;
class QComboBox;
class QPushButton;

class CPropImagePage : public CAttributePage {
    Q_OBJECT

public:
    explicit CPropImagePage(CCorvaneDoc* document);

    bool OnInitDialog() override;
    void LoadFromSelection(const DrawObjList& list) override;
    void ApplyToSelection(const DrawObjList& list) override;

    // The picture is there and every setting it is drawn with is determined.
    bool CanPreview() const;
    void UpdatePreview();
    // Replaces the page's picture by the file's, keeping the file's own format; false, with
    // nothing changed, when it cannot be read.
    bool TakePictureFile(const QString& path);
    void SetColor(COLORREF color);

    QPushButton* m_buttonChange = nullptr;
    QPushButton* m_buttonPick = nullptr;
    CColorSample* m_sample = nullptr;
    QComboBox* m_comboShape = nullptr;
    CThreeStateBox* m_boxTransparent = nullptr;
    CUIntEdit* m_editPoints = nullptr;
    CThreeStateBox* m_boxKeepAspect = nullptr;
    CSpinButton* m_spinPoints = nullptr;
    CImagePreview* m_preview = nullptr;

private:
    using Value = PageValue;
    void OnChangeImage();
    void OnChangePoints();
    void OnColorSample();
    void OnPickColor();
    void Toggle(CThreeStateBox& box, Value& value);
    void EnableControls();
    void ShowValues();
    void Refresh();

    CCorvaneDoc* m_pDocument;
    Value m_shape, m_transparent, m_keepAspect, m_points;
    COLORREF m_crColor = 0;
    bool m_bColorChanged = false;
    bool m_bPictureChanged = false;
};
