/*
 * Carries out the commands that delete, select and rotate objects, working on the view's
 * selection, the document's object list and the image. Most menu commands have an update handler
 * that enables the item from the same state the command reads. Object deletions and rotations
 * become undoable in two stages: AddUndoStep records the change, and PushUndoGroup then lists who
 * takes part in it. A group is pushed only when a step was recorded, so that undo never meets a
 * group without one.
 */
#include "app/corvane_doc.h"

#include "app/document_undo_records.h"
#include "objects/draw_obj.h"
#include "objects/guide_line.h"
#include "objects/obj_tool.h"
#include "objects/object_undo_steps.h"
#include "objects/shape_object.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "res/command_ids.h"
#include "res/string_table.h"
#include "view/corvane_view.h"

#include <algorithm>
#include <iterator>

namespace {

struct KindCommand {
    unsigned id;
    int kind;
    const char8_t* name;
    // The grid's texts must not be replaced from under it.
    bool refusedWithTempTexts;
};

constexpr KindCommand kKindCommands[] = {
    {ID_SELECT_TEXT_OBJECTS, DrawObjKind::Text, u8"文字", true},
    {ID_SELECT_SHAPE_OBJECTS, DrawObjKind::Shape, u8"図形", true},
    {ID_SELECT_IMAGE_OBJECTS, DrawObjKind::Image, u8"画像", true},
    {ID_SELECT_BARCODE_OBJECTS, DrawObjKind::Barcode, u8"ﾊﾞｰｺｰﾄﾞ", false},
};

const KindCommand& KindCommandFor(unsigned id)
{
    // Precondition: id is one of the ids in kKindCommands, because the search result is
    // dereferenced directly.
    return *std::find_if(std::begin(kKindCommands), std::end(kKindCommands), [id](const KindCommand& c) { return c.id == id; });
}

bool IsGuideToolCurrent()
{
    return CObjTool::GetCurrentToolId() == ToolId::Guide;
}

} // namespace

void CCorvaneDoc::OnEditClear()
{
    CCorvaneView* view = GetFormView();
    if (!view) return;
    if (!IsGuideToolCurrent()) {
        DeleteSelectedObjects();
        return;
    }
    // Guides go for good: no undo record keeps them.
    if (view->m_guideSelection.empty()) return;
    view->UpdateObjects(nullptr, 2, nullptr, true);
    for (CGuideLine* guide : view->m_guideSelection) RemoveGuide(guide);
    // The selection holds plain pointers, so it must not outlive the guides removed in the loop.
    // It is cleared only afterwards because the loop walks it.
    view->m_guideSelection.clear();
}

// One menu item serves both guides and objects, so its text and enabled state switch on the same
// tool test that OnEditClear uses.
void CCorvaneDoc::OnUpdateEditClear(CCmdUI* ui)
{
    const CCorvaneView* view = GetFormView();
    if (IsGuideToolCurrent()) {
        ui->SetText(res::LoadString(IDS_DELETE_GUIDES_ITEM));
        ui->Enable(view && !view->m_guideSelection.empty());
    } else {
        ui->SetText(QString::fromUtf8(u8"削除(&D)\tDEL"));
        ui->Enable(view && !view->m_selection.empty());
    }
}

void CCorvaneDoc::OnEditSelectAllObjects()
{
    CCorvaneView* view = GetFormView();
    if (!view) return;
    for (const auto& object : GetObjects()) view->Select(object.get(), true);
}

void CCorvaneDoc::OnUpdateEditSelectAllObjects(CCmdUI* ui)
{
    const CCorvaneView* view = GetFormView();
    // During text editing the item stays enabled whatever the form holds. Otherwise it needs at
    // least one object and no temporary grid.
    ui->Enable(view && (view->IsEditingText() || (!GetObjects().empty() && !HasTempTextsObject())));
}

