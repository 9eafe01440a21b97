// A table column dragged from the spreadsheet pane and dropped onto a text object links the text
// to that column; and the form's context menu.

#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "dialogs/sheet_undo_record.h"
#include "objects/draw_obj.h"
#include "platform/cmd_ui.h"
#include "platform/frame_wnd.h"
#include "res/command_ids.h"
#include "table/table.h"
#include "table/table_column_drag.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include <utility>

namespace {

// Null data counts as carrying no column, so the drag handlers may pass event->mimeData() without
// testing it.
bool CarriesTableColumn(const QMimeData* data)
{
    return data && TableColumnFromMimeData(*data).has_value();
}

struct ContextMenuItem {
    unsigned id; // 0: a separator
    // UTF-8. Qt takes the letter after & as the entry's mnemonic and shows what follows the tab in
    // the shortcut column; that part is display only and binds no key.
    const char8_t* text;
};

// Menu 151: what the form offers for the object under the pointer.
constexpr ContextMenuItem kFormContextMenu[] = {
    {57643, u8"元に戻す(&U)\tCtrl+Z"},
    {57644, u8"繰り返す(&R)\tShift+Ctrl+Z"},
    {0, u8""},
    {57635, u8"切り取り(&T)\tCtrl+X"},
    {57634, u8"ｺﾋﾟｰ(&C)\tCtrl+C"},
    {57637, u8"貼り付け(&P)\tCtrl+V"},
    {57632, u8"削除(&D)\tDEL"},
    {0, u8""},
    {33002, u8"文字のみｺﾋﾟｰ\tShift+Ctrl+C"},
    {33004, u8"文字のみ貼り付け\tShift+Ctrl+V"},
    {33000, u8"文字のみ削除\tShift+DEL"},
    {0, u8""},
    {32790, u8"最前面へ移動(&F)"},
    {32791, u8"最後面へ移動(&B)"},
    {33099, u8"前面へ移動"},
    {33100, u8"背面へ移動"},
    {0, u8""},
    {33009, u8"属性設定(&P)...\tAlt+Enter"},
    {33092, u8"全般属性設定(&G)..."},
};

} // namespace

// Qt delivers no move or drop events to a widget that leaves the enter event unaccepted, so a drag
// without a column, or over a form with no image, ends here.
void CCorvaneView::dragEnterEvent(QDragEnterEvent* event)
{
    if (CarriesTableColumn(event->mimeData()) && GetDocument()->HasImage()) event->acceptProposedAction();
}

void CCorvaneView::dragMoveEvent(QDragMoveEvent* event)
{
    if (CarriesTableColumn(event->mimeData()) && GetDocument()->HasImage()) event->acceptProposedAction();
}

void CCorvaneView::dropEvent(QDropEvent* event)
{
    const std::optional<int> column = event->mimeData() ? TableColumnFromMimeData(*event->mimeData()) : std::nullopt;
    if (!column || !GetDocument()->HasImage()) return;
    event->acceptProposedAction();
    LinkDroppedColumn(CPoint(event->position().toPoint()), *column);
    setCursor(Qt::ArrowCursor);
}

// Takes client pixels and a column counted from 0. A point over no object, or over one that is not
// a text, links nothing, though an open text edit has been ended by then.
void CCorvaneView::LinkDroppedColumn(CPoint clientPoint, int tableColumn)
{
    EndTextEdit();
    CPoint docPoint = clientPoint;
    ClientToDoc(docPoint);
    CDrawObj* object = GetDocument()->ObjectAt(docPoint);
    if (!object || object->m_nKind != DrawObjKind::Text) return;
    // The link, the text it brings and the expression it empties are one step to undo.
    SheetUndoRecord record(*GetDocument(), {object});
    // The link counts columns from 1: dropping column 2 stores 3, and the refresh below takes 1
    // off again to ask the table for column 2.
    object->SetLinkColumn(tableColumn + 1);
    Select(object, false);
    if (const CTable* table = GetDocument()->GetTable())
        GetDocument()->RefreshLinkedTexts(false, false, table->GetCurrentRow(), object->m_nLinkColumn - 1, -1, -1, false);
    else
        GetDocument()->RefreshLinkedTexts(true, false, -1, -1, -1, -1, false);
    record.Commit();
}

void CCorvaneView::contextMenuEvent(QContextMenuEvent* event)
{
    // OnRButtonDown sets this flag when the press committed the bulk-text grid. Reading it also
    // clears it, so one such press holds back one menu.
    if (std::exchange(m_bGridEndedByRightPress, false)) return;
    EndTextEdit();
    CCorvaneDoc* doc = GetDocument();
    if (doc->IsEmpty()) return;
    CPoint docPoint(event->pos());
    ClientToDoc(docPoint);
    // A document that is not empty may still have no image; nothing is hit then, and the menu
    // opens as it does over the bare form.
    CDrawObj* object = doc->HasImage() ? doc->ObjectAt(docPoint) : nullptr;
    if (object && object->m_nKind == DrawObjKind::RecognitionRange) return;
    // A right click inside a selection of several objects keeps them all, so the chosen command
    // applies to the whole selection.
    if (object && !IsSelected(object, false)) {
        Select(object, false);
        // Painted at once, so that the new selection is on screen before menu.exec starts its own
        // event loop.
        repaint();
    }

    CFrameWnd& frame = GetParentFrame();
    QMenu menu(this);
    for (const ContextMenuItem& item : kFormContextMenu) {
        if (item.id == 0) {
            menu.addSeparator();
            continue;
        }
        const unsigned id = item.id;
        QAction* action = menu.addAction(QString::fromUtf8(reinterpret_cast<const char*>(item.text)));
        CCmdUI ui(id, action);
        frame.UpdateCommandUI(ui);
        action->setData(id);
    }
    QAction* chosen = menu.exec(event->globalPos());
    // Over the empty form the command works on an empty selection.
    if (!object) m_selection.clear();
    // The menu returns null when it is dismissed, and then no command runs.
    if (chosen) frame.OnCommand(chosen->data().toUInt());
    event->accept();
}
