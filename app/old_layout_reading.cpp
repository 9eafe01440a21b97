/*
 * Reads what follows an old header, and finds out by a full trial reading whether a file really
 * has an old layout. ReadWholeOldLayout runs header and tail in file order and keeps only the
 * header. It turns file and archive exceptions into an empty result, while ReadOldLayoutTail lets
 * them pass to its caller.
 */
#include "app/old_layout_reading.h"

#include "app/corvane_doc.h"
#include "foundation/c_locale_number.h"
#include "objects/draw_obj.h"
#include "objects/draw_obj_list_archive.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "platform/file_exception.h"

OldLayoutTail ReadOldLayoutTail(CArchive& ar, ViewAndPrinterItems& view)
{
    OldLayoutTail tail;
    // With the shift below, 0x00010000 reads as true and 0x00000001 as false.
    LONG showFieldInfo = 0;
    ar >> showFieldInfo;
    // These editions kept the flag in the upper half of the word.
    tail.showFieldInfo = (static_cast<DWORD>(showFieldInfo) >> 16) != 0;
    SerializeZoom(ar, view);
    tail.objects = ReadDrawObjectList(ar);
    return tail;
}

std::optional<double> ReadDocumentVersion(const QString& path)
{
    try {
        CArchive ar = CArchive::ForLoadingFromFile(path);
        QString first;
        ar >> first;
        return CLocaleAtof(first);
    } catch (const CFileException&) {
        return std::nullopt;
    } catch (const CArchiveException&) {
        return DocumentVersion::Unversioned;
    }
}

namespace {

// The document's file version for as long as an old file is read on its own.
class LentFileVersion {
public:
    LentFileVersion(CCorvaneDoc& doc, double version) : m_doc(doc), m_kept(doc.GetFileVersion())
    {
        doc.SetFileVersion(version);
    }
    // Runs on every way out of the reading, so the document has its own version back even after an
    // exception.
    ~LentFileVersion() { m_doc.SetFileVersion(m_kept); }
    // A copy would put the kept version back a second time.
    LentFileVersion(const LentFileVersion&) = delete;
    LentFileVersion& operator=(const LentFileVersion&) = delete;

private:
    CCorvaneDoc& m_doc;
    double m_kept;
};

} // namespace

std::optional<OldLayoutHeader> ReadWholeOldLayout(CCorvaneDoc& doc, const QString& path, double version)
{
    const bool isLayout1 = version == DocumentVersion::Layout1;
    // Any version but 1.0 becomes Unversioned here. It must be set before the tail is read, as the
    // object records depend on it.
    const LentFileVersion lent(doc, isLayout1 ? DocumentVersion::Layout1 : DocumentVersion::Unversioned);
    try {
        CArchive ar = CArchive::ForLoadingFromFile(path);
        ar.m_pDocument = &doc;
        QString first;
        ar >> first;
        OldLayoutHeader header = ReadOldLayoutHeader(ar, first, isLayout1);
        ViewAndPrinterItems view;
        // Only reading to the end without an exception counts; the objects are dropped at once and
        // the zoom stays in the local view.
        ReadOldLayoutTail(ar, view);
        return header;
    } catch (const CFileException&) {
        return std::nullopt;
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
}
