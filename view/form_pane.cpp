/*
 * Fits the form view between its rulers and scroll bars. SetParts comes first: until it has stored
 * the parts, LayOut does nothing. After that, resizing the pane or showing or hiding a watched
 * part computes all five rectangles again.
 */
#include "view/form_pane.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

CFormPane::CFormPane(QWidget* parent) : QWidget(parent) {}

void CFormPane::SetParts(QWidget* view, QWidget* horzRuler, QWidget* vertRuler, QScrollBar* horzBar, QScrollBar* vertBar)
{
    m_view = view;
    m_horzRuler = horzRuler;
    m_vertRuler = vertRuler;
    m_horzBar = horzBar;
    m_vertBar = vertBar;
    for (QWidget* part : {horzRuler, vertRuler, static_cast<QWidget*>(horzBar), static_cast<QWidget*>(vertBar)})
        part->installEventFilter(this);
    LayOut();
}

void CFormPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

bool CFormPane::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) LayOut();
    return QWidget::eventFilter(watched, event);
}

void CFormPane::LayOut()
{
    // A pane not on screen has no size of its own yet; showing it lays it out.
    if (!m_view || !window()->isVisible()) return;
    // isHidden reports the part's own state; isVisible would also be false while a parent is
    // hidden.
    const auto shown = [](const QWidget* part) { return !part->isHidden(); };
    const int left = shown(m_vertRuler) ? m_vertRuler->width() : 0;
    const int top = shown(m_horzRuler) ? m_horzRuler->height() : 0;
    const int right = shown(m_vertBar) ? m_vertBar->sizeHint().width() : 0;
    const int bottom = shown(m_horzBar) ? m_horzBar->sizeHint().height() : 0;
    // With a pane 800 wide, a ruler of 20 and a bar of 16, the view gets 764 and the bar starts at
    // 784. A pane too small for its parts gives the view 0, not a negative width.
    const int viewWidth = std::max(0, width() - left - right);
    const int viewHeight = std::max(0, height() - top - bottom);
    m_horzRuler->setGeometry(left, 0, viewWidth, top);
    m_vertRuler->setGeometry(0, top, left, viewHeight);
    m_vertBar->setGeometry(left + viewWidth, top, right, viewHeight);
    m_horzBar->setGeometry(left, top + viewHeight, viewWidth, bottom);
    m_view->setGeometry(left, top, viewWidth, viewHeight);
}
