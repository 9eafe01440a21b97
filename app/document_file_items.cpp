/*
 * Reads and writes the document's own items, each Serialize function using one statement order for
 * both directions, so reordering its lines changes the file layout. The opening, print and display
 * groups are built from the smaller helpers for strings, shorts, ranged numbers, printer and zoom.
 * The caller supplies the version, and the groups that take it pass over items newer than that. A
 * negative string count or a ranged number outside its limits ends loading with a badFormat
 * exception.
 */
#include "app/document_file_items.h"

#include "foundation/c_locale_number.h"
#include "foundation/printer_utilities.h"
#include "foundation/units.h"
#include "objects/record_fields.h"
#include "platform/archive.h"
#include "platform/cp932.h"
#include "view/zoom_limits.h"

#include <climits>

namespace {

// Every string holds at least its length byte.
constexpr unsigned kLeastStringSize = 1;

QStringList ReadStrings(CArchive& ar, std::uint64_t count)
{
    // The count comes from the file, so it is checked against the bytes left before reserve asks
    // for memory: 1000 strings need at least 1000 bytes.
    ar.RequireRemaining(count * kLeastStringSize);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        QString text;
        ar >> text;
        texts.append(text);
    }
    return texts;
}

// A 32-bit number of which a device mode keeps the low 16 bits.
void SerializeShort(CArchive& ar, short& value)
{
    int wide = value;
    SerializeInt(ar, wide);
    // The cast drops the high half: 40000 in a file becomes -25536, while the -1 that stands for
    // no printer comes through unchanged.
    value = static_cast<short>(wide);
}

// A 32-bit number that a file must hold within least .. most.
void SerializeIntWithin(CArchive& ar, int& value, int least, int most)
{
    SerializeInt(ar, value);
    // The range is tested on loading only; a value stored outside it makes a file that is refused
    // when read back.
    if (ar.IsLoading() && (value < least || value > most)) throw CArchiveException(CArchiveException::badFormat);
}

} // namespace

void WriteVersionText(CArchive& ar, double version)
{
    ar << CLocaleFixed(version);
}

void SerializeStringList(CArchive& ar, QStringList& texts)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(texts.size()));
        for (const QString& text : texts) ar << text;
    } else {
        // The list is replaced as a whole, and only once every string has been read, so an
        // exception on the way leaves the old texts in place.
        texts = ReadStrings(ar, ar.ReadCount());
    }
}

QStringList ReadLongCountedStrings(CArchive& ar)
{
    LONG count = 0;
    ar >> count;
    // This test must come before the cast, which would turn -1 into a huge unsigned count.
    if (count < 0) throw CArchiveException(CArchiveException::badFormat);
    return ReadStrings(ar, static_cast<std::uint64_t>(count));
}

void SerializePrinter(CArchive& ar, DocumentPrinter& printer)
{
    // Only the written copy is shortened; printer.name keeps its full length in memory.
    if (ar.IsStoring()) ar << LeftWithinCp932Bytes(printer.name, kMostDeviceNameBytes);
    else ar >> printer.name;
    SerializeShort(ar, printer.paperSize);
    SerializeShort(ar, printer.orientation);
}

void SerializeZoom(CArchive& ar, ViewAndPrinterItems& view)
{
    // The zoom is their quotient.
    SerializeIntWithin(ar, view.zoomDivisor, 1, INT_MAX);
    SerializeIntWithin(ar, view.zoomMultiplier, 1, INT_MAX);
    if (ar.IsStoring()) return;
    // Every paint and both rulers multiply by the zoom: one the view could never be given is
    // taken as the nearest it can.
    const auto percentOf = [&](int percent) { return static_cast<qint64>(view.zoomDivisor) * percent; };
    // Cross-multiplying compares exactly, without a rounding division: for multiplier 3 and
    // divisor 4, 300 is held against 4 times each limit, which tests 75 percent. It relies on the
    // divisor being positive, and 64 bits are needed because INT_MAX times 100 does not fit an
    // int.
    const qint64 percent = static_cast<qint64>(view.zoomMultiplier) * 100;
    if (percent < percentOf(kLeastZoomPercent) || percent > percentOf(kMostFittedZoomPercent)) {
        view.zoomMultiplier = percent < percentOf(kLeastZoomPercent) ? kLeastZoomPercent : kMostFittedZoomPercent;
        view.zoomDivisor = 100;
    }
}

