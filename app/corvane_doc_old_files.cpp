/*
 * Brings in the picture and the table data that an old layout names by path, asking the user for a
 * replacement when one cannot be loaded. LoadOldLayoutFiles gathers both in a local holder and
 * moves them to m_oldLayoutFiles only when the open may go on. It returns 0 to go on and 1 to
 * stop.
 */
#include "app/corvane_doc.h"

#include "app/dialog_folders.h"
#include "app/old_layout.h"
#include "foundation/image.h"
#include "image/background_file.h"
#include "image/image_open_dialog.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "table/table.h"
#include "view/corvane_view.h"
#include "view/missing_file_dialogs.h"

#include <QFileInfo>

namespace {

constexpr unsigned IDS_CANNOT_READ_TABLE_DATA = 61671;

const QString kTableFilter = QStringLiteral(
    "全ての表ﾃﾞｰﾀﾌｧｲﾙ(*.mtd;*.csv;*.xls)|*.mtd;*.csv;*.xls|ミルテアPRO3ﾃﾞｰﾀﾌｧｲﾙ(*.mtd)|*.mtd|ｶﾝﾏ区切り形式のﾌｧｲﾙ(*.csv)|*.csv|"
    "ｴｸｾﾙﾜｰｸﾌﾞｯｸﾌｧｲﾙ(*.xls)|*.xls||");

// A file the old document names: its folder and name joined, the Windows separators made ours.
QString NamedFile(const QString& folder, const QString& name)
{
    // Folder C:\forms and name a.bmp become C:/forms/a.bmp.
    return QString(folder + u'\\' + name).replace(u'\\', u'/');
}

// A replacement picture, asked for until one loads or the user gives up.
std::unique_ptr<CImage> AskForBackground(QWidget* parent)
{
    CMissingImageDlg missing(parent);
    if (missing.DoModal() != IDOK) return nullptr;
    for (;;) {
        const std::unique_ptr<CImageOpenDialog> dialog = MakeBackgroundOpenDialog(parent);
        if (dialog->DoModal() != IDOK) return nullptr;
        const QString path = dialog->GetPathName();
        // Remembered before the picture is read, so the next round and later dialogs know the
        // folder even if this file fails.
        FileDialogChoice& remembered = RememberedDialogFolders().image;
        remembered.folder = FolderOfChosenFile(path);
        remembered.filterIndex = dialog->m_ofn.filterIndex;
        if (remembered.filterIndex == 1) remembered.filterIndex = HasExtension(path, "jpg") ? 2 : 1;
        if (std::unique_ptr<CImage> image = ReadBackgroundFile(*dialog)) return image;
    }
}

// WithoutTable lets the open go on with no table, while Abort stops the open as a whole.
enum class TableChoice { Loaded, WithoutTable, Abort };

// A replacement table-data file, asked for until one loads or the user goes on without.
TableChoice AskForTable(std::unique_ptr<CTable>& table, QWidget* parent)
{
    // Only OK together with the abort answer stops the open; dismissing this dialog means going on
    // without a table.
    CMissingTableDataDlg missing(parent);
    if (missing.DoModal() != IDOK) return TableChoice::WithoutTable;
    if (missing.m_nAnswer == CMissingTableDataDlg::kAbort) return TableChoice::Abort;
    for (;;) {
        CFileDialog dialog(true, QStringLiteral("mtd"), QString(), OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                           kTableFilter, parent);
        FileDialogChoice& remembered = RememberedDialogFolders().data;
        dialog.m_ofn.initialDir = remembered.folder;
        dialog.m_ofn.title = QStringLiteral("表ﾃﾞｰﾀの読み込み");
        dialog.m_ofn.filterIndex = 1;
        if (dialog.DoModal() != IDOK) return TableChoice::WithoutTable;
        const QString path = dialog.GetPathName();
        remembered.folder = FolderOfChosenFile(path);
        remembered.filterIndex = TableDataFileType(path, dialog.m_ofn.filterIndex);
        // A new table for each try, so nothing of a failed read is carried into the next one. The
        // caller's table is touched only on success.
        auto loaded = std::make_unique<CTable>();
        if (loaded->LoadTableFile(path)) {
            table = std::move(loaded);
            return TableChoice::Loaded;
        }
        AfxMessageBox(IDS_CANNOT_READ_TABLE_DATA);
    }
}

} // namespace

int CCorvaneDoc::LoadOldLayoutFiles(const OldLayoutHeader& header)
{
    // Drops what an earlier open may have left, so that a stop below leaves nothing behind.
    m_oldLayoutFiles = OldLayoutFiles();
    QWidget* parent = m_pFormView;

    // The files are held apart until the open goes on, so that a refused open keeps nothing.
    OldLayoutFiles files;
    if (header.NamesImage()) {
        files.image = std::make_unique<CImage>();
        if (!files.image->LoadFile(NamedFile(header.imageFolder, header.imageFileName))) {
            // The picture cannot be done without: giving up on a replacement stops the open,
            // unlike the table below.
            files.image = AskForBackground(parent);
            if (!files.image) return 1;
        }
    }
    if (header.NamesTable()) {
        files.table = std::make_unique<CTable>();
        if (!files.table->LoadTableFile(NamedFile(header.tableFolder, header.tableFileName))) {
            // The failed table must go first, since AskForTable leaves the pointer alone unless a
            // replacement loads.
            files.table.reset();
            switch (AskForTable(files.table, parent)) {
            case TableChoice::Loaded: break;
            // Tells a table the user went on without from a layout that names none; in both cases
            // the pointer is null.
            case TableChoice::WithoutTable: files.tableRefused = true; break;
            case TableChoice::Abort: return 1;
            }
        }
    }
    m_oldLayoutFiles = std::move(files);
    return 0;
}
