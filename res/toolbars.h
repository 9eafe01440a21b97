#pragma once

// The main window's toolbars: their control ids and buttons (command ids in order, 0 = separator).

#include <span>

namespace res {

enum ToolBarId : unsigned {
    IDR_MAIN_BAR = 128,
    IDR_EDIT_BAR = 297,
    IDR_IMAGE_BAR = 138,
    IDR_DATA_BAR = 133,
    IDR_OBJECT_BAR = 105,
    IDR_ALIGN_BAR = 255,
    IDR_FONT_BAR = 32778,
    IDR_PDF_BAR = 336,
};

// The View menu's commands that show and hide each bar but the main one (ID_VIEW_TOOLBAR).
enum ToolBarToggleId : unsigned {
    ID_VIEW_EDIT_BAR = 33086,
    ID_VIEW_IMAGE_BAR = 32803,
    ID_VIEW_DATA_BAR = 32804,
    ID_VIEW_OBJECT_BAR = 32965,
    ID_VIEW_ALIGN_BAR = 33058,
    ID_VIEW_FONT_BAR = 32960,
    ID_VIEW_PDF_BAR = 33102,
};

std::span<const unsigned> ToolBarButtons(unsigned barId);

} // namespace res
