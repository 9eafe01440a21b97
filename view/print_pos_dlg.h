#pragma once

// The print position dialog: offsets in millimetres or inches, the two scale factors and the
// stretch, with a preview of the form on the current printer's paper, shifted by the change
// against the confirmed offsets.

#include <QDialog>
#include <QString>

class CBitmapButton;
class CCorvaneDoc;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class QScrollBar;
class PrintPosPreview;

class CPrintPosDlg : public QDialog {
    Q_OBJECT

public:
    CPrintPosDlg(CCorvaneDoc& document, QWidget* parent);

    // 0 mm, 1 inch.
    int m_nUnit = -1;
    QString m_strVScale;
    QString m_strHPos;
    QString m_strVPos;
    QString m_strHScale;
    bool m_bKeepAspect = false;
    double m_dPreviewZoom = 1.0;
    // 0 none, 1 each axis to the paper, 2 keeping the aspect ratio.
    int m_nStretch = 0;

    // Fills the controls from the members, runs the dialog and, on OK, reads them back.
    int DoModal();

    // The controls, for the preview and for tests that drive the dialog.
    QComboBox* UnitBox() const { return m_unit; }
    QDoubleSpinBox* HorizontalPosition() const { return m_hPos; }
    QDoubleSpinBox* VerticalPosition() const { return m_vPos; }
    QDoubleSpinBox* HorizontalScale() const { return m_hScale; }
    QDoubleSpinBox* VerticalScale() const { return m_vScale; }
    QCheckBox* StretchBox() const { return m_stretch; }
    QCheckBox* KeepAspectBox() const { return m_keepAspect; }
    QPushButton* ZoomInButton() const { return m_zoomIn; }
    QPushButton* ZoomOutButton() const { return m_zoomOut; }
    CBitmapButton* ScaleToggleButton() const { return m_scaleToggle; }
    QGroupBox* ScaleSection() const { return m_scaleSection; }
    CCorvaneDoc& Document() const { return m_document; }
    // The preview's shift of the scroll bars, in preview pixels.
    int HorizontalScroll() const;
    int VerticalScroll() const;

private:
    void InitControls();
    void ReadControls();
    // The offsets' ranges: from the image lying wholly left of (above) the paper to its start
    // lying at the paper's far edge, scaled by the axis's magnification.
    void SetPositionSpinRanges();
    void OnUnitChanged(int unit);
    void OnStretch();
    void UpdateScaleEnabling();
    void ToggleScaleSection();
    void Zoom(double step);
    void UpdatePreviewScrollBars();

    CCorvaneDoc& m_document;
    int m_shownUnit = 0;
    double m_paperWidth = 0.0;  // inches
    double m_paperHeight = 0.0;
    bool m_bScaleHidden = true;
    PrintPosPreview* m_preview = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QComboBox* m_unit = nullptr;
    QDoubleSpinBox* m_hPos = nullptr;
    QDoubleSpinBox* m_vPos = nullptr;
    CBitmapButton* m_scaleToggle = nullptr;
    QGroupBox* m_scaleSection = nullptr;
    QDoubleSpinBox* m_hScale = nullptr;
    QDoubleSpinBox* m_vScale = nullptr;
    QCheckBox* m_stretch = nullptr;
    QCheckBox* m_keepAspect = nullptr;
};
