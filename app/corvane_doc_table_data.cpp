#include "app/corvane_doc.h"

#include "app/dialog_folders.h"
#include "objects/draw_obj.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "res/command_ids.h"
#include "table/table.h"
#include "table/table_dialogs.h"
#include "table/table_view.h"
#include "view/corvane_view.h"

namespace {

const QString kLoadFilter = QStringLiteral(
    "全ての表ﾃﾞｰﾀﾌｧｲﾙ(*.mtd;*.csv;*.xls)|*.mtd;*.csv;*.xls|ミルテアPRO3ﾃﾞｰﾀﾌｧｲﾙ(*.mtd)|*.mtd|"
    "ｶﾝﾏ区切り形式のﾌｧｲﾙ(*.csv)|*.csv|ｴｸｾﾙﾜｰｸﾌﾞｯｸﾌｧｲﾙ(*.xls)|*.xls||");
const QString kSaveFilter = QStringLiteral(
    "ミルテアPRO3ﾃﾞｰﾀﾌｧｲﾙ(*.mtd)|*.mtd|ｶﾝﾏ区切り形式のﾌｧｲﾙ(*.csv)|*.csv|ｴｸｾﾙﾜｰｸﾌﾞｯｸﾌｧｲﾙ(*.xls)|*.xls||");

// The table-data dialogs share their folder and the kind of the last file (which opens the next
// save dialog on that kind's filter) with the search for an old document's table data. They
// start in the user's "Data" folder, not wherever the program was started from.
FileDialogChoice& RememberedTableData()
{
    return RememberedDialogFolders().data;
}

} // namespace

bool CCorvaneDoc::HasBookObject() const
{
    return GetBookObject() != nullptr;
}

CDrawObj* CCorvaneDoc::GetBookObject() const
{
    for (const auto& object : m_state.objects) {
        if (object->m_nKind == DrawObjKind::Book) return object.get();
    }
    return nullptr;
}

void CCorvaneDoc::UnlinkColumnsBeyondTable()
{
    const int columns = GetTable() ? GetTable()->GetColCount() : 0;
    for (const auto& object : m_state.objects) {
        if (!GetTable() || object->m_nLinkColumn > columns) object->m_nLinkColumn = 0;
    }
}

void CCorvaneDoc::RemoveBookObject()
{
    CDrawObj* book = GetBookObject();
    if (!book) return;
    PurgeObjectFromUndo(book);
    if (m_pFormView) m_pFormView->RemoveFromSelection(book);
    RemoveObject(book);
}

void CCorvaneDoc::AfterTableReplaced()
{
    UnlinkColumnsBeyondTable();
    if (m_pFormView) m_pFormView->Invalidate();
    if (m_pTableView) {
        m_pTableView->SetZoomPercent(100);
        m_pTableView->ShowTable();
    }
    SetModifiedFlag();
}

void CCorvaneDoc::OnNewTableData()
{
    EndTextEditing();
    CNewTableDataDlg dialog(m_pFormView);
    if (RunModalDialog(dialog) != IDOK) return;
    if (HasBookObject()) {
        if (AfxMessageBox(62071, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
        RemoveBookObject();
    }
    auto table = std::make_unique<CTable>();
    table->SetDocument(this);
    table->NewTable(dialog.m_nRows, dialog.m_nColumns);
    SetTable(std::move(table));
    AfterTableReplaced();
    UpdateFrameMode();
}

void CCorvaneDoc::OnLoadTableData()
{
    if (HasBookObject() && AfxMessageBox(62073, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
    EndTextEditing();
    CFileDialog dialog(true, QStringLiteral("mtd"), {}, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, kLoadFilter,
                       m_pFormView);
    dialog.m_ofn.initialDir = RememberedTableData().folder;
    dialog.m_ofn.filterIndex = 1;
    dialog.m_ofn.title = QStringLiteral("表ﾃﾞｰﾀの読み込み");
    if (dialog.DoModal() != IDOK) return;
    LoadTableData(dialog.GetPathName(), dialog.m_ofn.filterIndex);
}

bool CCorvaneDoc::LoadTableData(const QString& path, int filterIndex)
{
    RememberedTableData().folder = FolderOfChosenFile(path);
    RememberedTableData().filterIndex = TableDataFileType(path, filterIndex);
    // The file is read into a table of its own; the old one stays until the read has succeeded.
    auto table = std::make_unique<CTable>();
    table->SetDocument(this);
    if (!table->LoadTableFile(path, -1)) {
        if (!table->WasLoadCancelled()) AfxMessageBox(61671);
        return false;
    }
    SetTable(std::move(table));
    AfterTableReplaced();
    if (m_pTableView) m_pTableView->AutoFitCells();
    UpdateFrameMode();
    return true;
}

void CCorvaneDoc::OnSaveTableData()
{
    if (!GetTable()) return;
    EndTextEditing();
    // The file is written whole in place of the old one, so the dialog asks only before
    // replacing a file, not for one that already exists.
    CFileDialog dialog(false, QStringLiteral("mtd"), {}, OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       kSaveFilter, m_pFormView);
    dialog.m_ofn.initialDir = RememberedTableData().folder;
    // A load through the "all files" filter of four leaves an index the three save filters lack.
    dialog.m_ofn.filterIndex = std::clamp(RememberedTableData().filterIndex, 1, 3);
    dialog.m_ofn.title = QStringLiteral("表ﾃﾞｰﾀの保存");
    if (dialog.DoModal() != IDOK) return;
    RememberedTableData().folder = FolderOfChosenFile(dialog.GetPathName());
    RememberedTableData().filterIndex = dialog.m_ofn.filterIndex;
    if (!GetTable()->SaveTableFile(dialog.GetPathName())) AfxMessageBox(61669);
}

void CCorvaneDoc::OnInitTableData()
{
    EndTextEditing();
    if (!GetTable()) return;
    if (HasBookObject()) {
        if (AfxMessageBox(62071, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
        RemoveBookObject();
    } else if (AfxMessageBox(62020, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        UpdateFrameMode();
        return;
    }
    SetTable(nullptr);
    UnlinkColumnsBeyondTable();
    if (m_pFormView) m_pFormView->Invalidate();
    if (m_pTableView) m_pTableView->ShowTable();
    SetModifiedFlag();
    UpdateFrameMode();
}

void CCorvaneDoc::OnUpdateNeedsTable(CCmdUI* ui)
{
    ui->Enable(GetTable() != nullptr);
}

void CCorvaneDoc::OnPrintBookAsDisplayed()
{
    EndTextEditing();
    SetTableObjectPrintedAsShown(!IsTableObjectPrintedAsShown());
    SetModifiedFlag();
}

void CCorvaneDoc::OnUpdatePrintBookAsDisplayed(CCmdUI* ui)
{
    ui->Enable(!IsEmpty() && HasBookObject());
    ui->SetCheck(IsTableObjectPrintedAsShown());
}

int CCorvaneDoc::GetTableFileType()
{
    return RememberedTableData().filterIndex;
}
