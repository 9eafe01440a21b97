#pragma once

// Measuring how far the background picture is tilted: a guide through the middle of the shown
// picture is turned with its handles, a spin or a typed angle, over an optional grid, with the
// picture shown straightened by the measured angle. The dialog never changes the picture it is
// given; after OK the caller turns the background by the angle.

#include "platform/colorref.h"
#include "platform/geometry.h"

#include <QDialog>
#include <QImage>
#include <QPoint>

class CImage;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

class CSkewCorrectDlg : public QDialog {
    Q_OBJECT

public:
    // `width` is the side of the measuring area; `unit` the display unit of the grid settings.
    CSkewCorrectDlg(const CImage& image, int unit, QWidget* parent, int width = 700);
    ~CSkewCorrectDlg() override;

    // Set before DoModal (0.0); after IDOK the measured angle in degrees, positive for a tilt
    // counter-clockwise as shown.
    double m_dAngle = 0.0;
    int DoModal();
    void accept() override;

    // What the dialog shows, for the tests.
    QWidget& Canvas() const;
    CRect PictureRect() const { return m_layout.picture; }
    int ScrollBarsShown() const { return m_layout.scrollBars; }
    QPoint GuideStart() const { return m_first; }
    QPoint GuideEnd() const { return m_second; }
    int AngleTenths() const { return m_nTenths; }
    QLineEdit& AngleField() const { return *m_angleText; }
    // The picture as the measuring area shows it, straightened by the angle when the preview is on.
    QImage ShownPicture();
    // 1, 2, 4 or 8 for 100 % .. 12 %, 0 to fit.
    void SetZoom(int divisor);
    void SetOrientation(bool horizontal);
    void StepSpin(int step);

private:
    class MeasuringArea;
    friend class MeasuringArea;

    void LayOut();
    void AngleFromGuide();
    void ShowAngle();
    void OnAngleEdited();
    void OnGridSettings();
    void Paint(QPainter& painter);
    void MousePress(QPoint point);
    void MouseMove(QPoint point);
    void MouseRelease();
    CRect HandleRect(bool second) const;
    // The part of the image shown at the present zoom and scroll positions.
    QRect SourceArea() const;

    const CImage& m_image;
    QImage m_picture;  // the whole image, as it is drawn from
    int m_nUnit;
    int m_nWidth;
    CRect m_square;
    int m_nDivisor = 0;
    struct Layout {
        CRect picture;
        int scrollBars = 0;
    } m_layout;
    bool m_bHorizontal = true;
    QPoint m_first;
    QPoint m_second;
    int m_nTenths = 0;
    int m_nDrag = 0;
    bool m_bTextLocked = false;
    bool m_bShowingAngle = false;
    QString m_previousText;
    bool m_bGrid = true;
    double m_dGridX = 30;
    double m_dGridY = 30;
    COLORREF m_gridColor = RGB(0, 150, 0);
    bool m_bPreview = true;

    // The shown picture for the angle it was turned by: turned again only when what it shows changes.
    struct ShownKey {
        QRect source;
        QSize size;
        int tenths = 0;
        bool operator==(const ShownKey&) const = default;
    };
    ShownKey m_shownKey;
    QImage m_shown;
    bool m_bShownValid = false;

    MeasuringArea* m_canvas;
    QScrollBar* m_horzBar;
    QScrollBar* m_vertBar;
    QLineEdit* m_angleText;
    QRadioButton* m_horizontal;
    QRadioButton* m_vertical;
    QCheckBox* m_gridCheck;
    QCheckBox* m_previewCheck;
    std::vector<QPushButton*> m_zoomButtons;
};
