#pragma once

// The file dialog of the image object: the picture file, with a panel for the mask shape, the
// star points, the transparent colour and whether the picture keeps its proportions, and a
// preview of the picture with those settings.

#include "objects/draw_img.h"
#include "platform/colorref.h"
#include "platform/file_dialog.h"

class CColorSample;
class CImagePreview;
class CSpinButton;
class CUIntEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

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
    int m_nStarPoints = kFewestStarPoints;
    bool m_bTransparent = false;
    bool m_bKeepAspect = true;
    COLORREF m_crTransparent = RGB(255, 255, 255);

    int DoModal() override;
    // Refuses star points outside 5 to 10 and stays open.
    void accept() override;
    // The picture the preview shows; empty after a file that cannot be read.
    const CImage& PreviewPicture() const;

private:
    void LoadControls();
    void ReadControls();
    void OnChangePoints();
    void ChooseColor();
    void PreviewFile(const QString& path);
    void PickColorFromPicture();

    QComboBox* m_maskShape;
    QLabel* m_pointsLabel;
    CUIntEdit* m_starPoints;
    CSpinButton* m_pointsSpin;
    QCheckBox* m_transparent;
    QLabel* m_colorLabel;
    CColorSample* m_color;
    QPushButton* m_pickFromPicture;
    QCheckBox* m_keepAspect;
    CImagePreview* m_preview;
};
