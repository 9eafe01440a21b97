/*
 * Watches the whole application's events while it lives, so the arrow keys reach the bar whichever
 * widget has the focus. Enter or a click reports the new place, Escape restores the sizes taken at
 * the start, and either way the filter goes and the object deletes itself.
 */
#include "view/splitter_key_tracker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSplitter>

#include <algorithm>

namespace {

constexpr int kStep = 8;
constexpr int kLargeStep = 64;

} // namespace

SplitterKeyTracker::SplitterKeyTracker(QSplitter& splitter, std::function<void(int)> placed)
    : QObject(&splitter), m_splitter(splitter), m_placed(std::move(placed)), m_startSizes(splitter.sizes())
{
    qApp->installEventFilter(this);
    // Handle 1 lies between the first two widgets; Qt never shows handle 0.
    if (QSplitterHandle* handle = m_splitter.handle(1)) {
        handle->setCursor(Qt::SplitHCursor);
        QCursor::setPos(handle->mapToGlobal(handle->rect().center()));
    }
}

SplitterKeyTracker::~SplitterKeyTracker()
{
    qApp->removeEventFilter(this);
}

bool SplitterKeyTracker::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int step = key->modifiers() & Qt::ControlModifier ? kLargeStep : kStep;
        switch (key->key()) {
        case Qt::Key_Left: MoveBy(-step); break;
        case Qt::Key_Right: MoveBy(step); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: Finish(true); break;
        case Qt::Key_Escape: Finish(false); break;
        default: break;
        }
        return true;
    }
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::MouseButtonPress:
        // A click ends the tracking where the bar is, as Enter does.
        Finish(true);
        return false;
    default:
        return false;
    }
}

void SplitterKeyTracker::MoveBy(int pixels)
{
    QList<int> sizes = m_splitter.sizes();
    if (sizes.size() < 2) return;
    // The two panes share a fixed total: 40 and 460 moved by -64 become 0 and 500.
    const int total = sizes[0] + sizes[1];
    sizes[0] = std::clamp(sizes[0] + pixels, 0, total);
    sizes[1] = total - sizes[0];
    m_splitter.setSizes(sizes);
}

void SplitterKeyTracker::Finish(bool keep)
{
    // Removed at once, since deletion waits for the event loop and more keys may come before it.
    qApp->removeEventFilter(this);
    if (keep)
        m_placed(m_splitter.sizes().value(0));
    else
        m_splitter.setSizes(m_startSizes);
    // Not a plain delete: the call comes from this object's own eventFilter.
    deleteLater();
}
