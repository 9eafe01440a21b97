/*
 * Applies font style, size, auto-size and colour commands to the selected objects and keeps the
 * matching buttons up to date. The update handlers write what they find in the selection into
 * m_formatState, and the commands flip that shared value and give it to the objects, so a mixed
 * selection becomes uniform. Colours go to an open property sheet first and reach the selection
 * only when none is open. After a change the form's text editor is reloaded from the objects.
 */
#include "app/corvane_doc.h"

#include "app/corvane_app.h"
#include "dialogs/attr_default_dlg.h"
#include "dialogs/color_menu.h"
#include "dialogs/draw_book_prop_sheet.h"
#include "dialogs/draw_obj_prop_sheets.h"
#include "objects/draw_obj.h"
#include "platform/cmd_ui.h"
#include "platform/color_choice.h"
#include "res/command_ids.h"
#include "view/corvane_view.h"
#include "view/font_toolbar.h"
#include "view/main_frame.h"

#include <algorithm>

namespace {

// Weights on the LOGFONT scale. OnUpdateFontStyle compares with exactly 700, so a text of weight
// 800 does not count as bold.
constexpr LONG kBoldWeight = 700;
constexpr LONG kNormalWeight = 400;
constexpr LONG kLargestFontSize = 999;
constexpr LONG kSmallestFontSize = 1;

// The cast is unchecked: the view's parent frame must be a CMainFrame.
CFontToolBar& FontBarOf(CCorvaneView& view)
{
    return static_cast<CMainFrame&>(view.GetParentFrame()).GetFontBar();
}

bool IsText(const CDrawObj* object)
{
    return object->m_nKind == DrawObjKind::Text;
}

} // namespace

// Returns a copy, so callers may change the list without touching the view's selection. Without a
// view it is empty, and the callers rely on that in place of a null check.
std::vector<CDrawObj*> CCorvaneDoc::SelectedObjects() const
{
    return m_pFormView ? m_pFormView->m_selection : std::vector<CDrawObj*>{};
}

std::vector<CDrawObj*> CCorvaneDoc::SelectedTextObjects() const
{
    std::vector<CDrawObj*> texts = SelectedObjects();
    std::erase_if(texts, [](const CDrawObj* object) { return !IsText(object); });
    return texts;
}

// Returns a reference so that callers can flip or set the state. Any id other than bold or italic
// gets the underline state.
bool& CCorvaneDoc::FontStyleState(unsigned id)
{
    if (id == ID_FONT_BOLD) return m_formatState.bold;
    if (id == ID_FONT_ITALIC) return m_formatState.italic;
    return m_formatState.underline;
}

void CCorvaneDoc::OnFontStyle(unsigned id)
{
    const std::vector<CDrawObj*> selection = SelectedObjects();
    bool& state = FontStyleState(id);
    if (!selection.empty()) {
        // The shared state is flipped once, not per object. With one bold and one normal text the
        // update handler has stored false, so the click makes it true and both get weight 700.
        state = !state;
        for (CDrawObj* object : selection) {
            if (id == ID_FONT_UNDERLINE) {
                // Every kind carries a font; only texts lay one out.
                object->m_logFont.lfUnderline = state;
            } else if (IsText(object)) {
                if (id == ID_FONT_BOLD)
                    object->m_logFont.lfWeight = state ? kBoldWeight : kNormalWeight;
                else
                    object->m_logFont.lfItalic = state;
                // Bold and italic change the width of the characters, so the lines must be laid
                // out again.
                object->LayoutText();
            } else {
                // Objects that are no texts ignore bold and italic, and alone they do not mark the
                // document modified.
                continue;
            }
            object->Invalidate();
            SetModifiedFlag();
        }
    }
    if (!m_pFormView) return;
    m_pFormView->ReloadTextEditor();
    if (id == ID_FONT_UNDERLINE) FontBarOf(*m_pFormView).CheckButton(ID_FONT_UNDERLINE, state);
}

// The button is checked only if every selected text has the style. Without texts it is disabled
// and the stored state stays as it was.
void CCorvaneDoc::OnUpdateFontStyle(CCmdUI* ui)
{
    const std::vector<CDrawObj*> texts = SelectedTextObjects();
    if (texts.empty()) {
        ui->Enable(false);
        ui->SetCheck(0);
        return;
    }
    const unsigned id = ui->m_nID;
    const bool all = std::all_of(texts.begin(), texts.end(), [id](const CDrawObj* object) {
        if (id == ID_FONT_BOLD) return object->m_logFont.lfWeight == kBoldWeight;
        if (id == ID_FONT_ITALIC) return object->m_logFont.lfItalic != 0;
        return object->m_logFont.lfUnderline != 0;
    });
    ui->Enable(true);
    ui->SetCheck(all);
    // OnFontStyle flips this value, so it must match what the button shows.
    FontStyleState(id) = all;
}

void CCorvaneDoc::OnTextColor(unsigned id)
{
    COLORREF color = 0;
    if (id == ID_COLOR_CUSTOM) {
        // Over the dialog the colour is for, while the form waits for it.
        QWidget* receiver = OpenColorReceiver();
        if (!ChooseColorModal(color, receiver ? receiver : m_pFormView)) return;
    } else {
        color = CColorMenu::GetColor(id);
    }
    // An open sheet takes the colour for its own fields, so the selected objects must not change
    // as well.
    if (SendColorToOpenSheet(id, color)) return;
    const std::vector<CDrawObj*> selection = SelectedObjects();
    if (selection.empty()) return;
    for (CDrawObj* object : selection) {
        object->m_crText = color;
        object->Invalidate();
        SetModifiedFlag();
    }
    // Needs no check of the view: a selection that is not empty can only have come from one.
    m_pFormView->ReloadTextEditor();
}

