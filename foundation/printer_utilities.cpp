/*
 * Lists printers through Qt and CUPS, adds one virtual PDF entry by hand, and changes the shared
 * CurrentPrinter that holds the selection, paper and orientation. Installed names come from Qt,
 * while CUPS is asked for their device URIs. Applying a document's settings resolves its possibly
 * shortened printer name, selects that printer, and then checks the paper against whichever
 * printer is current. The two measuring functions configure a temporary QPrinter from
 * CurrentPrinter and read its page layout.
 */
#include "foundation/printer_utilities.h"

#include "foundation/current_printer.h"
#include "foundation/paper_codes.h"
#include "foundation/round.h"
#include "platform/cp932.h"

#include <QPaintDevice>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>
#include <memory>
#include <utility>

QString PdfPrinterName()
{
    return QStringLiteral(u"ピコレPDF W7 Printer");
}

namespace {

// A slash separates a queue from its CUPS instance: "Office/draft" is looked up as name "Office"
// and instance "draft", while a plain name passes a null instance. The result is empty when the
// destination is not found or has no device-uri option.
QString DeviceUri(cups_dest_t* dests, int count, const QString& printerName)
{
    const QStringList parts = printerName.split(u'/');
    const QByteArray name = parts.first().toUtf8();
    const QByteArray instance = parts.size() > 1 ? parts.at(1).toUtf8() : QByteArray();
    const cups_dest_t* dest =
        cupsGetDest(name.constData(), instance.isEmpty() ? nullptr : instance.constData(), count, dests);
    if (!dest)
        return {};
    return QString::fromUtf8(cupsGetOption("device-uri", dest->num_options, dest->options));
}

bool IsPrinterInstalled(const QString& name)
{
    return name == PdfPrinterName() || QPrinterInfo::availablePrinterNames().contains(name);
}

// The papers of a list of page sizes that have a code, each code once.
void AddCodedPapers(const QList<QPageSize>& sizes, QStringList& paperNames, QList<short>& paperCodes)
{
    for (const QPageSize& size : sizes) {
        const short code = PaperCodeFromPageSize(size);
        // Sizes that share a code keep the name of the first one. Both lists grow together, so
        // equal indexes belong to the same paper.
        if (code == DMPAPER_USER || paperCodes.contains(code))
            continue;
        paperNames.append(size.name());
        paperCodes.append(code);
    }
}

QList<QPageSize> EveryStandardPageSize()
{
    QList<QPageSize> sizes;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        if (id != QPageSize::Custom)
            sizes.append(QPageSize(static_cast<QPageSize::PageSizeId>(id)));
    }
    return sizes;
}

// A queue without a paper list passes the job on as it is, and one that takes custom sizes takes
// every size.
bool PrinterTakesPaper(const QString& printerName, short paperCode)
{
    if (printerName == PdfPrinterName())
        return true;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    // An unknown printer has an empty size list too, so this test must come before the one that
    // takes an empty list as accepting every paper.
    if (info.isNull())
        return false;
    const QList<QPageSize> sizes = info.supportedPageSizes();
    if (info.supportsCustomPageSizes() || sizes.isEmpty())
        return true;
    return std::any_of(sizes.begin(), sizes.end(),
                       [paperCode](const QPageSize& size) { return PaperCodeFromPageSize(size) == paperCode; });
}

// Each call builds a new QPrinter owned by the caller, so PrinterPaperSizeInches can turn its page
// without changing the orientation held by CurrentPrinter.
std::unique_ptr<QPrinter> CurrentPrinterDevice()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    CurrentPrinter::Instance().ConfigurePrinter(*printer);
    return printer;
}

} // namespace

std::vector<PrinterInfo2> EnumPrintersLevel2()
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests(&dests);
    std::vector<PrinterInfo2> printers;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        printers.push_back({name, DeviceUri(dests, count, name)});
    // DeviceUri has copied each URI into a QString by now, so nothing in the result points into
    // the freed array.
    cupsFreeDests(count, dests);
    printers.push_back({PdfPrinterName(), QString()});
    return printers;
}

