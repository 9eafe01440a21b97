#pragma once

// The paper preview of the print position dialog.

#include <QWidget>

class CPrintPosDlg;

// The current printer's paper as it lies, in inches.
QSizeF CurrentPaperInches();

class PrintPosPreview : public QWidget {
public:
    explicit PrintPosPreview(CPrintPosDlg& dialog);
    // The preview at the zoom, scrolled, as a picture of the given size.
    QImage Render(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CPrintPosDlg& m_dialog;
};
