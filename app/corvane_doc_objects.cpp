#include "app/corvane_doc.h"

#include "objects/draw_obj.h"

#include <algorithm>

CDrawObj* CCorvaneDoc::AddObject(std::unique_ptr<CDrawObj> object)
{
    object->m_pDocument = this;
    m_objects.push_back(std::move(object));
    SetModifiedFlag();
    return m_objects.back().get();
}

std::unique_ptr<CDrawObj> CCorvaneDoc::RemoveObject(CDrawObj* object)
{
    SetModifiedFlag();
    const auto it = std::find_if(m_objects.begin(), m_objects.end(), [&](const auto& held) { return held.get() == object; });
    if (it == m_objects.end()) return nullptr;
    std::unique_ptr<CDrawObj> removed = std::move(*it);
    m_objects.erase(it);
    return removed;
}
