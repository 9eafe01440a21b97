#include "fuzz/hostile_input.h"

#include "app/corvane_doc.h"
#include "app/object_clip_block.h"
#include "objects/draw_img.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "platform/cdc.h"
#include "platform/user_exception.h"

#include <QImage>

#include <memory>
#include <vector>

namespace {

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
        ar.m_pDocument = &doc;
        image.Serialize(ar);
    } catch (const CArchiveException&) {
        return false;
    }
    DrawOnScreenAndPaper(image);
    return true;
}
