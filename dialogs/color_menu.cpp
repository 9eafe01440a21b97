#include "dialogs/color_menu.h"

#include <array>

namespace {

// The system's default palette entries behind 32877..32892, in menu order.
constexpr std::array<COLORREF, 16> kPalette = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),     RGB(128, 128, 0), RGB(0, 0, 128),   RGB(128, 0, 128),
    RGB(0, 128, 128),   RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 0, 0), RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255),   RGB(255, 255, 255),
};

} // namespace

COLORREF CColorMenu::GetColor(unsigned id)
{
    // The automatic entry is black whatever the desktop's text colour: a dark theme's light text
    // colour would print invisibly on white paper.
    if (id >= ColorMenuId::First && id < ColorMenuId::Automatic) return kPalette[id - ColorMenuId::First];
    return RGB(0, 0, 0);
}
