#pragma once

// Saves a device context's state and restores it however the scope is left.

#include "platform/cdc.h"

class CSavedDC {
public:
    explicit CSavedDC(CDC& dc) : m_dc(dc), m_saved(dc.SaveDC()) {}
    ~CSavedDC() { m_dc.RestoreDC(m_saved); }
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;

private:
    CDC& m_dc;
    int m_saved;
};
