#pragma once

// The settings a document keeps in its file: print correction, print options, the fixed and
// recent texts, and the guide, grid and unit settings; with them the print state that shares
// their lifetime (the current record, the unconfirmed print correction). They outlive
// DeleteContents and are reset to their defaults when the document is made and when a file is
// read.

#include "platform/colorref.h"

#include <QStringList>

// Offsets and scale factors of the print position, with the registry section "Print" as their
// defaults.
struct PrintCorrection {
    int stretchFormat = 0;
    double widthRate = 1.0;
    double heightRate = 1.0;
    double horMove = 0.0;
    double verMove = 0.0;
    int unitMode = 0;
    double objWidthRate = 1.0;
    double objHeightRate = 1.0;
    double objHorMove = 0.0;
    double objVerMove = 0.0;
    // StretchFormat as a document of version 2.035 or later stored it; written back as
    // "ObjUnitMode".
    int loadedStretchFormat = 0;

    // The values of "Print"; a value that is not a number reads as 0.
    static PrintCorrection FromRegistry();
    void WriteToRegistry() const;
};

// Print offsets the user confirmed after printing.
struct PrintOffsets {
    double horizontal = 0.0;
    double vertical = 0.0;
    int unit = 0;
};

struct GuideGridSettings {
    bool guidesShown = false;
    bool guidesLocked = false;
    COLORREF gridColor = 0x326432;
    // Kept with the file; nothing reads it.
    int guideSetting = 1;
    // Document pixels; also the distance within which guides attract.
    double gridStepX = 10.0;
    double gridStepY = 10.0;
    int gridBeforeObjects = 1;
    bool gridShown = false;
    bool rulersShown = false;
    bool snapToGuides = false;
    bool snapToGrid = false;
    // 0 upper left, 1 upper right, 2 lower left, 3 lower right.
    int snapDirection = 0;
    // 0 millimetre, 1 inch, 2 point, 3 centimetre, 4 pixel.
    int unit = 0;
    // Kept with the file; nothing reads it.
    int gridSetting = 5;

    bool operator==(const GuideGridSettings&) const = default;
};

struct DocumentSettings {
    // The defaults: print correction from "Print", fixed and recent texts from "FixWord".
    static DocumentSettings FromRegistry();

    PrintCorrection print;
    PrintOffsets confirmedOffsets;
    // Set by the print-position commands until the user confirms the values after printing.
    bool printCorrectionUnconfirmed = false;
    bool printBackground = false;
    bool printTableAsShown = true;
    // The record shown or printed; not kept in the file.
    int currentRecord = 0;
    // Text objects linked to a column show its letters.
    bool showFieldInfo = false;
    QStringList fixedTexts;
    QStringList recentTexts;
    GuideGridSettings guides;
};
