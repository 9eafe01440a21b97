#pragma once

// The colour menu's palette: the colour each of its commands stands for.

#include "platform/colorref.h"

namespace ColorMenuId {
constexpr unsigned First = 32877;
constexpr unsigned Automatic = 32893;
constexpr unsigned Custom = 32894; // no colour: the owner opens the colour dialog
} // namespace ColorMenuId

class CColorMenu {
public:
    // The colour of a palette id 32877..32893; black for any other id.
    static COLORREF GetColor(unsigned id);
};
