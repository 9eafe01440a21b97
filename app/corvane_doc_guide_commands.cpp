/*
 * Runs the menu commands for guides, grid, snapping and the unit of measure. The on/off switches
 * share one handler pair driven by the kToggles table, while the dialogs work on values that are
 * written back only on OK. Guides are placed in image pixels, so entered positions are converted
 * with the image's resolution, and commands that need it stop when there is no image.
 */
#include "app/corvane_doc.h"

#include "foundation/image.h"
#include "foundation/units.h"
#include "objects/guide_line.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "res/command_ids.h"
#include "view/corvane_view.h"
#include "view/grid_settings_dialog.h"
#include "view/new_guide_dialog.h"
#include "view/unit_dialog.h"

#include <algorithm>
#include <iterator>

namespace {

// A switch of the guide and grid settings; none of them marks the document modified.
struct SettingToggle {
    unsigned id;
    // A pointer to member, so one handler can flip any of the flags in whichever document it runs
    // for.
    bool GuideGridSettings::*flag;
    bool endsEditing;
    // The view draws what the switch shows or hides.
    bool redraws;
};

// A new switch needs a row here as well as its command routing, since both handlers look their
// flag up by id.
constexpr SettingToggle kToggles[] = {
    {ID_VIEW_GUIDES, &GuideGridSettings::guidesShown, false, true},
    {ID_LOCK_GUIDES, &GuideGridSettings::guidesLocked, false, false},
    {ID_SNAP_TO_GUIDES, &GuideGridSettings::snapToGuides, false, false},
    {ID_VIEW_GRID, &GuideGridSettings::gridShown, true, true},
    {ID_SNAP_TO_GRID, &GuideGridSettings::snapToGrid, true, false},
};

// The id must be in kToggles; the search result is dereferenced without a check for the end.
const SettingToggle& ToggleFor(unsigned id)
{
    return *std::find_if(std::begin(kToggles), std::end(kToggles), [id](const SettingToggle& t) { return t.id == id; });
}

// The position of a new guide before the user changes it, in image pixels.
constexpr double kNewGuidePixels = 200;

} // namespace

void CCorvaneDoc::OnToggleGuideGridSetting(unsigned id)
{
    const SettingToggle& toggle = ToggleFor(id);
    if (toggle.endsEditing) EndTextEditing();
    bool& flag = Settings().guides.*toggle.flag;
    flag = !flag;
    if (toggle.redraws && m_pFormView) m_pFormView->Invalidate();
}

void CCorvaneDoc::OnUpdateGuideGridSetting(CCmdUI* ui)
{
    ui->Enable(HasImage());
    // The grid shows no check without an image to lie over.
    const bool checked = Settings().guides.*ToggleFor(ui->m_nID).flag;
    ui->SetCheck(checked && (ui->m_nID != ID_VIEW_GRID || HasImage()));
}

void CCorvaneDoc::OnEraseAllGuides()
{
    EndTextEditing();
    // The guide selection is emptied before the guides are destroyed, so it cannot outlast them.
    if (m_pFormView) m_pFormView->m_guideSelection.clear();
    m_state.guides.clear();
    if (m_pFormView) m_pFormView->Invalidate();
}

void CCorvaneDoc::OnUpdateEraseAllGuides(CCmdUI* ui)
{
    ui->Enable(!GetGuides().empty());
}

void CCorvaneDoc::OnNewGuide()
{
    if (!HasImage()) return;
    int dpiX = 0;
    int dpiY = 0;
    GetImage()->GetDPI(dpiX, dpiY);
    const int unit = GetUnit();
    // The dialog opens with a horizontal guide, whose position is measured down the page, hence
    // dpiY. At 100 dpi the 200 pixels come to 2 inches.
    CNewGuideDlg dialog(GuideOrientation::Horizontal, unit, PixelsToUnit(unit, dpiY, kNewGuidePixels), m_pFormView);
    if (dialog.DoModal() != IDOK) return;

    const bool vertical = dialog.m_nOrientation == GuideOrientation::Vertical;
    // A vertical guide is measured across the page, so it takes dpiX here and the image width as
    // its limit below. On an image 800 pixels wide 799.5 is accepted and 800 is not.
    const double position = UnitToPixels(unit, vertical ? dpiX : dpiY, dialog.m_dPosition);
    const CSize image = GetImageSize();
    // A guide off the page is not made, and the user is not told.
    if (0 <= position && position < (vertical ? image.cx : image.cy))
        AddGuide(position, vertical ? GuideOrientation::Vertical : GuideOrientation::Horizontal);
    // OK turns the guides on even when the position was off the page and no guide was added.
    SetGuideShown(true);
    SetModifiedFlag(true);
    if (m_pFormView) m_pFormView->Invalidate();
}

void CCorvaneDoc::OnSnapDirection(unsigned id)
{
    EndTextEditing();
    // The direction is the distance of the id from ID_SNAP_TOP_LEFT, which itself gives 0. The
    // snap command ids must therefore stay consecutive and in the order of the directions;
    // OnUpdateSnapDirection does the same sum.
    SetSnapDirection(static_cast<int>(id - ID_SNAP_TOP_LEFT));
}

void CCorvaneDoc::OnUpdateSnapDirection(CCmdUI* ui)
{
    ui->Enable(HasImage());
    ui->SetCheck(GetSnapDirection() == static_cast<int>(ui->m_nID - ID_SNAP_TOP_LEFT));
}

void CCorvaneDoc::OnGridSettings()
{
    EndTextEditing();
    if (!HasImage()) return;
    int dpiX = 0;
    int dpiY = 0;
    GetImage()->GetDPI(dpiX, dpiY);
    GuideGridSettings& grid = Settings().guides;
    CGridSettingsDialog dialog(grid.unit, grid.gridStepX, grid.gridStepY, grid.gridColor, dpiX, dpiY, m_pFormView);
    // The setting is a number, not a bool: only 1 ticks the box, and OK writes back 1 or 0.
    dialog.m_bBehindObjects = grid.gridBeforeObjects == 1;
    if (dialog.DoModal() != IDOK) return;
    grid.gridStepX = dialog.m_dStepX;
    grid.gridStepY = dialog.m_dStepY;
    grid.gridColor = dialog.m_color;
    grid.gridBeforeObjects = dialog.m_bBehindObjects ? 1 : 0;
    SetModifiedFlag(true);
    if (m_pFormView) m_pFormView->Invalidate();
}

void CCorvaneDoc::OnUnitSettings()
{
    EndTextEditing();
    CUnitDlg dialog(GetUnit(), m_pFormView);
    if (dialog.DoModal() != IDOK) return;
    // Only the unit for later entries changes: existing guides are not touched, nothing is redrawn
    // and the document is not marked modified.
    Settings().guides.unit = dialog.m_nUnit;
}

void CCorvaneDoc::OnUpdateNeedsImage(CCmdUI* ui)
{
    ui->Enable(HasImage());
}

// Goes by IsEmpty instead of the image, so it can also be enabled for a document without one.
void CCorvaneDoc::OnUpdateNeedsForm(CCmdUI* ui)
{
    ui->Enable(!IsEmpty());
}
