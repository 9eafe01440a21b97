#pragma once

#include <QImage>
#include <QWidget>

// The window that shows the program's picture while the program starts: a bordered pop-up at
// the picture's size, centred on the screen, above every other window.
class CLogo : public QWidget {
public:
    CLogo();

    void Show(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
