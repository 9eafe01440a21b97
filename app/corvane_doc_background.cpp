/*
 * Carries out the commands on the document's background picture: reading and saving it, turning it
 * by right angles, levelling a skewed one, retouching and resampling. The handlers work on the
 * CImage that GetImage() returns, and those that change it mark the document as modified and
 * redraw the form view if there is one. Skew correction keeps the unturned picture in
 * m_state.imageBackup and the total angle in m_state.skewAngle. The two belong together, so
 * loading, resetting and resampling drop both.
 */
#include "app/corvane_doc.h"

#include "app/dialog_folders.h"
#include "foundation/image.h"
#include "foundation/packed_dib.h"
#include "image/background_file.h"
#include "image/bg_retouch_dialog.h"
#include "image/image_dpi_dialog.h"
#include "image/image_open_dialog.h"
#include "image/resample_dib.h"
#include "image/skew_correct_dialog.h"
#include "objects/guide_line.h"
#include "platform/cmd_ui.h"
#include "platform/dib_from_image.h"
#include "platform/message_box.h"
#include "platform/status_bar.h"
#include "platform/wait_cursor.h"
#include "res/command_ids.h"
#include "res/string_table.h"
#include "table/table.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"


namespace {

constexpr unsigned IDS_CANNOT_SAVE_BACKGROUND = 61670;
constexpr unsigned IDS_RESOLUTION_FAILED = 62068;

// The entries follow the order of BackgroundFileType, so index 1 is BMP and index 2 is JPEG. PDF
// is a kind for opening only and has no entry.
const QString kSaveFilter = QStringLiteral("BITMAP ﾌｧｲﾙ (*.bmp)|*.bmp|JPEG ﾌｧｲﾙ(*.jpg)|*.jpg|");

// Kinds of background file, as the save dialog's filter index takes them.
enum BackgroundFileType { kTypeBmp = 1, kTypeJpeg = 2, kTypePdf = 3 };

} // namespace

// The angle is counted from the copy and means nothing without it, so both go at once.
void CCorvaneDoc::DiscardImageBackup()
{
    m_state.imageBackup.clear();
    m_state.skewAngle = 0;
    if (m_pFormView) {
        m_pFormView->setFocus();
        OnZoomFit();
    }
}

// The current picture is replaced only after the new file has been read, so cancelling or a failed
// read leaves it in place. The folder and file kind are remembered before the read and stay
// remembered even if it fails.
void CCorvaneDoc::OnLoadBackground()
{
    EndTextEditing();
    const std::unique_ptr<CImageOpenDialog> dialog = MakeBackgroundOpenDialog(m_pFormView);
    if (dialog->DoModal() != IDOK) return;

    const QString path = dialog->GetPathName();
    FileDialogChoice& remembered = RememberedDialogFolders().image;
    remembered.folder = FolderOfChosenFile(path);
    // Any other extension leaves the remembered index as it was. OnSaveBackground starts from the
    // same record.
    if (HasExtension(path, "bmp")) remembered.filterIndex = kTypeBmp;
    else if (HasExtension(path, "jpg")) remembered.filterIndex = kTypeJpeg;
    else if (HasExtension(path, "pdf")) remembered.filterIndex = kTypePdf;

    std::unique_ptr<CImage> image = ReadBackgroundFile(*dialog);
    if (!image) return;
    // A .jpg for which KeepJpegCopy fails is treated like the other kinds: marked as modified, in
    // BMP format.
    if (HasExtension(path, "jpg") && image->KeepJpegCopy(path)) {
        // An unchanged JPEG background is stored with the bytes of its file.
        image->SetModified(false);
        image->SetFormat(CImage::kFormatJpeg);
    } else {
        image->SetModified(true);
        image->SetFormat(CImage::kFormatBmp);
    }
    SetImage(std::move(image));
    if (m_pFormView) {
        GetImage()->RealizePalette(m_pFormView, true);
        m_pFormView->UpdateScrollSizes();
        m_pFormView->UpdateRulers();
        m_pFormView->Invalidate();
    }
    // The old copy shows the previous picture, and a later skew reset would bring that one back.
    DiscardImageBackup();
    SetModifiedFlag();
    if (m_pFormView) m_pFormView->ShowRulers(IsRulerShown());
    UpdateStatusPanes();
}

