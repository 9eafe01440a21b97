#pragma once

// "透過色選択": the user clicks a pixel of a picture, shown at 100, 150 or 200 %, to choose the
// colour an image object leaves out. OK keeps the last colour clicked.

#include "platform/colorref.h"

#include <QDialog>
#include <QImage>

class CColorSample;
class CImage;
class QLabel;
class QPushButton;
class QScrollArea;

class CTransColorDlg : public QDialog {
    Q_OBJECT

public:
    CTransColorDlg(const CImage* image, QWidget* parent = nullptr);

    int DoModal();
    // Takes the colour of the picture's pixel under a point of the shown picture.
    void PickAt(QPoint shown);
    // Steps the zoom through 1.0, 1.5 and 2.0.
    void ZoomIn();
    void ZoomOut();

    COLORREF m_color = 0;
    double m_dZoom = 1.0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowZoom();
    void ShowColor();

    QImage m_picture;
    QScrollArea* m_pScroll = nullptr;
    QLabel* m_pPicture = nullptr;
    QPushButton* m_pZoomIn = nullptr;
    QPushButton* m_pZoomOut = nullptr;
    QLabel* m_pRgb = nullptr;
    CColorSample* m_pSample = nullptr;
};
