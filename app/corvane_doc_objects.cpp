/*
 * Owns the document's drawing objects: adds, removes and reorders them, finds them by point and
 * numbers the text ones. AddObject is the way in that applies the limit and gives numbers; it goes
 * through AppendObject, which does neither. List order matters, since the hit test takes the first
 * match.
 */
#include "app/corvane_doc.h"

#include "app/owned_list.h"
#include "objects/draw_obj.h"
#include "platform/message_box.h"
#include "res/command_ids.h"

#include <algorithm>

namespace {

auto IsOfKind(int kind)
{
    return [kind](const std::unique_ptr<CDrawObj>& object) { return object->m_nKind == kind; };
}

} // namespace

// Over the limit the user is told, null comes back and the object passed in is destroyed, so
// callers must not keep a pointer to it.
CDrawObj* CCorvaneDoc::AddObject(std::unique_ptr<CDrawObj> object)
{
    if (CountUserObjects() >= kMostUserObjects) {
        AfxMessageBox(IDS_TOO_MANY_OBJECTS);
        return nullptr;
    }
    CDrawObj* added = AppendObject(std::move(object));
    if (added->m_nKind == DrawObjKind::Text) added->m_nNumber = NextFreeObjectNumber();
    return added;
}

// With the counter at 3 and texts numbered 3 and 4, this gives 5 and leaves the counter at 5.
// Numbers freed below the counter are not looked at again.
int CCorvaneDoc::NextFreeObjectNumber()
{
    // The counter stays on the number it gives, so the next search starts there.
    while (!IsObjectNumberFree(m_state.nextObjectNumber)) ++m_state.nextObjectNumber;
    return m_state.nextObjectNumber;
}

CDrawObj* CCorvaneDoc::AppendObject(std::unique_ptr<CDrawObj> object)
{
    CDrawObj* appended = object.get();
    appended->m_pDocument = this;
    m_state.objects.push_back(std::move(object));
    SetModifiedFlag(true);
    return appended;
}

std::unique_ptr<CDrawObj> CCorvaneDoc::RemoveObject(CDrawObj* object)
{
    std::unique_ptr<CDrawObj> removed = TakeOwned(m_state.objects, object);
    SetModifiedFlag(true);
    return removed;
}

// The index is the object's final place. In A B C D, moving A to 2 gives B C A D, and moving D to
// 1 gives A D B C. An unknown object or an index past the end changes nothing.
void CCorvaneDoc::MoveObjectInList(CDrawObj* object, std::size_t index)
{
    auto& objects = m_state.objects;
    const auto found = std::find_if(objects.begin(), objects.end(), [object](const auto& item) { return item.get() == object; });
    if (found == objects.end() || index >= objects.size()) return;
    const auto from = static_cast<std::size_t>(found - objects.begin());
    if (from < index) std::rotate(found, found + 1, objects.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    else if (from > index) std::rotate(objects.begin() + static_cast<std::ptrdiff_t>(index), found, found + 1);
}

CDrawObj* CCorvaneDoc::ObjectAt(CPoint point) const
{
    const CRect spot(point, CSize(1, 1));
    const auto found = std::find_if(m_state.objects.begin(), m_state.objects.end(), [&spot](const auto& object) { return object->Intersects(spot); });
    return found == m_state.objects.end() ? nullptr : found->get();
}

int CCorvaneDoc::CountRecognitionObjects() const
{
    return static_cast<int>(std::count_if(m_state.objects.begin(), m_state.objects.end(), IsOfKind(DrawObjKind::RecognitionRange)));
}

// Recognition ranges and the temporary texts object do not use up the user's limit: 12 objects
// with 2 ranges and a temporary one count as 9.
int CCorvaneDoc::CountUserObjects() const
{
    return static_cast<int>(m_state.objects.size()) - CountRecognitionObjects() - (HasTempTextsObject() ? 1 : 0);
}

bool CCorvaneDoc::HasTempTextsObject() const
{
    return std::any_of(m_state.objects.begin(), m_state.objects.end(), IsOfKind(DrawObjKind::TempTexts));
}

bool CCorvaneDoc::IsObjectNumberFree(int number) const
{
    // Zero and below are never free, so a counter starting at 0 moves up to 1.
    if (number <= 0) return false;
    return std::none_of(m_state.objects.begin(), m_state.objects.end(), [number](const auto& object) {
        return object->m_nKind == DrawObjKind::Text && object->m_nNumber == number;
    });
}
