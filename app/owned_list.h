#pragma once

// Lists that own their items, as the document holds its objects and guides.

#include <algorithm>
#include <memory>
#include <vector>

// Takes the item out of the list and hands it back; null when the list does not hold it.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& list, const T* item)
{
    const auto found = std::find_if(list.begin(), list.end(), [item](const std::unique_ptr<T>& held) { return held.get() == item; });
    if (found == list.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}
