/*
 * Runs the application's modal commands for version, text defaults and printer setup. Each handler
 * first ends any text edit in progress, then shows its dialog on the stack with the main frame as
 * parent. Changes to the defaults or the printer are taken over only when the dialog returns IDOK.
 */
#include "app/about_dialog.h"
#include "app/corvane_app.h"
#include "app/corvane_doc.h"
#include "dialogs/attr_default_dlg.h"
#include "dialogs/text_attribute_lists.h"
#include "foundation/current_printer.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "res/command_ids.h"
#include "view/font_toolbar.h"
#include "view/main_frame.h"

#include <QAbstractPrintDialog>
#include <QPrintDialog>
#include <QPrinter>

void CCorvaneApp::OnAppAbout()
{
    EndTextEditing();
    CAboutDlg dialog(QCoreApplication::applicationFilePath(), m_mainFrame.get());
    RunModalDialog(dialog);
}

void CCorvaneApp::OnAttrDefaults()
{
    EndTextEditing();
    if (!m_document) return;
    const AttrDefaults shown = ReadAttrDefaults();
    AttrDefaults values = shown;
    CAttrDefaultDlg dialog(values, m_document->Settings().fixedTexts, OfferedDateFormats(), m_mainFrame.get());
    // The pointer is set only while the dialog runs, because the dialog lives on this stack frame
    // and OpenAttrDefaultDlg hands the pointer to other code.
    m_pAttrDefaultDlg = &dialog;
    const int result = m_mainFrame ? m_mainFrame->RunBesideFontBar(dialog) : RunModalDialog(dialog);
    m_pAttrDefaultDlg = nullptr;
    if (result == IDOK) WriteAttrDefaults(values, shown);
}

CAttrDefaultDlg* OpenAttrDefaultDlg()
{
    // The cast gives null when there is no application or it is of another class, so callers need
    // only one null test.
    const auto* app = dynamic_cast<const CCorvaneApp*>(AfxGetApp());
    return app ? app->GetOpenAttrDefaultDlg() : nullptr;
}

void CCorvaneApp::OnFilePrintSetup()
{
    EndTextEditing();
    CurrentPrinter& current = CurrentPrinter::Instance();
    if (!current.HasPrinter()) {
        AfxMessageBox(IDS_NO_PRINTER);
        return;
    }
    // The dialog sets up the program's own printer; the system's default printer stays.
    QPrinter printer(QPrinter::HighResolution);
    // The dialog starts from the current settings, and cancelling discards this local printer.
    current.ConfigurePrinter(printer);
    QPrintDialog dialog(&printer, m_mainFrame.get());
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (RunModalDialog(dialog) != IDOK)
        return;
    current.TakeFrom(printer);
    if (m_document && m_document->HasImage())
        m_document->SetModifiedFlag();
}
