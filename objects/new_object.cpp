#include "objects/new_object.h"

#include "objects/draw_rect.h"

std::unique_ptr<CDrawObj> NewObjectOfKind(int kind, const CRect& position, CCorvaneDoc* document)
{
    switch (kind) {
    case DrawObjKind::Text: return std::make_unique<CDrawRect>(position, document);
    default: return nullptr;
    }
}
