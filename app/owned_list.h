#pragma once

// Lists that own their items, as the document holds its objects and guides and a participant its
// undo steps.

#include <algorithm>
#include <memory>

// Takes the item out of the list (a sequence of std::unique_ptr) and hands it back; null when the
// list does not hold it.
template <class List, class T>
typename List::value_type TakeOwned(List& list, const T* item)
{
    const auto found = std::find_if(list.begin(), list.end(), [item](const auto& held) { return held.get() == item; });
    if (found == list.end()) return nullptr;
    typename List::value_type taken = std::move(*found);
    list.erase(found);
    return taken;
}
