#pragma once

// Reading the two oldest layouts of the document file past their header: what the file itself
// holds, without the picture and the table data it names.

#include "app/old_layout.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CArchive;
class CCorvaneDoc;
class CDrawObj;

// The items after the header and the file names.
struct OldLayoutTail {
    bool showFieldInfo = false;
    std::vector<std::unique_ptr<CDrawObj>> objects;
};

// Reads the tail; the zoom goes to `view`. The objects take their record forms from the file
// version of the archive's document.
OldLayoutTail ReadOldLayoutTail(CArchive& ar, ViewAndPrinterItems& view);

// The version of a document file as its first string gives it: the edition of its layout (at
// least 2.0 for the current layout, exactly 1.0, or any other value for the layout without
// version, whose first string is a folder), or none when the file cannot be opened. A file too
// short for a first string reads as the layout without version.
std::optional<double> ReadDocumentVersion(const QString& path);

// The header of the old layout of `version`, when the whole file reads as that layout; none for a
// file that is no document at all, which only its whole reading tells from the oldest layout.
// The document lends its file version to the object records and gets it back.
std::optional<OldLayoutHeader> ReadWholeOldLayout(CCorvaneDoc& doc, const QString& path, double version);
