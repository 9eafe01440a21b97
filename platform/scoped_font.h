#pragma once

// A font made from a LOGFONT and selected into a device context for as long as the scope lives;
// the font selected before comes back at its end.

#include "platform/cdc.h"

class ScopedFont {
public:
    ScopedFont(CDC& dc, const LOGFONT& logFont) : m_dc(dc)
    {
        m_font.CreateFontIndirect(&logFont);
        m_previous = m_dc.SelectObject(&m_font);
    }
    ~ScopedFont() { m_dc.SelectObject(m_previous); }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

private:
    CDC& m_dc;
    CFont m_font;
    CFont* m_previous = nullptr;
};
