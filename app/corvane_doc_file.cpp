/*
 * Saves and loads a document through one archive and picks the layout from the version text at its
 * start. Storing and current-layout loading pass through the same Serialize helpers, so their
 * sequence of items must stay identical on both sides. Loading fills a fresh m_state and puts the
 * previous one back if anything throws. Values that belong to the view or the printer are gathered
 * apart and applied only after the whole read has succeeded.
 */
#include "app/corvane_doc.h"

#include "app/document_file_items.h"
#include "app/old_layout_reading.h"
#include "foundation/c_locale_number.h"
#include "foundation/current_printer.h"
#include "foundation/image.h"
#include "foundation/printer_utilities.h"
#include "objects/draw_obj.h"
#include "objects/draw_obj_list_archive.h"
#include "objects/guide_line.h"
#include "objects/recog_obj.h"
#include "objects/record_fields.h"
#include "platform/archive.h"
#include "platform/message_box.h"
#include "platform/object_list_archive.h"
#include "platform/user_exception.h"
#include "table/table.h"
#include "view/corvane_view.h"

#include <optional>

namespace {

constexpr unsigned IDS_CANNOT_SAVE_FILE = 61667;
constexpr unsigned IDS_CANNOT_READ_FILE = 61668;

// Without a printer this gives a default-constructed DocumentPrinter, so a document can still be
// stored.
DocumentPrinter PrinterOfThisProgram()
{
    CurrentPrinter& printer = CurrentPrinter::Instance();
    if (!printer.HasPrinter()) return {};
    return {printer.Name(), printer.PaperCode(), printer.Orientation()};
}

// The settings an old layout gives besides its defaults.
void TakeOldLayoutSettings(const OldLayoutHeader& header, DocumentSettings& settings)
{
    // For the layout without version the settings stay as InitDocSettings left them before the
    // read.
    if (!header.isLayout1) return;
    PrintCorrection& print = settings.print;
    print.stretchFormat = header.stretchFormat;
    print.widthRate = header.widthRate;
    print.heightRate = header.heightRate;
    print.horMove = header.horMove;
    print.verMove = header.verMove;
    print.unitMode = header.unitMode;
    // The offsets from the file count as already confirmed, so both copies start out equal.
    settings.confirmedOffsets.horizontal = header.horMove;
    settings.confirmedOffsets.vertical = header.verMove;
    settings.printBackground = header.printBackground;
    settings.fixedTexts = header.fixedTexts;
    settings.recentTexts = header.recentTexts;
}

// The old document's table data takes its marks, field-name row and current row from the file.
// The marks are set outside the field-name mode, so that row 0 is marked too, both while the
// mode keeps its mark and after the mode ends.
void TakeOldLayoutTableState(const OldLayoutHeader& header, CTable& table)
{
    table.ClearHeaderRowMode();
    table.SetCurrentRow(header.currentRow);
    for (int row = 0; row < table.GetRowCount(); ++row) table.SetRowFlag(row, true);
    for (int row : header.markedRows)
        if (row > 0) table.SetRowFlag(row - 1, true);
    if (header.headerRow) table.SetHeaderRowMode();
}

} // namespace

// What a file sets outside the document, applied once the whole file has been read.
struct CCorvaneDoc::LoadedOutside {
    ViewAndPrinterItems view;
    // The layout without version holds neither fit-page mode nor printer.
    bool hasFitPageAndPrinter = true;
};

void CCorvaneDoc::Serialize(CArchive& ar)
{
    ar.m_pDocument = this;
    if (ar.IsStoring()) Store(ar);
    else Load(ar);
}

// Writes the items in the order ReadCurrentLayout takes them back; moving, adding or dropping one
// here needs the same change there. The helpers take references because they also read, so they
// get local copies of the settings and the object number.
void CCorvaneDoc::Store(CArchive& ar)
{
    ViewAndPrinterItems outside;
    if (m_pFormView) {
        outside.fitPage = m_pFormView->m_bFitPage;
        outside.zoomDivisor = m_pFormView->m_nZoomDenom;
        outside.zoomMultiplier = m_pFormView->m_nZoomNum;
    }
    outside.printer = PrinterOfThisProgram();
    DocumentSettings settings = m_state.settings;
    int nextObjectNumber = m_state.nextObjectNumber;

    // This must come first: ReadFile decides from this text alone how to read all that follows.
    // Load leaves m_dFileVersion at Current, so a document opened from an older file is stored in
    // the current layout.
    WriteVersionText(ar, m_dFileVersion);
    SerializeOpeningItems(ar, nextObjectNumber, outside, settings);
    bool hasImage = m_state.image != nullptr;
    // The flag tells the reader whether an image record follows, since an absent image writes
    // nothing else.
    SerializeFlag(ar, hasImage);
    if (hasImage) {
        m_state.image->Serialize(ar);
        // An incomplete image record ends the save by exception, after the user has been told; the
        // rest of the layout is not written.
        if (!m_state.image->IsRecordComplete()) {
            AfxMessageBox(IDS_CANNOT_SAVE_FILE, MB_OK | MB_ICONSTOP);
            throw CUserException();
        }
    }
    bool hasTable = m_state.table != nullptr;
    SerializeFlag(ar, hasTable);
    if (hasTable) m_state.table->Serialize(ar);
    SerializePrintItems(ar, m_dFileVersion, outside, settings);
    // The list only borrows the objects; m_state keeps owning them, including those left out of
    // the file.
    std::vector<CDrawObj*> kept;
    for (const auto& object : m_state.objects)
        if (IsStoredWithDocument(*object)) kept.push_back(object.get());
    WriteObjectList(ar, kept);
    SerializeDisplayItems(ar, m_dFileVersion, settings);
    WriteObjectList(ar, m_state.guides);
}