void SerializeOpeningItems(CArchive& ar, int& nextObjectNumber, ViewAndPrinterItems& view, DocumentSettings& settings)
{
    SerializeInt(ar, nextObjectNumber);
    SerializeFlag(ar, view.fitPage);
    SerializeFlag(ar, settings.printBackground);
    SerializePrinter(ar, view.printer);
    SerializeStringList(ar, settings.fixedTexts);
    SerializeStringList(ar, settings.recentTexts);
}

void SerializePrintItems(CArchive& ar, double version, ViewAndPrinterItems& view, DocumentSettings& settings)
{
    PrintCorrection& print = settings.print;
    SerializeFlag(ar, settings.showFieldInfo);
    SerializeZoom(ar, view);
    SerializeDouble(ar, print.widthRate);
    SerializeDouble(ar, print.heightRate);
    SerializeDouble(ar, print.horMove);
    SerializeDouble(ar, print.verMove);
    SerializeInt(ar, print.unitMode);
    // The tests follow the order of the items in the file, not of the versions: the 2.038 offsets
    // lie before the 2.035 object correction. A 2.036 file therefore skips this block and reads
    // the next one.
    if (version >= DocumentVersion::ConfirmedOffsets) {
        SerializeDouble(ar, settings.confirmedOffsets.horizontal);
        SerializeDouble(ar, settings.confirmedOffsets.vertical);
        SerializeInt(ar, settings.confirmedOffsets.unit);
    }
    if (version >= DocumentVersion::ObjectCorrection) {
        SerializeDouble(ar, print.objWidthRate);
        SerializeDouble(ar, print.objHeightRate);
        SerializeDouble(ar, print.objHorMove);
        SerializeDouble(ar, print.objVerMove);
        if (ar.IsStoring()) {
            ar << static_cast<LONG>(print.stretchFormat);
        } else {
            // For a file older than 2.035 both fields keep the values the settings had before
            // loading.
            ar >> print.loadedStretchFormat;
            print.stretchFormat = print.loadedStretchFormat;
        }
    }
}

void SerializeDisplayItems(CArchive& ar, double version, DocumentSettings& settings)
{
    if (version >= DocumentVersion::TableObjectPrint) SerializeFlag(ar, settings.printTableAsShown);
    // A 2.01 file holds the table flag but nothing after it here, so settings.guides stays as the
    // caller prepared it.
    if (version < DocumentVersion::GuidesAndGrid) return;
    GuideGridSettings& guides = settings.guides;
    SerializeFlag(ar, guides.guidesLocked);
    SerializeFlag(ar, guides.gridShown);
    SerializeFlag(ar, guides.guidesShown);
    SerializeFlag(ar, guides.rulersShown);
    SerializeFlag(ar, guides.snapToGrid);
    SerializeFlag(ar, guides.snapToGuides);
    SerializeColor(ar, guides.gridColor);
    SerializeInt(ar, guides.guideSetting);
    SerializeDouble(ar, guides.gridStepX);
    SerializeDouble(ar, guides.gridStepY);
    SerializeInt(ar, guides.gridBeforeObjects);
    SerializeIntWithin(ar, guides.unit, kUnitMillimetre, kUnitPixel);
    constexpr int snapLowerRight = 3;
    SerializeIntWithin(ar, guides.snapDirection, 0, snapLowerRight);
    SerializeInt(ar, guides.gridSetting);
}