int GetPrinterNamesAndPorts(QStringList& names, QStringList& ports)
{
    names.clear();
    ports.clear();
    for (const PrinterInfo2& printer : EnumPrintersLevel2()) {
        names.append(printer.printerName);
        ports.append(printer.portName);
    }
    return static_cast<int>(names.size());
}

int GetPaperList(const QString& printerName, QStringList& paperNames, QList<short>& paperCodes)
{
    paperNames.clear();
    paperCodes.clear();
    if (printerName == PdfPrinterName())
        AddCodedPapers(EveryStandardPageSize(), paperNames, paperCodes);
    else
        AddCodedPapers(QPrinterInfo::printerInfo(printerName).supportedPageSizes(), paperNames, paperCodes);
    return static_cast<int>(paperNames.size());
}

void GetDefaultPrinterName(QString& name)
{
    CurrentPrinter& current = CurrentPrinter::Instance();
    if (current.HasPrinter())
        name = current.Name();
}

bool MakePrinterDefault(const QString& name)
{
    if (!IsPrinterInstalled(name))
        return false;
    CurrentPrinter::Instance().SetPrinterName(name);
    return true;
}

QString InstalledPrinterForStoredName(const QString& storedName)
{
    if (IsPrinterInstalled(storedName))
        return storedName;
    QStringList names = QPrinterInfo::availablePrinterNames();
    // Several long names can share the same first 31 bytes; sorting makes the choice among them
    // independent of the order in which the queues are reported.
    names.sort();
    for (const QString& name : names) {
        if (LeftWithinCp932Bytes(name, kMostDeviceNameBytes) == storedName)
            return name;
    }
    return {};
}

bool ApplyPrinterSettings(const QString& name, short paperCode, short orientation)
{
    // A name that matches no printer resolves to an empty string, which MakePrinterDefault
    // refuses. The previous printer then stays current and can still receive the paper below, but
    // the result is false.
    const bool printerApplied = name.isEmpty() || MakePrinterDefault(InstalledPrinterForStoredName(name));
    CurrentPrinter& current = CurrentPrinter::Instance();
    if (!current.HasPrinter())
        return false;
    // The document holds no paper.
    if (paperCode < 0 || orientation < 0)
        return printerApplied;
    const QPageSize size = PageSizeFromPaperCode(paperCode);
    // The paper is tested against the printer chosen above, so the switch has to come first. A
    // refusal here leaves paper and orientation as they were, but does not undo the switch.
    if (!size.isValid() || !IsOrientationCode(orientation) || !PrinterTakesPaper(current.Name(), paperCode))
        return false;
    current.SetPaper(size, PageOrientationFromCode(orientation));
    return printerApplied;
}

CSize GetPrinterPageSizeInDCPixels(const QPaintDevice& device)
{
    const std::unique_ptr<QPrinter> printer = CurrentPrinterDevice();
    const double printerDpi = printer->resolution();
    const QRect physical = printer->pageLayout().fullRectPixels(printer->resolution());
    // Printer pixels are rescaled by the ratio of the resolutions: 4960 pixels at 600 dpi become
    // 4960 * 96 / 600 = 793.6, so 794 on a 96 dpi device.
    return {Round(physical.width() * device.logicalDpiX() / printerDpi),
            Round(physical.height() * device.logicalDpiY() / printerDpi)};
}

void PrinterPaperSizeInches(double& width, double& height)
{
    const std::unique_ptr<QPrinter> printer = CurrentPrinterDevice();
    // Qt gives a queue's unprintable margins as they lie on the upright page, whatever the
    // orientation, so measure upright and turn the result.
    printer->setPageOrientation(QPageLayout::Portrait);
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QRectF paper = layout.fullRect();
    const QMarginsF unprintable = layout.minimumMargins();
    // Paper 210 mm wide with 3 mm unprintable on either side gives 204 / 25.4, about 8.03 inches.
    width = (paper.width() - unprintable.left() - unprintable.right()) / 25.4;
    height = (paper.height() - unprintable.top() - unprintable.bottom()) / 25.4;
    // The orientation has to come from CurrentPrinter, because the temporary printer was forced
    // upright above.
    if (CurrentPrinter::Instance().PageOrientation() == QPageLayout::Landscape)
        std::swap(width, height);
}
