/*
 * Passes a number change on to the text objects, skipping every other kind.
 */
#include "app/corvane_doc.h"

#include "objects/draw_obj.h"

void CCorvaneDoc::RenumberReferences(int from, int to)
{
    for (const auto& object : m_state.objects)
        if (object->m_nKind == DrawObjKind::Text) object->RenumberReference(from, to);
}
