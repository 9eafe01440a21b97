#pragma once

// Mouse and Shift-key sequences played on a widget as the window system would deliver them.

#include "platform/geometry.h"

#include <QWidget>

#include <initializer_list>

struct MouseStep {
    enum Kind { Press, Move, Release, DoubleClick, ShiftDown, ShiftUp };
    Kind kind;
    CPoint point;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

inline MouseStep Press(CPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {MouseStep::Press, point, modifiers}; }
inline MouseStep Move(CPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {MouseStep::Move, point, modifiers}; }
inline MouseStep Release(CPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {MouseStep::Release, point, modifiers}; }
inline MouseStep DoubleClick(CPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {MouseStep::DoubleClick, point, modifiers}; }
inline MouseStep ShiftDown() { return {MouseStep::ShiftDown, {}, Qt::ShiftModifier}; }
inline MouseStep ShiftUp() { return {MouseStep::ShiftUp, {}, Qt::NoModifier}; }

void Play(QWidget& widget, std::initializer_list<MouseStep> steps);
// Press at `from`, one move to `to`, release there.
void Drag(QWidget& widget, CPoint from, CPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
