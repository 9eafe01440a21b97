/*
 * Opens, saves and closes the document, asking about unsaved changes and holding a lock on the
 * open file. Menu commands first end any text editing, then check the modified flag, then go
 * through AskToSaveChanges, DoFileSave or DoSaveAs. The save routines return 0 for failure, 1 for
 * done and 2 for called off, and m_bSaveFailureReported keeps one failure from being reported
 * twice. m_pDocLock changes only after a read or write has succeeded, or when the document is
 * given up.
 */
#include "app/corvane_doc.h"

#include "app/corvane_app.h"
#include "app/dialog_folders.h"
#include "app/document_file_items.h"
#include "app/document_lock.h"
#include "app/old_layout_reading.h"
#include "foundation/image.h"
#include "image/img_type_dialog.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "platform/file_exception.h"
#include "platform/message_box.h"
#include "platform/user_exception.h"
#include "table/table_view.h"
#include "view/corvane_view.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <optional>
#include <utility>

namespace {

constexpr unsigned IDS_SAVE_CHANGES = 61451;
constexpr unsigned IDS_QUIT_PROGRAM = 61454;
constexpr unsigned IDS_CANNOT_SAVE_FILE = 61667;
constexpr unsigned IDS_CANNOT_READ_FILE = 61668;
constexpr unsigned IDS_OLD_VERSION_SAVE_AS = 62043;
constexpr unsigned IDS_MILTEA2_SAVE_AS = 62078;

const QString kOpenFilter = QString::fromUtf8(
    u8"全てのミルテアﾌｧｲﾙ(*.cv3;*.cv2;*.cw2;*.cvp;*.cvd)|*.cv3;*.cv2;*.cw2;*.cvp;*.cvd|"
    u8"ミルテアPRO3ﾌｧｲﾙ(*.cv3)|*.cv3|ミルテアPRO2ﾌｧｲﾙ(*.cv2)|*.cv2|\tミルテア2ﾌｧｲﾙ(*.cw2)|*.cw2|"
    u8"\tミルテアPROﾌｧｲﾙ(*.cvp)|*.cvp|ミルテアﾌｧｲﾙ(*.cvd)|*.cvd||");
const QString kSaveAsFilter = QString::fromUtf8(u8"ミルテアPRO3ﾌｧｲﾙ (*.cv3)|*.cv3||");
constexpr int kJpegFormat = 1;

// Compares the last three characters without the dot and in any letter case, so PLAN.CW2 matches.
bool IsMiltea2File(const QString& path)
{
    return path.right(3).compare(QLatin1String("cw2"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Must run before the modified flag is read, so that the flag is judged with the edit finished.
void CCorvaneDoc::EndTextEditing()
{
    if (m_pFormView && m_pFormView->IsEditingText())
        m_pFormView->EndTextEdit();
}

void CCorvaneDoc::ReleaseDocMutex()
{
    // Destroying the QLockFile unlocks it, which frees the file for other instances.
    m_pDocLock.reset();
}

// Shows the message once per save: OnSaveDocument clears the flag as it starts, and sets it itself
// when the failure was already reported.
void CCorvaneDoc::ReportSaveFailure()
{
    if (std::exchange(m_bSaveFailureReported, true))
        return;
    AfxMessageBox(IDS_CANNOT_SAVE_FILE, MB_OK | MB_ICONSTOP);
}

// True only when the caller may go on to replace or close the document. A called-off save dialog
// stops it without a message, because the user chose that.
bool CCorvaneDoc::SaveToGoOn()
{
    switch (DoFileSave()) {
    case 0:
        ReportSaveFailure();
        return false;
    case 2:
        return false;
    default:
        return true;
    }
}

bool CCorvaneDoc::AskToSaveChanges()
{
    switch (AfxMessageBox(IDS_SAVE_CHANGES, MB_YESNOCANCEL)) {
    case IDYES:
        return SaveToGoOn();
    case IDNO:
        SetModifiedFlag(false);
        return true;
    default:
        return false;
    }
}

// The lock goes together with the contents and the path, since an untitled document has no file to
// hold.
bool CCorvaneDoc::OnNewDocument()
{
    DeleteContents();
    ReleaseDocMutex();
    ClearPathName();
    SetTitle(QString::fromUtf8(u8"無題"));
    m_dFileVersion = DocumentVersion::Current;
    SetLoadedVersion(DocumentVersion::Current);
    SetModifiedFlag(false);
    if (m_pFormView)
        m_pFormView->OnInitialUpdate();
    return true;
}

// Runs the checks and questions that belong before an open: 0 lets it go on, 1 stops it. A path
// without a document extension, or one whose version cannot be read, also gives 0 and no message
// here.
int CCorvaneDoc::PrepareOpen(const QString& path)
{
    if (!HasDocumentExtension(path))
        return 0;
    const std::optional<double> version = ReadDocumentVersion(path);
    if (!version)
        return 0;
    // Only the whole reading tells the oldest layout from a file that is no document: such a file
    // gets its one message before anything is said of editions or looked for on disk.
    std::optional<OldLayoutHeader> oldLayout;
    if (*version < DocumentVersion::CurrentLayout) {
        oldLayout = ReadWholeOldLayout(*this, path, *version);
        if (!oldLayout) {
            AfxMessageBox(IDS_CANNOT_READ_FILE, MB_OK | MB_ICONSTOP);
            return 1;
        }
    }
    // This test goes by the extension and the next one by the version, so one file can bring both
    // messages.
    if (IsMiltea2File(path))
        AfxMessageBox(IDS_MILTEA2_SAVE_AS, MB_OK);
    if (*version < DocumentVersion::Current)
        AfxMessageBox(IDS_OLD_VERSION_SAVE_AS, MB_OK);
    return oldLayout ? LoadOldLayoutFiles(*oldLayout) : 0;
}

// Takes the lock first, reads next and updates the views last. A path that is already open returns
// true at once without being read again.
bool CCorvaneDoc::OnOpenDocument(const QString& path)
{
    if (IsSameDocumentPath(path, GetPathName()))
        return true;
    // Held in a local until the reading succeeds. If it fails, this lock is let go on return,
    // while m_pDocLock still guards the document that was open before.
    std::unique_ptr<QLockFile> lock = CCorvaneApp::LockDocumentFile(path);
    if (!lock) {
        // The external files loaded for this open go with it.
        m_oldLayoutFiles = OldLayoutFiles();
        return false;
    }
    try {
        CArchive ar = CArchive::ForLoadingFromFile(path);
        // Reading replaces the contents only when the whole file is valid.
        Serialize(ar);
    } catch (const CUserException&) {
        return false; // already reported
    } catch (const CArchiveException&) {
        AfxMessageBox(IDS_CANNOT_READ_FILE, MB_OK | MB_ICONSTOP);
        return false;
    } catch (const CFileException&) {
        AfxMessageBox(IDS_CANNOT_READ_FILE, MB_OK | MB_ICONSTOP);
        return false;
    }
    // The assignment also destroys the previous lock, so the file open until now becomes free only
    // once the new one has been read.
    m_pDocLock = std::move(lock);

    // Both text lists are loaded only while empty, so opening another file does not replace
    // entries already there.
    if (Settings().fixedTexts.isEmpty())
        CCorvaneApp::LoadFixWordHistory(Settings().fixedTexts);
    if (Settings().recentTexts.isEmpty())
        CCorvaneApp::LoadFixWordInit(Settings().recentTexts);
    SetTitle(QFileInfo(path).fileName());
    // The file keeps no cell sizes: the read table is at 100 % and its cells are fitted to their texts.
    if (m_pTableView) m_pTableView->SetZoomPercent(100);
    UpdateFrameMode();
    if (m_pTableView && GetTable()) m_pTableView->AutoFitCells();
    SetModifiedFlag(false);
    RecalcFormulas(false);
    if (m_pFormView)
        m_pFormView->OnInitialUpdate();
    return true;
}

// Writes the document and reports only through its result and m_bSaveFailureReported; showing the
// message is left to the caller through ReportSaveFailure.
bool CCorvaneDoc::OnSaveDocument(const QString& path)
{
    m_bSaveFailureReported = false;
    try {
        CArchive ar = CArchive::ForStoringToFile(path);
        Serialize(ar);
        // Closed inside the try, so that an error thrown while finishing the file also counts as a
        // failed save.
        ar.Close();
    } catch (const CUserException&) {
        m_bSaveFailureReported = true;
        return false;
    } catch (const CArchiveException&) {
        return false;
    } catch (const CFileException&) {
        return false;
    }
    // The file now has the current layout, so the next DoFileSave can write straight to it instead
    // of asking for a name. This and the modified flag change only after a complete write.
    SetLoadedVersion(DocumentVersion::Current);
    SetModifiedFlag(false);
    return true;
}

// An unmodified document counts as saved, and nothing is written.
int CCorvaneDoc::DoFileSave()
{
    if (!IsModified())
        return 1;
    const QString title = GetTitle();
    // For plan.cw2 this is cw2. Without a dot lastIndexOf gives -1, so the whole title is taken.
    const QString extension = title.mid(title.lastIndexOf(QLatin1Char('.')) + 1);
    // Written in place only if the document has a path, was loaded in the current version and is
    // not titled as a cw2 file; otherwise the user picks a new name.
    if (!GetPathName().isEmpty() && IsLoadedVersionCurrent() &&
        extension.compare(QLatin1String("cw2"), Qt::CaseInsensitive) != 0)
        return OnSaveDocument(GetPathName()) ? 1 : 0;
    return DoSaveAs();
}

// On 0 the failure has already been shown here. On 2, either the dialog was left or the target's
// lock was refused, and path, title and lock stay as they were.
int CCorvaneDoc::DoSaveAs()
{
    QString name = GetTitle();
    // An old extension is replaced in the suggested name: plan.cw2 loses its last three characters
    // and becomes plan.cv3.
    const QString lastFour = name.right(4);
    if (lastFour.startsWith(QLatin1Char('.')) && HasOldDocumentExtension(lastFour))
        name = name.left(name.size() - 3) + QStringLiteral("cv3");

    DialogFolders& folders = RememberedDialogFolders();
    // The background's own format comes first, so that a BMP is not re-encoded lossily unasked.
    const int initialFormat = GetImage() ? (GetImage()->GetFormat() == 0 ? 0 : kJpegFormat) : kJpegFormat;
    CImgTypeDialog dialog(false, QStringLiteral("cv3"), name, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kSaveAsFilter,
                          m_pFormView, initialFormat);
    dialog.m_ofn.initialDir = folders.table.folder;
    dialog.m_ofn.title = QString::fromUtf8(u8"名前を付けて保存");
    if (dialog.DoModal() != IDOK)
        return 2;
    const QString path = dialog.GetPathName();
    // Set before the save below, so that the picture already has the chosen format when the
    // document is written.
    if (CImage* image = GetImage())
        image->SetFormat(dialog.m_nFormat);
    folders.table.folder = FolderOfChosenFile(path);

    // The new path's lock comes before any byte is written, so that a document another instance
    // has open is never written over; refused, the document keeps its path and its lock.
    const bool otherFile = !IsSameDocumentPath(path, GetPathName());
    const bool newLock = otherFile && HasDocumentExtension(path);
    std::unique_ptr<QLockFile> lock = newLock ? CCorvaneApp::LockDocumentFile(path) : nullptr;
    if (newLock && !lock)
        return 2;  // already reported
    if (!OnSaveDocument(path)) {
        ReportSaveFailure();
        return 0;
    }
    // The old file is free for others now; a name no document lock is made for holds none.
    if (otherFile)
        m_pDocLock = std::move(lock);
    // Path and title follow only after the write, so a failed save leaves the document tied to its
    // old file.
    SetPathName(path);
    SetTitle(QFileInfo(path).fileName());
    return 1;
}

// An unmodified document gets a plain question about quitting; a modified one is asked about
// saving instead. Any answer that is neither yes nor no, or a save that fails or is called off,
// keeps the frame open.
bool CCorvaneDoc::CanCloseFrame(CFrameWnd&)
{
    EndTextEditing();
    if (!IsModified()) {
        if (AfxMessageBox(IDS_QUIT_PROGRAM, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        ReleaseDocMutex();
        return true;
    }
    switch (AfxMessageBox(IDS_SAVE_CHANGES, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        if (!SaveToGoOn())
            return false;
        // The lock stays with the document until the program has ended; the recent-file list
        // keeps the document's (possibly new) path.
        if (CWinApp* app = AfxGetApp(); app && !GetPathName().isEmpty())
            app->AddToRecentFileList(GetPathName());
        return true;
    case IDNO:
        ReleaseDocMutex();
        return true;
    default:
        return false;
    }
}

void CCorvaneDoc::OnFileNew()
{
    EndTextEditing();
    if (IsModified() && !AskToSaveChanges())
        return;
    // The application runs the command when there is one; the document resets itself directly only
    // without it.
    if (auto* app = static_cast<CCorvaneApp*>(AfxGetApp()))
        app->OnFileNew();
    else
        OnNewDocument();
    UpdateFrameMode();
}

void CCorvaneDoc::OnFileOpen()
{
    EndTextEditing();
    const bool wasModified = IsModified();
    if (wasModified && !AskToSaveChanges())
        return;
    const bool clearedByNo = wasModified && !IsModified();

    DialogFolders& folders = RememberedDialogFolders();
    CFileDialog dialog(true, QStringLiteral("cv3"), QString(), OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       kOpenFilter, m_pFormView);
    // The same remembered folder serves DoSaveAs, so opening and saving start from where the other
    // last was.
    dialog.m_ofn.initialDir = folders.table.folder;
    dialog.m_ofn.filterIndex = folders.table.filterIndex;
    dialog.m_ofn.title = QString::fromUtf8(u8"ミルテアPRO3ファイルを開く");
    if (dialog.DoModal() != IDOK) {
        if (clearedByNo)
            SetModifiedFlag(true);
        return;
    }
    const QString path = dialog.GetPathName();
    folders.table.folder = FolderOfChosenFile(path);
    bool opened = IsSameDocumentPath(path, GetPathName());
    if (!opened)
        if (CWinApp* app = AfxGetApp())
            opened = app->OpenDocumentFile(path) != nullptr;
    // Only an open that took the place of the edits ends them; after a failed one they stay flagged.
    if (opened)
        SetModifiedFlag(false);
    else if (clearedByNo)
        SetModifiedFlag(true);
}

// If the failure came from DoSaveAs it was already shown, and the flag keeps this second call
// silent; a direct save gets its message here.
void CCorvaneDoc::OnFileSave()
{
    EndTextEditing();
    if (DoFileSave() == 0)
        ReportSaveFailure();
}

void CCorvaneDoc::OnFileSaveAs()
{
    EndTextEditing();
    DoSaveAs();
}

void CCorvaneDoc::OnUpdateFileSave(CCmdUI* ui)
{
    ui->Enable(IsModified());
}

void CCorvaneDoc::OnUpdateFileSaveAs(CCmdUI* ui)
{
    ui->Enable(!IsEmpty());
}