// Narrows a selection of two or more objects to one kind, or else selects that kind across the
// form. With two texts and a shape selected, the text command leaves the two texts; with only the
// shape selected, it selects every text on the form.
void CCorvaneDoc::OnSelectObjectsOfKind(unsigned id)
{
    CCorvaneView* view = GetFormView();
    if (!view) return;
    const KindCommand& command = KindCommandFor(id);
    const auto ofKind = [&command](const CDrawObj* object) { return object->m_nKind == command.kind; };

    std::vector<CDrawObj*> candidates;
    // One selected object says nothing about where to look: the whole form is searched.
    const bool withinSelection = view->m_selection.size() >= 2;
    if (withinSelection) {
        std::copy_if(view->m_selection.begin(), view->m_selection.end(), std::back_inserter(candidates), ofKind);
    } else {
        for (const auto& object : GetObjects())
            if (ofKind(object.get())) candidates.push_back(object.get());
    }
    if (candidates.empty()) {
        const unsigned message = withinSelection ? IDS_NO_SELECTED_OBJECTS_OF_KIND : IDS_NO_OBJECTS_OF_KIND;
        AfxMessageBox(res::LoadString(message).replace(QStringLiteral("%s"), QString::fromUtf8(command.name)));
        return;
    }
    // Replaced only once a match exists, so a search that finds nothing leaves the old selection
    // as it was.
    view->m_selection = std::move(candidates);
    view->Invalidate();
}

void CCorvaneDoc::OnUpdateSelectObjectsOfKind(CCmdUI* ui)
{
    const CCorvaneView* view = GetFormView();
    if (view && view->IsEditingText()) {
        ui->Enable(true);
        return;
    }
    ui->Enable(!GetObjects().empty() && !(KindCommandFor(ui->m_nID).refusedWithTempTexts && HasTempTextsObject()));
}

namespace {

// A rectangle that only touches the image's right or bottom edge lies outside it. A flat one (a
// horizontal or vertical line) has no area, so it is taken as the closed segment it is drawn as.
bool MeetsImage(const CRect& position, const CRect& image)
{
    if (!position.IsRectEmpty()) {
        CRect common;
        return common.IntersectRect(position, image);
    }
    // The left and top edges of the image count as inside, the right and bottom ones do not. On an
    // image 100 pixels wide, a horizontal line ending at x = 0 meets it, and one starting at x =
    // 100 does not.
    return position.left < image.right && position.right >= image.left && position.top < image.bottom &&
           position.bottom >= image.top;
}

} // namespace

// Without an image nothing counts as outside, so the delete command is then disabled and does
// nothing.
std::vector<CDrawObj*> CCorvaneDoc::ObjectsOutsideImage() const
{
    std::vector<CDrawObj*> outside;
    if (!HasImage()) return outside;
    const CRect image(CPoint(0, 0), GetImageSize());
    for (const auto& object : GetObjects())
        if (!MeetsImage(object->GetNormalizedPosition(), image)) outside.push_back(object.get());
    return outside;
}

void CCorvaneDoc::OnDeleteObjectsOutsideImage()
{
    std::vector<CDrawObj*> outside = ObjectsOutsideImage();
    if (outside.empty()) return;
    if (AfxMessageBox(IDS_ASK_DELETE_OUTSIDE_IMAGE, MB_YESNO) != IDYES) return;
    // For this action AddUndoStep itself takes the listed objects off the form and into the
    // payload, which owns them from then on. No separate deletion follows.
    if (AddUndoStep(DocUndoAction::ObjectsOutsideImageDeleted, std::make_unique<ObjectListUndoPayload>(outside)))
        PushUndoGroup({this});
    RecalcFormulas(false);
    if (CCorvaneView* view = GetFormView()) view->Invalidate();
}

void CCorvaneDoc::OnUpdateDeleteObjectsOutsideImage(CCmdUI* ui)
{
    ui->Enable(!ObjectsOutsideImage().empty());
}

// All shapes turned by one call share one undo group, so a single undo covers them together.
// Objects of other kinds are skipped.
void CCorvaneDoc::RotateShapes(const std::vector<CDrawObj*>& objects, int degrees)
{
    CUndoGroup group;
    for (CDrawObj* object : objects) {
        auto* shape = object->m_nKind == DrawObjKind::Shape ? dynamic_cast<CBDrawRect*>(object) : nullptr;
        if (!shape) continue;
        // A shape that recorded nothing stays out of the group, so the group never replays a step
        // that is not there.
        if (shape->AddUndoStep(ObjectUndoAction::ShapeRotate)) group.push_back(shape);
        // The step is recorded before the shape turns. The turn itself happens whether or not a
        // step was recorded.
        shape->RotateBy(degrees);
    }
    // Pushing a group clears the redo groups, so a call that recorded nothing must not push an
    // empty one.
    if (!group.empty()) PushUndoGroup(std::move(group));
}
