/*
 * Finds boxes in the background picture and turns them into text objects. OnAutoRecognize takes
 * the recognition ranges out of the document, searches each of them, or makes one search if there
 * are none, and passes the boxes through ShrinkAndOrder to CreateTextObjectsFromRects. The ranges
 * are used up by this and must be dropped by the view and the undo records before they are
 * destroyed.
 */
#include "app/corvane_doc.h"

#include "dialogs/auto_recog_dialog.h"
#include "foundation/image.h"
#include "objects/draw_rect.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "platform/rect_recognition.h"
#include "platform/wait_cursor.h"
#include "res/command_ids.h"
#include "view/corvane_view.h"

#include <algorithm>

namespace {

// Shrinks each box by the margin; one too small for it collapses and makes no object. Then the
// boxes run row by row from the top, left to right.
void ShrinkAndOrder(std::vector<CRect>& boxes, int margin)
{
    for (CRect& box : boxes) {
        box.NormalizeRect();
        // With margin 3 a side must be longer than 16: one of 17 shrinks to 11, one of 16
        // collapses the box. What remains is always longer than 10.
        if (box.Height() > 2 * margin + 10 && box.Width() > 2 * margin + 10) {
            box.DeflateRect(margin, margin);
        } else {
            box.left = box.right;
            box.top = box.bottom;
        }
    }
    // Tops are compared exactly, so a box one unit lower comes after its neighbour even if it lies
    // further left.
    std::stable_sort(boxes.begin(), boxes.end(), [](const CRect& a, const CRect& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
}

} // namespace

void CCorvaneDoc::CreateTextObjectsFromRects(const std::vector<CRect>& boxes)
{
    for (const CRect& box : boxes) {
        // Checked here before each box, so that a full document brings one message and ends the
        // run, instead of AddObject refusing every remaining box with its own.
        if (CountUserObjects() >= kMostUserObjects) {
            AfxMessageBox(IDS_TOO_MANY_OBJECTS);
            return;
        }
        if (box.left == box.right || box.top == box.bottom) continue;
        AddObject(std::make_unique<CDrawRect>(box, this));
    }
}

void CCorvaneDoc::OnAutoRecognize()
{
    EndTextEditing();
    CAutoRecogDlg dialog(m_pFormView);
    if (dialog.DoModal() != IDOK || !HasImage()) return;
    const int margin = dialog.m_nShrink;
    CWaitCursor wait;

    std::vector<std::unique_ptr<CDrawObj>> ranges;
    // The index moves on only when nothing was removed, because the next object slides into the
    // freed place.
    for (std::size_t i = 0; i < m_state.objects.size();) {
        if (m_state.objects[i]->m_nKind == DrawObjKind::RecognitionRange)
            ranges.push_back(RemoveObject(m_state.objects[i].get()));
        else
            ++i;
    }
    if (!ranges.empty()) SetModifiedFlag();

    const GlobalBlock& dib = *GetImage()->GetDibHandle();
    std::vector<CRect> found(kMostRecognizedRects);
    const auto search = [&](CRect area) {
        // BmptoMem fills the shared buffer and returns how many boxes it wrote; only those are
        // copied, so leftovers of an earlier search stay out.
        std::vector<CRect> boxes(found.begin(), found.begin() + BmptoMem(dib, found.data(), area));
        ShrinkAndOrder(boxes, margin);
        CreateTextObjectsFromRects(boxes);
    };
    const CRect picture(0, 0, GetImageSize().cx, GetImageSize().cy);
    if (ranges.empty()) search(CRect(0, 0, 0, 0));
    for (const auto& range : ranges) {
        CRect area = range->GetNormalizedPosition();
        // A range off the picture is not searched, and is used up all the same.
        if (area.IntersectRect(area, picture)) search(area);
    }
    // The view and the undo records may still point to the ranges, so they let go here, before the
    // local list destroys them at the end.
    for (const auto& range : ranges) {
        if (m_pFormView) m_pFormView->Deselect(range.get());
        PurgeObjectFromUndo(range.get());
    }
    if (m_pFormView) m_pFormView->Invalidate();
}

void CCorvaneDoc::OnUpdateAutoRecognize(CCmdUI* ui)
{
    ui->Enable(m_pFormView && HasImage() && !GetTempTextsObject());
}