// When several are open, the book sheet comes before the defaults dialog and that before the text
// sheet; null means none is open. The colour dialog's parent and the target of the colour both
// come from here, so they agree.
QWidget* CCorvaneDoc::OpenColorReceiver() const
{
    if (m_pFormView && m_pFormView->m_pBookSheet) return m_pFormView->m_pBookSheet;
    if (CAttrDefaultDlg* defaults = OpenAttrDefaultDlg()) return defaults;
    return m_pFormView ? m_pFormView->m_pTextSheet : nullptr;
}

bool CCorvaneDoc::SendColorToOpenSheet(unsigned id, COLORREF color)
{
    // The first open sheet takes the colour as its own choice, in place of the selection.
    QWidget* receiver = OpenColorReceiver();
    // A generic lambda, since it is called with three different sheet types. A custom colour is
    // passed by value because its id names no fixed colour; the others need only the id.
    const auto send = [id, color](auto& sheet) {
        if (id == ID_COLOR_CUSTOM)
            sheet.SetCustomColor(color);
        else
            sheet.OnColorMenuSelect(id);
    };
    if (auto* book = dynamic_cast<CDrawBookPropSheet*>(receiver))
        send(*book);
    else if (auto* defaults = dynamic_cast<CAttrDefaultDlg*>(receiver))
        send(*defaults);
    else if (auto* text = dynamic_cast<CDrawTextPropSheet*>(receiver))
        send(*text);
    // With no receiver all three casts give null and the false result sends the caller on to the
    // selection.
    return receiver != nullptr;
}

void CCorvaneDoc::OnUpdateNeedsTextSelected(CCmdUI* ui)
{
    ui->Enable(!SelectedTextObjects().empty());
}

void CCorvaneDoc::OnUpdateColorButton(CCmdUI* ui)
{
    ui->Enable(OpenColorReceiver() || !SelectedTextObjects().empty());
}

void CCorvaneDoc::OnFontSizeStep(unsigned id)
{
    const bool up = id == ID_FONT_SIZE_UP;
    for (CDrawObj* object : SelectedTextObjects()) {
        LONG& size = object->m_logFont.lfHeight;
        // Keeps sizes within 1 to 999 for each object by itself: stepping up texts of 12 and 999
        // gives 13 and 999, and the one at the limit is neither laid out nor marks a change.
        if (up ? size >= kLargestFontSize : size <= kSmallestFontSize) continue;
        size += up ? 1 : -1;
        object->LayoutText();
        object->Invalidate();
        SetModifiedFlag();
    }
    if (!m_pFormView) return;
    const std::vector<CDrawObj*> selection = SelectedObjects();
    // Several objects may differ in size, so the box is set only for a single one.
    if (selection.size() == 1)
        FontBarOf(*m_pFormView).GetSizeCombo().SetSize(selection.front()->m_logFont.lfHeight);
    m_pFormView->setFocus();
    m_pFormView->ReloadTextEditor();
}

// The size can be changed by hand only where it is not fitted automatically. A single text answers
// for itself; several go by m_formatState.autoSize, which OnUpdateFontAutoSize keeps.
void CCorvaneDoc::OnUpdateFontSize(CCmdUI* ui)
{
    const std::vector<CDrawObj*> selection = SelectedObjects();
    const std::vector<CDrawObj*> texts = SelectedTextObjects();
    if (texts.empty())
        ui->Enable(false);
    else if (selection.size() == 1)
        ui->Enable(!texts.front()->m_bAutoSize);
    else
        ui->Enable(!m_formatState.autoSize);
}

void CCorvaneDoc::OnFontAutoSize()
{
    const std::vector<CDrawObj*> texts = SelectedTextObjects();
    if (!SelectedObjects().empty()) {
        m_formatState.autoSize = !m_formatState.autoSize;
        for (CDrawObj* object : texts) {
            object->m_bAutoSize = m_formatState.autoSize;
            // The line spacing is reset whichever way the switch goes, and before LayoutText,
            // which has to work with the new values.
            object->m_nLineSpacing = 0;
            object->LayoutText();
            object->Invalidate();
            SetModifiedFlag();
        }
    }
    if (!m_pFormView) return;
    // An open text editor keeps the focus, so the user can go on typing.
    if (!m_pFormView->IsEditingText()) m_pFormView->setFocus();
    m_pFormView->ReloadTextEditor();
}

void CCorvaneDoc::OnUpdateFontAutoSize(CCmdUI* ui)
{
    const std::vector<CDrawObj*> texts = SelectedTextObjects();
    if (texts.empty()) {
        ui->Enable(false);
        ui->SetCheck(0);
        return;
    }
    const bool all = std::all_of(texts.begin(), texts.end(), [](const CDrawObj* object) { return object->m_bAutoSize; });
    // One text with m_nMaxLines of 0 is enough to disable the button for the whole selection, and
    // the stored state becomes false even if all texts are auto-sized.
    const bool lineless = std::any_of(texts.begin(), texts.end(), [](const CDrawObj* object) { return object->m_nMaxLines == 0; });
    ui->Enable(!lineless);
    ui->SetCheck(all && !lineless);
    m_formatState.autoSize = all && !lineless;
}
