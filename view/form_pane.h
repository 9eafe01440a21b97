#pragma once

// The main window's left pane: the form view with its rulers along the top and left and its scroll
// bars along the right and bottom, each taking room only while it is shown.

#include <QWidget>

class QScrollBar;

class CFormPane : public QWidget {
    Q_OBJECT

public:
    explicit CFormPane(QWidget* parent);

    // The pane's parts, made as its children.
    void SetParts(QWidget* view, QWidget* horzRuler, QWidget* vertRuler, QScrollBar* horzBar, QScrollBar* vertBar);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A part shown or hidden changes the room of the others.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();

    QWidget* m_view = nullptr;
    QWidget* m_horzRuler = nullptr;
    QWidget* m_vertRuler = nullptr;
    QScrollBar* m_horzBar = nullptr;
    QScrollBar* m_vertBar = nullptr;
};
