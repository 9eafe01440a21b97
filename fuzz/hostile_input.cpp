/*
 * Runs raw bytes through the program's readers and turns a refusal into a plain false. Readers
 * that work in memory get the bytes directly or through a loading archive; those that need a path
 * get a temporary file that lives as long as the call. Objects that come out of a successful read
 * are then drawn, because accepted data can still hold values that matter only to drawing.
 */
#include "fuzz/hostile_input.h"

#include "app/corvane_doc.h"
#include "app/object_clip_block.h"
#include "objects/draw_img.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "platform/cdc.h"
#include "platform/user_exception.h"
#include "table/table.h"
#include "table/workbook_frames.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// The screen passes come first because SetPrinting(true) stays in force on the device context for
// what follows.
void DrawOnScreenAndPaper(CDrawObj& object)
{
    QImage canvas(200, 200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    CDC dc(canvas);
    object.Draw(dc, false);
    object.DrawTracker(dc, 1);
    object.DrawDragOutline(dc);
    dc.SetPrinting(true);
    object.Draw(dc, true);
}

// The bytes in a file of their own, for readers that take a path.
class InputFile {
public:
    InputFile(const QByteArray& bytes, const QString& extension)
        : m_path(m_folder.filePath(QStringLiteral("input.") + extension))
    {
        QFile file(m_path);
        // A short write counts as a failure, so no reader is given a truncated input. The file
        // closes when the constructor ends, before the path is handed out.
        m_written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    bool IsWritten() const { return m_written; }
    const QString& Path() const { return m_path; }

private:
    // Must stay declared before m_path, whose initializer asks it for a file name. Its destructor
    // removes the folder, so Path() is of use only while this object lives.
    QTemporaryDir m_folder;
    QString m_path;
    bool m_written = false;
};

} // namespace

bool ReadAndDrawDocumentFile(const QByteArray& bytes)
{
    CCorvaneDoc doc;
    try {
        CArchive ar = CArchive::ForLoading(bytes);
        doc.Serialize(ar);
    } catch (const CArchiveException&) {
        return false;
    } catch (const CUserException&) {
        // Refused after telling the user why.
        return false;
    }
    for (const auto& object : doc.GetObjects()) DrawOnScreenAndPaper(*object);
    return true;
}

bool ReadAndDrawObjectClipBlock(const QByteArray& bytes)
{
    CCorvaneDoc doc;
    // Declared after the document, so the objects are destroyed before the document they were read
    // for.
    std::vector<std::unique_ptr<CDrawObj>> objects;
    try {
        objects = ReadObjectClipBlock(bytes, doc);
    } catch (const CArchiveException&) {
        return false;
    }
    for (const auto& object : objects) DrawOnScreenAndPaper(*object);
    return true;
}

bool ReadAndDrawImageRecord(const QByteArray& bytes)
{
    CCorvaneDoc doc;
    CBDrawImg image;
    try {
        CArchive ar = CArchive::ForLoading(bytes);
        // The record is read on its own here, so the archive has to be given its document by hand
        // before Serialize runs.
        ar.m_pDocument = &doc;
        image.Serialize(ar);
    } catch (const CArchiveException&) {
        return false;
    }
    DrawOnScreenAndPaper(image);
    return true;
}

bool OpenAndPaintDocumentFile(const QByteArray& bytes)
{
    const InputFile input(bytes, QStringLiteral("cv3"));
    if (!input.IsWritten()) return false;
    CCorvaneDoc doc;
    // Declared after the document it refers to, so the window is destroyed first.
    CMainFrame frame(doc);
    frame.resize(640, 480);
    frame.show();
    if (!doc.OnOpenDocument(input.Path())) return false;
    doc.SetRulerShown(true);
    doc.GetFormView()->ShowRulers(true);
    // Renders the window at once, so painting needs no event loop.
    frame.grab();
    return true;
}

bool LoadTableDataFile(const QByteArray& bytes, const QString& extension)
{
    const InputFile input(bytes, extension);
    CTable table;
    // An input that could not be written counts as refused, and the loader does not run.
    return input.IsWritten() && table.LoadTableFile(input.Path());
}

bool ReadWorkbookReaderOutput(const QByteArray& bytes)
{
    // The cells are dropped; only whether the parse succeeds matters here.
    const auto ignore = [](std::uint32_t, const std::vector<WorkbookCell>&) {};
    const bool names = ParseWorkbookFrames(bytes, false, 0, 0, ignore).has_value();
    // Both results are stored before they are combined; with the two calls joined by || the second
    // parse would be skipped whenever the first succeeded.
    const bool sheet = ParseWorkbookFrames(bytes, true, CTable::maxRows, CTable::maxColumns, ignore).has_value();
    return names || sheet;
}
