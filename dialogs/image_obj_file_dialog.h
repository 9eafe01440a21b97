#pragma once

// The file dialog of the image object: the picture file, with a panel for the mask shape, the
// star points, the transparent colour and whether the picture keeps its proportions, and a
// preview of the picture as the object will draw it.

#include "objects/draw_img.h"
#include "platform/colorref.h"
#include "platform/file_dialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

class CImageObjFileDialog : public CFileDialog {
    Q_OBJECT

public:
    // `unused` is not read.
    CImageObjFileDialog(bool open, int unused, const QString& defaultExtension, const QString& fileName, DWORD flags,
                        const QString& filter, QWidget* parent);
    ~CImageObjFileDialog() override;

    // The picture shown until a file is chosen: a copy of the object's.
    void SetPreviewPicture(const CImage& picture);

    // Set before DoModal; after IDOK they hold the user's choice. The dialog shows mask shape 5
    // (no picture yet) as 0 and keeps the star points within 5 to 10.
    int m_nMaskShape = ImageMask::None;
    int m_nStarPoints = 5;
    bool m_bTransparent = false;
    bool m_bKeepAspect = true;
    COLORREF m_crTransparent = RGB(255, 255, 255);

    int DoModal() override;
    // The picture the preview shows; empty after a file that cannot be read.
    const CImage& PreviewPicture() const { return m_previewObject.m_image; }

private:
    class Preview;

    void LoadControls();
    void ReadControls();
    void ShowColor();
    void ChooseColor();
    void PreviewFile(const QString& path);
    void PickColorFromPicture();

    QComboBox* m_maskShape;
    QSpinBox* m_starPoints;
    QCheckBox* m_transparent;
    QCheckBox* m_keepAspect;
    QPushButton* m_color;
    QPushButton* m_pickFromPicture;
    Preview* m_preview;
    CBDrawImg m_previewObject;
};
