#include "app/corvane_app.h"

#include "app/corvane_doc.h"
#include "view/main_frame.h"
#include "view/print_setup.h"

void CCorvaneApp::OnFilePrintSetup()
{
    EndTextEditing();
    // The paper is part of what a document with a picture stores.
    if (RunPrintSetup(m_mainFrame.get()) && m_document && m_document->HasImage())
        m_document->SetModifiedFlag();
}
