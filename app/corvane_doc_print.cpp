/*
 * Handles the document's print commands: how many pages there are, the position and scale
 * correction, and the print and PDF requests passed to the form view. The correction lives in
 * Settings().print, with moves in the unit of unitMode and scales as rates that are used as
 * divisors. OnPrintPosition converts between these stored values and what its dialog shows, with
 * the signs of the moves turned. Without a form view, the commands passed to it do nothing.
 */
#include "app/corvane_doc.h"

#include "foundation/c_locale_number.h"
#include "foundation/current_printer.h"
#include "foundation/decimal_trim.h"
#include "foundation/units.h"
#include "objects/draw_book.h"
#include "objects/draw_obj.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "res/command_ids.h"
#include "table/table.h"
#include "view/corvane_view.h"
#include "view/print_pos_dlg.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes the first table object in list order. The cast relies on the kind Book being set on
// CDrawBook objects alone.
const CDrawBook* FindTableObject(const CCorvaneDoc& document)
{
    for (const auto& object : document.GetObjects())
        if (object->m_nKind == DrawObjKind::Book) return static_cast<const CDrawBook*>(object.get());
    return nullptr;
}

bool HasLinkedText(const CCorvaneDoc& document)
{
    const auto& objects = document.GetObjects();
    return std::any_of(objects.begin(), objects.end(), [](const auto& object) {
        return object->m_nKind == DrawObjKind::Text && object->m_nLinkColumn != 0;
    });
}

QString TrimmedNumber(double value)
{
    return TrimDecimalStringAll(CLocaleFixed(value));
}

// A scale the print mapping can divide by; anything else keeps the one before.
double AcceptedScale(const QString& text, double previous)
{
    const double value = CLocaleAtof(text);
    // An entry of 0 would otherwise end in a division by zero in OnPrintPosition. Both limits, 0.1
    // and 10, are themselves accepted, and so are their reciprocals.
    return value >= 0.1 && value <= 10.0 ? value : previous;
}

} // namespace

// Without a picture, a table or marked rows there is one page. Otherwise the pages follow the
// table object's row groups or, when it is printed as shown, the marked rows, provided some text
// is linked to a column.
int CCorvaneDoc::GetPrintPageCount() const
{
    const CTable* table = GetTable();
    const int marked = table ? table->GetCheckedRow(0) : 0;
    if (marked <= 0 || !HasImage()) return 1;
    if (!IsTableObjectPrintedAsShown()) {
        // Pages follow the table object's groups of rows; without one every page would be alike.
        const CDrawBook* book = FindTableObject(*this);
        if (book == nullptr) return 1;
        // A row count of zero or less is taken as 1, which keeps the division below valid.
        const int rows = std::max(book->m_nRows, 1);
        // Rounds up: 7 marked rows in groups of 3 make 3 pages, 6 make 2.
        return marked / rows + (marked % rows != 0 ? 1 : 0);
    }
    return HasLinkedText(*this) ? marked : 1;
}

// Gives the stored moves in inches, whichever unit they were entered in.
void CCorvaneDoc::GetPrintOffset(double& x, double& y) const
{
    const PrintCorrection& print = Settings().print;
    x = UnitToInches(print.unitMode, print.horMove);
    y = UnitToInches(print.unitMode, print.verMove);
}

// The moves are stored with the sign they come with, unlike those from OnPrintPosition, and both
// scales return to 1.
void CCorvaneDoc::ResetPrintAdjust(double horMove, double verMove, int unitMode)
{
    PrintCorrection& print = Settings().print;
    print.horMove = horMove;
    print.verMove = verMove;
    print.unitMode = unitMode;
    print.widthRate = 1.0;
    print.heightRate = 1.0;
}

void CCorvaneDoc::OnFilePrint()
{
    if (!m_pFormView) return;
    // Must be cleared before the view starts printing, since the view reads its mode from its own
    // member and not from an argument.
    m_pFormView->m_bPdfMode = false;
    m_pFormView->DoFilePrint();
}

