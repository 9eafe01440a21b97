/*
 * Implements the list editing of the two undo records. An ObjectListUndoPayload names its objects
 * throughout, while ownership moves in with HoldEach and out with ReleaseHeld as an action is
 * undone or redone.
 */
#include "app/document_undo_records.h"

#include "objects/draw_obj.h"

#include <algorithm>
#include <unordered_map>

ObjectListUndoPayload::ObjectListUndoPayload(const std::vector<CDrawObj*>& objects)
{
    m_entries.reserve(objects.size());
    for (CDrawObj* object : objects) m_entries.push_back({object, nullptr});
}

// Defined here because destroying the held objects needs the complete CDrawObj, which the header
// only declares.
ObjectListUndoPayload::~ObjectListUndoPayload() = default;

std::vector<CDrawObj*> ObjectListUndoPayload::Objects() const
{
    std::vector<CDrawObj*> objects;
    objects.reserve(m_entries.size());
    for (const Entry& entry : m_entries) objects.push_back(entry.object);
    return objects;
}

void ObjectListUndoPayload::HoldEach(const std::vector<std::unique_ptr<CDrawObj>>& objects,
                                     const std::function<std::unique_ptr<CDrawObj>(CDrawObj*)>& take)
{
    // All places are noted before the first take, since each removal shifts the objects behind it:
    // taking B and D out of A, B, C, D records 1 and 3, not 1 and 2.
    std::unordered_map<const CDrawObj*, std::size_t> places;
    for (std::size_t i = 0; i < objects.size(); ++i) places.emplace(objects[i].get(), i);
    for (Entry& entry : m_entries) {
        // An object already held keeps the place it was first given.
        if (entry.held) continue;
        const auto found = places.find(entry.object);
        entry.place = found == places.end() ? objects.size() : found->second;
        entry.held = take(entry.object);
    }
}

std::vector<ObjectListUndoPayload::Held> ObjectListUndoPayload::ReleaseHeld()
{
    std::vector<Held> released;
    // Moving leaves entry.held null, so a second call returns nothing and HoldEach can fill the
    // entry again.
    for (Entry& entry : m_entries)
        if (entry.held) released.push_back({std::move(entry.held), entry.place});
    return released;
}

bool ObjectListUndoPayload::Remove(const CDrawObj* object)
{
    return std::erase_if(m_entries, [object](const Entry& entry) { return entry.object == object; }) != 0;
}

bool AttributeSnapshot::Remove(const CDrawObj* object)
{
    // The saved cells are left alone, as they are not tied to an object.
    return std::erase_if(saved, [object](const Saved& entry) { return entry.object == object; }) != 0;
}