void CCorvaneDoc::OnSaveBackground()
{
    EndTextEditing();
    if (!HasImage()) return;
    FileDialogChoice& remembered = RememberedDialogFolders().image;
    CFileDialog dialog(false, QStringLiteral("bmp"), QString(), OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       kSaveFilter, m_pFormView);
    dialog.m_ofn.initialDir = remembered.folder;
    dialog.m_ofn.title = QStringLiteral("背景画像の保存");
    // The save filter has two entries, so a remembered PDF choice, index 3, falls back to BMP.
    dialog.m_ofn.filterIndex = remembered.filterIndex == kTypePdf ? kTypeBmp : remembered.filterIndex;
    if (dialog.DoModal() != IDOK) return;
    const QString path = dialog.GetPathName();
    remembered.folder = FolderOfChosenFile(path);
    remembered.filterIndex = dialog.m_ofn.filterIndex;
    if (!GetImage()->SaveFile(path)) AfxMessageBox(IDS_CANNOT_SAVE_BACKGROUND);
}

void CCorvaneDoc::OnRotateBackground(unsigned id)
{
    EndTextEditing();
    if (!HasImage()) return;
    // Any id other than the left and half turns gives 270 degrees.
    const int angle = id == ID_ROTATE_BACKGROUND_LEFT ? 90 : id == ID_ROTATE_BACKGROUND_HALF ? 180 : 270;
    CWaitCursor wait;
    // A failed turn leaves before the guides, the view or the modified flag are touched.
    if (!GetImage()->RotateRightAngle(angle)) return;
    if (m_pFormView && m_pFormView->m_bFitPage) m_pFormView->ZoomFitPage();
    SetModifiedFlag();
    if (m_pFormView) {
        m_pFormView->UpdateScrollSizes();
        m_pFormView->UpdateRulers();
    }
    // Guides beyond the turned picture's edges go; those inside keep their positions.
    const CSize size = GetImageSize();
    // A guide's position must be below the size along its axis. With a turned picture 800 wide and
    // 1000 high, a vertical guide at 800 goes and one at 799 stays, while a horizontal guide at
    // 900 stays. The guides are gathered first, so that the list is not changed while it is being
    // walked.
    std::vector<CGuideLine*> outside;
    for (const auto& guide : GetGuides()) {
        if (guide->GetPos() >= (guide->IsVertical() ? size.cx : size.cy)) outside.push_back(guide.get());
    }
    // Cleared before the removal, so that the selection does not keep a guide that is gone.
    if (m_pFormView) m_pFormView->m_guideSelection.clear();
    for (CGuideLine* guide : outside) RemoveGuide(guide);
    if (m_pFormView) m_pFormView->Invalidate();
    UpdateStatusPanes();
}

void CCorvaneDoc::OnSkewCorrect()
{
    EndTextEditing();
    if (!HasImage()) return;
    CSkewCorrectDlg dialog(*GetImage(), GetUnit(), m_pFormView);
    dialog.m_dAngle = 0.0;
    if (dialog.DoModal() != IDOK) return;
    // Every correction starts from the picture as it was before the first one.
    if (m_state.imageBackup.empty()) m_state.imageBackup = CopyGlobalHandle(GetImage()->GetDibHandle());
    if (dialog.m_dAngle == 0.0) return;

    CWaitCursor wait;
    // The dialog measures the picture as shown, so its angles add up. A first 2.0 gives a
    // skewAngle of -2.0 and a turn by 2.0; a further 0.5 gives -2.5 and a turn by 2.5, again from
    // the copy. Turning the shown picture once more would add the losses of each turn.
    const double skewAngle = m_state.skewAngle - dialog.m_dAngle;
    CImage turned;
    turned.SetDIB(&m_state.imageBackup);
    // The measured angle is that of a line tilted counter-clockwise, and the picture turns
    // clockwise by it, so that the line ends level.
    if (!turned.RotateAngle(static_cast<float>(-skewAngle))) return;
    // Stored only after the turn has succeeded, so a failure leaves both the angle and the picture
    // as they were.
    m_state.skewAngle = skewAngle;
    GetImage()->SetDIB(turned.GetDibHandle());
    GetImage()->SetModified(true);
    SetModifiedFlag();
    if (m_pFormView) m_pFormView->Invalidate();
}

