#pragma once

// The records the document keeps as an undo participant of its own, for what no single object
// can undo by itself.

#include "objects/undo_step.h"

#include <memory>
#include <vector>

class CDrawObj;

// Action kinds the document records; the step type is the action kind.
namespace DocumentUndoAction {
constexpr int CreateObjects = 4;
} // namespace DocumentUndoAction

// The objects one action created, in the order it created them. While the creation stands they
// belong to the document; once it is undone the record holds them, and they go with the record
// when it is released on that side.
struct CreatedObjectsPayload : CUndoPayload {
    explicit CreatedObjectsPayload(std::vector<CDrawObj*> created) : objects(std::move(created)) {}
    ~CreatedObjectsPayload() override;

    std::vector<CDrawObj*> objects;
    std::vector<std::unique_ptr<CDrawObj>> held;
};
