#pragma once

// Menu resources as flat lists: a popup opens a submenu that the matching End closes.

#include <span>

namespace res {

struct MenuEntry {
    enum Kind { Popup, Item, Separator, End };
    Kind kind;
    unsigned id;         // command id of an item
    const char8_t* text; // popup and item text, with "&" mnemonics and "\t" before the shortcut
};

// Menu 128: the main window's menu bar.
std::span<const MenuEntry> MainMenu();

} // namespace res
