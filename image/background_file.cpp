/*
 * Prepares the dialog that picks a background picture and turns the confirmed choice into an
 * image. The PDF resolution ties the two steps together: the dialog starts from the profile's
 * value, and only a page that rendered stores its resolution back. PDF pages arrive as a packed
 * bitmap, while other files are loaded by the image itself.
 */
#include "image/background_file.h"

#include "app/dialog_folders.h"
#include "foundation/image.h"
#include "image/image_messages.h"
#include "image/image_open_dialog.h"
#include "platform/message_box.h"
#include "platform/pdf_pages.h"
#include "platform/profile.h"
#include "platform/wait_cursor.h"

namespace {

const QString kEnviron = QStringLiteral("Environ");
const QString kPdfResolution = QStringLiteral("PdfResolution");
constexpr int kDefaultPdfDpi = 96;

const QString kOpenFilter = QStringLiteral(
    "全ての画像ﾌｧｲﾙ(*.bmp;*.jpg;*.pdf)|*.bmp;*.jpg;*.pdf|BITMAP ﾌｧｲﾙ (*.bmp)|*.bmp|JPEG ﾌｧｲﾙ(*.jpg)|*.jpg|PDF ﾌｧｲﾙ (*.pdf)|*.pdf||");

} // namespace

// Only the last three characters are compared, so a longer extension does not match: "a.jpeg" is
// tested as "peg".
bool HasExtension(const QString& path, const char* extension)
{
    return path.right(3).compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
}

std::unique_ptr<CImageOpenDialog> MakeBackgroundOpenDialog(QWidget* parent)
{
    auto dialog = std::make_unique<CImageOpenDialog>(true, QStringLiteral("bmp"), QString(),
                                                     OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, kOpenFilter, parent);
    dialog->m_ofn.initialDir = RememberedDialogFolders().image.folder;
    dialog->m_ofn.title = QStringLiteral("背景画像の読み込み");
    dialog->m_ofn.filterIndex = 1;
    dialog->m_nDpi = GetProfileInt(kEnviron, kPdfResolution, kDefaultPdfDpi);
    return dialog;
}

std::unique_ptr<CImage> ReadBackgroundFile(const CImageOpenDialog& dialog)
{
    const QString path = dialog.GetPathName();
    auto image = std::make_unique<CImage>();
    if (!HasExtension(path, "pdf")) {
        if (image->LoadFile(path)) return image;
    } else {
        // The lambda limits the wait cursor to the rendering, so it is gone before a message box
        // can appear.
        const PdfPageImage page = [&] {
            CWaitCursor wait;
            return RenderPdfPage(path, dialog.GetPassword(), dialog.m_nPage, dialog.m_nDpi);
        }();
        if (!page.dib.empty()) {
            image->SetDIB(&page.dib);
            WriteProfileInt(kEnviron, kPdfResolution, dialog.m_nDpi);
            return image;
        }
    }
    // Reached by a file that did not load and by a PDF page that rendered to nothing.
    AfxMessageBox(CannotReadFileMessage(path));
    return nullptr;
}
