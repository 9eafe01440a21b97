/*
 * Stores a list of objects in an in-memory archive and reads such a block back as new objects,
 * checking length and kinds only after the whole list is read.
 */
#include "app/object_clip_block.h"

#include "objects/draw_obj.h"
#include "objects/draw_obj_list_archive.h"
#include "platform/archive.h"
#include "platform/object_list_archive.h"

namespace {

// A table object or a bulk-text grid is never copied.
bool IsCopiedKind(const CDrawObj& object)
{
    return object.m_nKind != DrawObjKind::Book && object.m_nKind != DrawObjKind::TempTexts;
}

} // namespace

QString ObjectClipFormat()
{
    return QStringLiteral("MTPRO2_DRAWOBJ_CLIP_FORMAT");
}

QByteArray WriteObjectClipBlock(const std::vector<CDrawObj*>& objects)
{
    CArchive ar = CArchive::ForStoring();
    WriteObjectList(ar, objects);
    return ar.Buffer();
}

std::vector<std::unique_ptr<CDrawObj>> ReadObjectClipBlock(const QByteArray& block, CCorvaneDoc& doc)
{
    CArchive ar = CArchive::ForLoading(block);
    // The records take their form from the version of the archive's document, so this comes before
    // the list is read.
    ar.m_pDocument = &doc;
    std::vector<std::unique_ptr<CDrawObj>> objects = ReadDrawObjectList(ar);
    if (ar.Remaining() != 0) throw CArchiveException(CArchiveException::badFormat);
    // The vector owns the objects, so a throw here also destroys those already read.
    for (const auto& object : objects)
        if (!IsCopiedKind(*object)) throw CArchiveException(CArchiveException::badClass);
    return objects;
}
