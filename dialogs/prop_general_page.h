#pragma once

// The "全般" page: position and size in the document's unit at the background image's
// resolution, the fix flag and the keep-aspect flag, for any kind of object. Nothing is written
// before OK or the sheet's Apply.

#include "dialogs/attribute_page.h"

class CCorvaneDoc;
class CSignedFloatEdit;
class CThreeStateBox;
class QLabel;

class CPropGeneralPage : public CAttributePage {
    Q_OBJECT

public:
    explicit CPropGeneralPage(CCorvaneDoc* document);

    bool OnInitDialog() override;
    void LoadFromSelection(const DrawObjList& list) override;
    void ApplyToSelection(const DrawObjList& list) override;

    void SetUnitLabels(int unit);
    void UpdateControlStates();

    void OnChangeX();
    void OnChangeY();
    void OnChangeWidth();
    void OnChangeHeight();
    void OnFixPosition();
    void OnKeepAspect();

    CSignedFloatEdit* m_editX = nullptr;
    CSignedFloatEdit* m_editY = nullptr;
    CSignedFloatEdit* m_editWidth = nullptr;
    CSignedFloatEdit* m_editHeight = nullptr;
    CThreeStateBox* m_boxFix = nullptr;
    CThreeStateBox* m_boxKeepAspect = nullptr;

private:
    using Field = PageValue;
    // The edit's number as pixels on the axis; nothing for text that is not a number.
    std::optional<int> ReadPixels(const CSignedFloatEdit& edit, bool horizontal, bool isSize) const;
    QString FormatPixels(double pixels, bool horizontal) const;
    void OnChangeSize(bool width);

    CCorvaneDoc* m_pDocument;
    std::vector<QLabel*> m_unitLabels;
    double m_dAspect = 0.0;
    int m_nUnit = 4;
    int m_nDpiX = 96;
    int m_nDpiY = 96;
    Field m_x, m_y, m_width, m_height;
    int m_nFix = -1;
    int m_nKeepAspect = 0;
    bool m_bFixChanged = false;
    bool m_bKeepAspectChanged = false;
    // While the page writes one size edit from the other, the written edit does not write back.
    bool m_bWritingSize = false;
};
