#pragma once

// Choosing the colour an image object shows transparent by clicking a pixel of its picture,
// shown at 100, 150 or 200 %.

#include "platform/colorref.h"

#include <QDialog>
#include <QImage>

class CImage;
class SelectedColorGroup;
class ZoomedImageView;

class CTransColorDlg : public QDialog {
public:
    CTransColorDlg(const CImage& image, QWidget* parent);

    // Set before DoModal; after IDOK the colour picked.
    COLORREF m_color = RGB(255, 255, 255);
    int DoModal();

    ZoomedImageView& View() const { return *m_view; }
    const SelectedColorGroup& SelectedColor() const { return *m_selectedColor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QImage m_picture;
    ZoomedImageView* m_view;
    SelectedColorGroup* m_selectedColor;
};
