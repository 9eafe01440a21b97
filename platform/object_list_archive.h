#pragma once

// An owning list of objects in the persistent-object stream: the count, then each object
// (its class reference and record).

#include "platform/archive.h"

#include <memory>
#include <vector>

// `objects` is any range of pointers to distinct objects (raw pointers or std::unique_ptr).
template <class Range> void WriteObjectList(CArchive& ar, const Range& objects)
{
    ar.WriteCount(static_cast<DWORD>(std::size(objects)));
    for (const auto& object : objects)
        ar.WriteObject(&*object);
}

// Reads a list written by WriteObjectList whose objects are all of class T (or derived).
// Every entry must be a new object: a null reference, or a second reference to one object,
// cannot be held by an owning list and is badFormat.
template <class T> std::vector<std::unique_ptr<T>> ReadObjectList(CArchive& ar)
{
    constexpr unsigned leastObjectSize = 2;  // a back-reference tag
    const DWORD count = ar.ReadCount();
    ar.RequireRemaining(std::uint64_t{count} * leastObjectSize);
    std::vector<std::unique_ptr<T>> objects;
    objects.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        CArchive::ObjectReference reference = ar.ReadObject(RUNTIME_CLASS(T));
        if (!reference.created)
            throw CArchiveException(CArchiveException::badFormat);
        objects.emplace_back(static_cast<T*>(reference.created.release()));
    }
    return objects;
}
