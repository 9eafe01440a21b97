/*
 * Reads the whole list first and checks exact classes afterwards, so derived objects pass and a
 * throw frees everything already read.
 */
#include "objects/draw_obj_list_archive.h"

#include "objects/draw_obj.h"
#include "platform/archive.h"
#include "platform/object_list_archive.h"

std::vector<std::unique_ptr<CDrawObj>> ReadDrawObjectList(CArchive& ar)
{
    std::vector<std::unique_ptr<CDrawObj>> objects = ReadObjectList<CDrawObj>(ar);
    for (const auto& object : objects)
        if (object->GetRuntimeClass() == RUNTIME_CLASS(CDrawObj)) throw CArchiveException(CArchiveException::badClass);
    return objects;
}
