/*
 * Turns a list of mouse and Shift-key steps into Qt events for a widget. Play takes the steps in
 * order and picks an event type for each; Drag is shorthand for a press, one move and a release.
 * The events go out through sendEvent, so the widget has dealt with one step before the next
 * begins.
 */
#include "tests/objects/mouse_script.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

void SendMouse(QWidget& widget, QEvent::Type type, const MouseStep& step)
{
    const QPointF local(step.point.x, step.point.y);
    // Qt names no causing button for a move, while the left button stays held; a release names the
    // left button but no longer holds it.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, widget.mapToGlobal(local), button, held, step.modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

void SendKey(QWidget& widget, QEvent::Type type, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(type, Qt::Key_Shift, modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

void Play(QWidget& widget, std::initializer_list<MouseStep> steps)
{
    for (const MouseStep& step : steps) {
        switch (step.kind) {
        case MouseStep::Press: SendMouse(widget, QEvent::MouseButtonPress, step); break;
        case MouseStep::Move: SendMouse(widget, QEvent::MouseMove, step); break;
        case MouseStep::Release: SendMouse(widget, QEvent::MouseButtonRelease, step); break;
        case MouseStep::DoubleClick: SendMouse(widget, QEvent::MouseButtonDblClick, step); break;
        case MouseStep::ShiftDown: SendKey(widget, QEvent::KeyPress, Qt::ShiftModifier); break;
        case MouseStep::ShiftUp: SendKey(widget, QEvent::KeyRelease, Qt::NoModifier); break;
        }
    }
}

void Drag(QWidget& widget, CPoint from, CPoint to, Qt::KeyboardModifiers modifiers)
{
    Play(widget, {Press(from, modifiers), Move(to, modifiers), Release(to, modifiers)});
}
