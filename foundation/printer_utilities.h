#pragma once

// The installed printers, their papers and the program's current printer (see CurrentPrinter),
// over Qt's print support and CUPS.

#include "platform/geometry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QPaintDevice;

// The virtual PDF printer: always listed after the installed printers; a job on it writes a PDF file.
QString PdfPrinterName();

struct PrinterInfo2 {
    QString printerName;
    // The CUPS device URI; empty for the virtual PDF printer.
    QString portName;
};

// The installed printers in the order CUPS gives them, then the virtual PDF printer.
std::vector<PrinterInfo2> EnumPrintersLevel2();

// Replaces both lists by the printers' names and ports, in the same order; returns their number.
int GetPrinterNamesAndPorts(QStringList& names, QStringList& ports);

// Replaces both lists by the printer's papers that have a paper code, each code once, in the
// printer's order; returns their number (0 for an unknown printer or one without a paper list).
int GetPaperList(const QString& printerName, QStringList& paperNames, QList<short>& paperCodes);

// The name of the current printer; the text keeps its value when there is none.
void GetDefaultPrinterName(QString& name);

// Makes an installed printer (exact name) the current printer, keeping every other setting;
// false, changing nothing, for a name that is not installed.
bool MakePrinterDefault(const QString& name);

// The device-name field of a device mode holds 32 bytes with its terminator, so a document keeps
// at most this many bytes (code page 932) of its printer's name.
constexpr qsizetype kMostDeviceNameBytes = 31;

// The installed printer a document's printer name stands for: the printer of exactly that name,
// or else the first, in name order, whose name cut to the device-name field is that name. Empty
// when there is none.
QString InstalledPrinterForStoredName(const QString& storedName);

// Makes the installed printer the name stands for current (an empty name keeps the current printer),
// then gives the current printer the paper and orientation (1 portrait, 2 landscape) when both
// are 0 or more; either negative leaves paper and orientation alone. True only when everything
// asked was applied: the printer is installed, and the paper is one the printer takes and the
// orientation a valid one. A paper the printer does not take is not applied.
bool ApplyPrinterSettings(const QString& name, short paperCode, short orientation);

// The current printer's physical page size in the pixels of `device`.
CSize GetPrinterPageSizeInDCPixels(const QPaintDevice& device);

// The current printer's printable width and height in inches (the paper without the margins the
// printer cannot print on). Without a printer, the whole of the current paper.
void PrinterPaperSizeInches(double& width, double& height);
