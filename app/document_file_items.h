#pragma once

// The items of a document file that the document writes itself, around the records of its
// background image, table data, objects and guides. Each function writes its items when the
// archive stores and reads them back when it loads; storing always writes the current layout.

#include "app/document_settings.h"

#include <QString>
#include <QStringList>

class CArchive;

// The versions at which the document's own items changed.
namespace DocumentVersion {
constexpr double Current = 3.0;
// The oldest files carry no version and read as this.
constexpr double Unversioned = 0.0;
// The only layout between the oldest and the current one.
constexpr double Layout1 = 1.0;
// The current layout, with the background image and table data inside the file.
constexpr double CurrentLayout = 2.0;
constexpr double TableObjectPrint = 2.002;
constexpr double GuidesAndGrid = 2.02;
constexpr double ObjectCorrection = 2.035;
constexpr double ConfirmedOffsets = 2.038;
} // namespace DocumentVersion

// The printer the document was made for: "" and -1, -1 when there was none.
struct DocumentPrinter {
    QString name;
    short paperSize = -1;
    short orientation = -1;
};

// What the file holds for the form view and the printer rather than for the document.
struct ViewAndPrinterItems {
    bool fitPage = false;
    int zoomDivisor = 1;
    int zoomMultiplier = 1;
    DocumentPrinter printer;
};

// The version text: "%f" of the version.
void WriteVersionText(CArchive& ar, double version);

// A count (the archive's count encoding), then that many strings.
void SerializeStringList(CArchive& ar, QStringList& texts);
// An int32 count, then that many strings, as the 1.0 layout holds them.
QStringList ReadLongCountedStrings(CArchive& ar);

// The printer's device name (at most 31 bytes kept when written), paper size and orientation.
void SerializePrinter(CArchive& ar, DocumentPrinter& printer);
// The form view's zoom divisor and multiplier; both must be positive in a file.
void SerializeZoom(CArchive& ar, ViewAndPrinterItems& view);

// Next object number, fit-page mode, print background, printer, fixed and recent texts.
void SerializeOpeningItems(CArchive& ar, int& nextObjectNumber, ViewAndPrinterItems& view, DocumentSettings& settings);
// Show field information, zoom and the print correction; loading skips what `version` lacks.
void SerializePrintItems(CArchive& ar, double version, ViewAndPrinterItems& view, DocumentSettings& settings);
// The items between the objects and the guides: print the table object as displayed, then the
// guide, grid and unit settings; loading skips what `version` lacks.
void SerializeDisplayItems(CArchive& ar, double version, DocumentSettings& settings);
