#pragma once

// Where the image-object file dialog opens: the folder and the filter index of the last confirmed
// choice, kept for the whole run and shared with the image page of the image property sheet.

#include <QString>

struct ImageObjectFileChoice {
    QString folder;       // with its trailing separator; empty at start
    int filterIndex = 0;  // 1-based; 0 at start
};

ImageObjectFileChoice& RememberedImageObjectFile();
