#include "objects/draw_img.h"

#include "app/corvane_doc.h"
#include "app/dialog_folders.h"
#include "dialogs/image_obj_file_dialog.h"
#include "image/image_messages.h"
#include "objects/new_object.h"
#include "platform/message_box.h"

namespace {

const QString kImageFileFilter =
    QStringLiteral("全ての画像ﾌｧｲﾙ (*.bmp;*.jpg)|*.bmp;*.jpg|BMP Files (*.bmp)|*.bmp|JPEG Files (*.jpg)|*.jpg||");

} // namespace

void CBDrawImg::OnEditProperties()
{
    CImageObjFileDialog dialog(true, 0, QString(), QString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_EXPLORER,
                               kImageFileFilter, nullptr);
    FileDialogChoice& remembered = RememberedDialogFolders().imageObject;
    dialog.m_ofn.initialDir = remembered.folder;
    dialog.m_ofn.filterIndex = remembered.filterIndex;
    dialog.m_ofn.title = QStringLiteral("画像");
    dialog.SetPreviewPicture(m_image);
    dialog.m_nMaskShape = m_nMaskShape;
    dialog.m_nStarPoints = m_nStarPoints;
    dialog.m_bTransparent = m_bTransparent;
    dialog.m_bKeepAspect = m_bKeepImageAspect;
    dialog.m_crTransparent = m_crTransparent;

    const bool isNew = m_nMaskShape == ImageMask::NoPicture;
    if (dialog.DoModal() != IDOK) {
        if (isNew) DiscardNewObject(*this);
        return;
    }
    const QString path = dialog.GetPathName();
    remembered.folder = path.left(path.lastIndexOf(u'/') + 1);
    remembered.filterIndex = dialog.m_ofn.filterIndex;

    // A file that cannot be read leaves the picture as it was, and a new object goes, as when the
    // choice is cancelled, rather than staying without anything to draw. The picture keeps the
    // format of its file, so that a BMP picture is stored without loss and its transparent colour
    // stays exact.
    if (!m_image.LoadFile(path)) {
        AfxMessageBox(CannotReadFileMessage(path));
        if (isNew) DiscardNewObject(*this);
        return;
    }
    if (isNew && m_pDocument) RecordNewObject(*this);
    m_nMaskShape = dialog.m_nMaskShape;
    m_nStarPoints = dialog.m_nStarPoints;
    m_bTransparent = dialog.m_bTransparent;
    m_bKeepImageAspect = dialog.m_bKeepAspect;
    m_crTransparent = dialog.m_crTransparent;
    Invalidate();
    if (m_pDocument) m_pDocument->SetModifiedFlag();
}
