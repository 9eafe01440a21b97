/*
 * Maps the action kind of an object to its step type and its undo and redo texts. Both public
 * functions search the same table, so a new action needs just one new row to be known to each of
 * them.
 */
#include "objects/object_undo_steps.h"

#include "res/string_table.h"

#include <cassert>

namespace {

struct ActionTexts {
    int actionKind;
    int stepType;
    unsigned undoTextId;
    unsigned redoTextId;
};

// Actions that save the same data share a step type: a move and a resize both save a rectangle.
// Redo ids are listed separately because they need not follow the undo id, as 61695 and 62047
// show.
constexpr ActionTexts kActions[] = {
    {ObjectUndoAction::Resize, ObjectUndoStepType::Rect, 61682, 61683},
    {ObjectUndoAction::Move, ObjectUndoStepType::Rect, 61675, 61676},
    {ObjectUndoAction::ShapeMove, ObjectUndoStepType::ShapeGeometry, 61675, 61676},
    {ObjectUndoAction::ShapeResize, ObjectUndoStepType::ShapeGeometry, 61682, 61683},
    {ObjectUndoAction::ShapeRotate, ObjectUndoStepType::ShapeGeometry, 61684, 61685},
    {ObjectUndoAction::ShapeRounding, ObjectUndoStepType::ShapeGeometry, 61686, 61687},
    {ObjectUndoAction::TextEdit, ObjectUndoStepType::TextEdit, 61695, 62047},
    {ObjectUndoAction::TextReplace, ObjectUndoStepType::TextReplace, 62066, 62067},
    {ObjectUndoAction::DividerDrag, ObjectUndoStepType::Dividers, 61682, 61683},
};

const ActionTexts* FindAction(int actionKind)
{
    for (const ActionTexts& action : kActions) {
        if (action.actionKind == actionKind) return &action;
    }
    return nullptr;
}

} // namespace

int ObjectUndoStepTypeOf(int actionKind)
{
    const ActionTexts* action = FindAction(actionKind);
    return action ? action->stepType : 0;
}

std::unique_ptr<CUndoStep> MakeObjectUndoStep(int actionKind, std::unique_ptr<CUndoPayload> payload)
{
    const ActionTexts* action = FindAction(actionKind);
    // Callers can test a kind first with ObjectUndoStepTypeOf, which gives 0 for an unlisted one.
    // The payload must suit the step type, as nothing here compares the two.
    assert(action);
    return std::make_unique<CUndoStep>(action->stepType, std::move(payload), res::LoadString(action->undoTextId),
                                       res::LoadString(action->redoTextId));
}
