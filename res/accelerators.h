#pragma once

// Accelerator tables: keys that fire a command wherever the focus is in the window.

#include <QKeyCombination>

#include <span>

namespace res {

struct Accelerator {
    unsigned id;
    QKeyCombination keys;
};

// The main window's keys.
std::span<const Accelerator> MainAccelerators();

} // namespace res
