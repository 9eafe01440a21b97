#pragma once

// Command and string ids of the program's own resources.

enum : unsigned {
    IDR_MAINFRAME = 128,

    ID_RESTORE_BAR_LAYOUT = 32770,
    ID_WINDOW_BACKGROUND_ONLY = 32771,
    ID_WINDOW_TABLE_ONLY = 32772,
    ID_WINDOW_BOTH = 32773,

    IDS_STATUS_RESOLUTION = 61447,
    IDS_STATUS_TABLE_SIZE = 61448,
    IDS_STATUS_IMAGE_SIZE = 61456,
};
