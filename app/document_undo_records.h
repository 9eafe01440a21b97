#pragma once

// The records the document keeps as an undo participant of its own.

#include "objects/undo_step.h"

#include <vector>

class CDrawObj;

// Action kinds (and step types) of the document's records.
namespace DocUndoAction {
constexpr int ObjectsCreated = 4;
} // namespace DocUndoAction

// The objects an action concerned. While they are in the document, the document owns them.
struct ObjectListUndoPayload : CUndoPayload {
    explicit ObjectListUndoPayload(std::vector<CDrawObj*> list) : objects(std::move(list)) {}
    std::vector<CDrawObj*> objects;
};