// Replaces the document as a whole or not at all. The old state waits in a local while ReadFile
// fills the new one, and any exception moves it back before travelling on to the caller.
void CCorvaneDoc::Load(CArchive& ar)
{
    // The external files were loaded for this read only.
    OldLayoutFiles oldFiles = std::exchange(m_oldLayoutFiles, OldLayoutFiles());
    State previous = std::exchange(m_state, State());
    // Runs on the fresh state, so items an older file does not hold keep their defaults.
    InitDocSettings();
    LoadedOutside outside;
    try {
        ReadFile(ar, outside, oldFiles);
    } catch (...) {
        // m_dFileVersion holds the version being read only during ReadFile; both ways out set it
        // back to Current. The version found in the file stays in m_state.loadedVersion.
        m_dFileVersion = DocumentVersion::Current;
        m_state = std::move(previous);
        throw;
    }
    m_dFileVersion = DocumentVersion::Current;
    // The previous objects and guides go now, as DeleteContents would have removed them.
    ForgetObjectReferences();
    previous = State();

    // Reached only after a complete read, so a broken file leaves zoom and fit-page mode as they
    // were.
    if (m_pFormView) {
        if (outside.hasFitPageAndPrinter) m_pFormView->m_bFitPage = outside.view.fitPage;
        m_pFormView->m_nZoomDenom = outside.view.zoomDivisor;
        m_pFormView->m_nZoomNum = outside.view.zoomMultiplier;
    }
    // Whether the printer could be applied does not matter to the document.
    if (outside.hasFitPageAndPrinter) {
        const DocumentPrinter& printer = outside.view.printer;
        ApplyPrinterSettings(printer.name, printer.paperSize, printer.orientation);
    }
}

// Reads the leading string and chooses the layout by its number: CurrentLayout or above goes to
// ReadCurrentLayout, exactly Layout1 to the old layout with version, and everything else to the
// old layout without one.
void CCorvaneDoc::ReadFile(CArchive& ar, LoadedOutside& outside, OldLayoutFiles& oldFiles)
{
    const QString first = [&ar] {
        QString text;
        ar >> text;
        return text;
    }();
    const double version = CLocaleAtof(first);
    m_state.loadedVersion = version;
    if (version >= DocumentVersion::CurrentLayout) {
        m_dFileVersion = version;
        ReadCurrentLayout(ar, outside);
        return;
    }
    const bool isLayout1 = version == DocumentVersion::Layout1;
    m_dFileVersion = isLayout1 ? DocumentVersion::Layout1 : DocumentVersion::Unversioned;
    // The first string has already left the archive, so it is handed on; the header reader cannot
    // fetch it again.
    ReadOldLayout(ar, ReadOldLayoutHeader(ar, first, isLayout1), outside, oldFiles);
}

void CCorvaneDoc::ReadCurrentLayout(CArchive& ar, LoadedOutside& outside)
{
    DocumentSettings& settings = m_state.settings;
    SerializeOpeningItems(ar, m_state.nextObjectNumber, outside.view, settings);
    bool hasImage = false;
    SerializeFlag(ar, hasImage);
    // The background decodes while the rest of the layout is read; if that rest is broken, the
    // picture is waited for as the image goes.
    std::unique_ptr<CImage> image;
    if (hasImage) {
        image = std::make_unique<CImage>();
        image->ReadDecodingAside(ar);
    }
    bool hasTable = false;
    SerializeFlag(ar, hasTable);
    if (hasTable) {
        m_state.table = std::make_unique<CTable>();
        m_state.table->Serialize(ar);
    }
    SerializePrintItems(ar, m_dFileVersion, outside.view, settings);
    m_state.objects = ReadDrawObjectList(ar);
    SerializeDisplayItems(ar, m_dFileVersion, settings);
    // Files from before GuidesAndGrid hold no guide list; reading one would run past their data,
    // so the guides stay empty.
    if (m_dFileVersion >= DocumentVersion::GuidesAndGrid) m_state.guides = ReadObjectList<CGuideLine>(ar);
    if (image) {
        // The handle can be judged only once decoding has finished. A picture that gives none
        // fails the whole load, and Load then restores the previous document.
        image->FinishReading();
        if (!image->GetDibHandle()) {
            AfxMessageBox(IDS_CANNOT_READ_FILE, MB_OK | MB_ICONSTOP);
            throw CUserException();
        }
        m_state.image = std::move(image);
    }
}

// Builds the state from three sources: the header already read, the external image and table
// loaded beforehand, and the tail still in the archive. An image that was named but not loaded
// leaves the document without one.
void CCorvaneDoc::ReadOldLayout(CArchive& ar, const OldLayoutHeader& header, LoadedOutside& outside, OldLayoutFiles& oldFiles)
{
    TakeOldLayoutSettings(header, m_state.settings);
    m_state.nextObjectNumber = header.nextObjectNumber;
    outside.hasFitPageAndPrinter = header.isLayout1;
    outside.view.fitPage = header.fitPage;
    outside.view.printer = header.printer;

    if (header.NamesImage()) m_state.image = std::move(oldFiles.image);
    // The table is taken only if the header names it, it was not refused and it was really loaded;
    // otherwise the document has no table and the read goes on.
    if (header.NamesTable() && !oldFiles.tableRefused && oldFiles.table) {
        m_state.table = std::move(oldFiles.table);
        TakeOldLayoutTableState(header, *m_state.table);
    }

    OldLayoutTail tail = ReadOldLayoutTail(ar, outside.view);
    m_state.settings.showFieldInfo = tail.showFieldInfo;
    m_state.objects = std::move(tail.objects);
}