void CCorvaneDoc::OnRetouchBackground()
{
    if (!HasImage()) return;
    CBgRetouchDlg dialog(*GetImage(), nullptr);
    if (dialog.DoModal() == IDOK) GetImage()->SetModified(true);
    SetModifiedFlag();
    if (m_pFormView) m_pFormView->Invalidate();
}

void CCorvaneDoc::OnResetSkew()
{
    EndTextEditing();
    if (!HasImage() || m_state.imageBackup.empty()) return;
    // The copy must be handed over before it is cleared.
    GetImage()->SetDIB(&m_state.imageBackup);
    m_state.imageBackup.clear();
    m_state.skewAngle = 0;
    if (m_pFormView) {
        GetImage()->RealizePalette(m_pFormView, true);
        m_pFormView->UpdateScrollSizes();
        m_pFormView->UpdateRulers();
        m_pFormView->Invalidate();
    }
    SetModifiedFlag();
}

void CCorvaneDoc::OnUpdateResetSkew(CCmdUI* ui)
{
    ui->Enable(HasImage() && GetImageBackup());
}

void CCorvaneDoc::OnImageResolution()
{
    EndTextEditing();
    if (!HasImage()) return;
    CImage& image = *GetImage();
    int dpiX = 0;
    int dpiY = 0;
    image.GetDPI(dpiX, dpiY);
    CImageDpiDlg dialog(m_pFormView);
    // One value serves both axes, preset from the horizontal one. A picture of 200 by 100 dpi set
    // to 300 is resampled to 300 by 300.
    dialog.m_nDpi = dpiX;
    if (dialog.DoModal() != IDOK) return;

    // Pictures of other depths are resampled from their 24-bit form, made in memory.
    GlobalBlock converted;
    // Points at the picture's own block or at the converted one, which is declared outside the
    // branch so that it still exists when the resampling reads it.
    const GlobalBlock* source = image.GetDibHandle();
    if (image.GetBitCount() != 24) {
        const std::optional<PackedDib> picture = DibOfBlock(*source);
        converted = picture ? PackedDibFromImage(picture->ToImage(), picture->Header().biXPelsPerMeter,
                                                 picture->Header().biYPelsPerMeter)
                            : GlobalBlock();
        source = &converted;
    }
    const GlobalBlock resampled = ResampleDIB24(source, dpiX, dpiY, dialog.m_nDpi, dialog.m_nDpi);
    if (resampled.empty()) {
        AfxMessageBox(IDS_RESOLUTION_FAILED);
        return;
    }
    image.SetDIB(&resampled);
    image.SetModified(true);
    // The copy still has the old resolution, so a skew reset from it would undo the resampling.
    m_state.imageBackup.clear();
    m_state.skewAngle = 0;
    if (m_pFormView) {
        m_pFormView->UpdateScrollSizes();
        m_pFormView->UpdateRulers();
        m_pFormView->Invalidate();
    }
    SetModifiedFlag();
    UpdateStatusPanes();
}

void CCorvaneDoc::UpdateStatusPanes()
{
    auto* frame = m_pFormView ? dynamic_cast<CMainFrame*>(&m_pFormView->GetParentFrame()) : nullptr;
    if (!frame) return;
    // Without a picture the panes show zeros rather than the values of an earlier one.
    int width = 0;
    int height = 0;
    int dpiX = 0;
    if (HasImage()) {
        int dpiY = 0;
        GetImage()->GetDPI(dpiX, dpiY);
        width = GetImage()->GetWidth();
        height = GetImage()->GetHeight();
    }
    CStatusBar& bar = frame->GetStatusBar();
    bar.SetPaneText(1, QStringLiteral("背景画像ｻｲｽﾞ = %1 x %2").arg(width).arg(height));
    bar.SetPaneText(2, QStringLiteral("解像度(dpi) = %1 ").arg(dpiX));
    const CTable* table = GetTable();
    bar.SetPaneText(3, QStringLiteral("ﾃﾞｰﾀ ｻｲｽﾞ = %1 x %2").arg(table ? table->GetRowCount() : 0).arg(table ? table->GetColCount() : 0));
}

void CCorvaneDoc::OnUpdateStatusPanes(CCmdUI*)
{
    UpdateStatusPanes();
}
