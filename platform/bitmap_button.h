#pragma once

// A push button that is nothing but its bitmaps: one for the button at rest, one while it is
// held down, one while it has the keyboard focus. It draws no face, frame or text of its own.

#include <QAbstractButton>
#include <QPixmap>

class CBitmapButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit CBitmapButton(QWidget* parent = nullptr);

    // A null focused bitmap shows the normal one while the button has the focus.
    void LoadBitmaps(const QPixmap& normal, const QPixmap& selected, const QPixmap& focused = {});
    // The button takes the size of its normal bitmap.
    void SizeToContent();
    // The bitmap the button shows in its present state.
    const QPixmap& ShownBitmap() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_normal;
    QPixmap m_selected;
    QPixmap m_focused;
};