void CCorvaneDoc::OnFilePrintPreview()
{
    if (m_pFormView) m_pFormView->DoFilePrintPreview();
}

void CCorvaneDoc::OnUpdateFilePrint(CCmdUI* ui)
{
    ui->Enable(HasImage() && !GetObjects().empty());
}

void CCorvaneDoc::OnSaveAsPdf()
{
    if (m_pFormView) m_pFormView->OnSaveAsPdf();
}

void CCorvaneDoc::OnSavePrintImage()
{
    if (m_pFormView) m_pFormView->OnSavePrintImage();
}

void CCorvaneDoc::OnPrintPosition()
{
    EndTextEditing();
    if (!CurrentPrinter::Instance().HasPrinter()) {
        AfxMessageBox(IDS_NO_PRINTER);
        return;
    }
    // The dialog places the form over its background; without one there is nothing to place.
    if (!HasImage()) return;
    PrintCorrection& print = Settings().print;
    // Read once, so that the scales are turned back after the dialog by the same rule that showed
    // them.
    const bool background = Settings().printBackground;
    CPrintPosDlg dialog(*this, m_pFormView);
    dialog.m_nStretch = print.stretchFormat;
    dialog.m_strHPos = TrimmedNumber(-print.horMove);
    dialog.m_strVPos = TrimmedNumber(-print.verMove);
    // With the background printed the rate is shown as it is, otherwise as its reciprocal: a
    // stored 0.8 appears as 1.25.
    dialog.m_strVScale = TrimmedNumber(background ? print.heightRate : 1.0 / print.heightRate);
    dialog.m_strHScale = TrimmedNumber(background ? print.widthRate : 1.0 / print.widthRate);
    dialog.m_nUnit = print.unitMode;
    if (dialog.DoModal() != IDOK) return;

    print.stretchFormat = dialog.m_nStretch;
    print.unitMode = dialog.m_nUnit;
    print.horMove = -CLocaleAtof(dialog.m_strHPos);
    print.verMove = -CLocaleAtof(dialog.m_strVPos);
    // The fallback comes from the stored rate, not from the dialog's text, so a rejected entry
    // does not bring in the rounding of the shown number.
    const double shownHeight = background ? print.heightRate : 1.0 / print.heightRate;
    const double shownWidth = background ? print.widthRate : 1.0 / print.widthRate;
    const double height = AcceptedScale(dialog.m_strVScale, shownHeight);
    const double width = AcceptedScale(dialog.m_strHScale, shownWidth);
    // The way back: without the background, an entry of 2 is stored as 0.5.
    print.heightRate = background ? height : 1.0 / height;
    print.widthRate = background ? width : 1.0 / width;
    Settings().printCorrectionUnconfirmed = true;
    SetModifiedFlag();
}

void CCorvaneDoc::OnUpdatePrintPosition(CCmdUI* ui)
{
    ui->Enable(HasImage() && !GetObjects().empty());
}

void CCorvaneDoc::OnTogglePrintBackground()
{
    EndTextEditing();
    if (!m_pFormView) return;
    // The stored rates stay as they are; only the form in which OnPrintPosition shows them changes
    // with this switch.
    Settings().printBackground = !Settings().printBackground;
    SetModifiedFlag();
}

void CCorvaneDoc::OnUpdatePrintBackground(CCmdUI* ui)
{
    const bool enabled = HasImage() && !GetObjects().empty();
    ui->Enable(enabled);
    // The check mark goes out while the command is disabled, even if the setting itself is on.
    ui->SetCheck(enabled && Settings().printBackground);
}

void CCorvaneDoc::OnToggleFieldInfo()
{
    EndTextEditing();
    SetFieldInfoShown(!IsFieldInfoShown());
    if (m_pFormView) m_pFormView->Invalidate();
}

void CCorvaneDoc::OnUpdateFieldInfo(CCmdUI* ui)
{
    ui->Enable(HasImage());
    ui->SetCheck(IsFieldInfoShown());
}
