#pragma once

// Touching up the background picture by hand on a copy: a round pen, filling a selected
// rectangle with the chosen colour, and an eyedropper, at 100, 150 or 200 %. OK puts the copy
// into the picture; Cancel drops it.

#include "platform/colorref.h"

#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QPoint>

#include <optional>

class CImage;
class SelectedColorGroup;
class QButtonGroup;
class ZoomedImageView;

// The pen sizes: four squares of the four widths, the chosen one framed.
class CPenWidthStatic : public QWidget {
public:
    explicit CPenWidthStatic(QWidget* parent);
    int m_nWidth = 2;
    // Called after every click.
    std::function<void()> m_onChosen;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

class CBgRetouchDlg : public QDialog {
public:
    enum Tool { kNoTool = -1, kSelect = 0, kPen = 1, kEyedropper = 2 };

    CBgRetouchDlg(CImage& image, QWidget* parent);

    int DoModal();
    // Puts the retouched copy into the caller's picture.
    void accept() override;

    void SetTool(int tool);
    void SetPenWidth(int width);
    void SetColor(COLORREF color);
    COLORREF Color() const { return m_color; }
    ZoomedImageView& View() const { return *m_view; }
    const QImage& Copy() const { return m_copy; }
    // The pen's outline as the pointer shows it: none (the arrow) while it is 7 pixels or less.
    std::optional<QCursor> PenCursor() const;
    static int PenCursorSide(int width, int numerator, int denominator);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PaintStroke(QPoint from, QPoint to);
    void PointerAt(QPoint point, bool pressed, bool held);
    void UpdateCursor();

    CImage& m_image;
    QImage m_copy;
    int m_nTool = kNoTool;
    int m_nPenWidth = 2;
    COLORREF m_color = RGB(255, 255, 255);
    QPoint m_lastPen{-1, -1};
    std::optional<QPoint> m_selectStart;
    ZoomedImageView* m_view;
    SelectedColorGroup* m_selectedColor;
    CPenWidthStatic* m_penWidth;
    QButtonGroup* m_tools;
};
