/*
 * Loads a page from the selection once, on its first initialisation, and writes it back on OK,
 * skipping both for an empty list.
 */
#include "dialogs/attribute_page.h"

namespace {
const DrawObjList kNoObjects;
}

bool CAttributePage::OnInitDialog()
{
    if (!m_bLoaded) {
        if (!List().empty()) LoadFromSelection(List());
        m_bLoaded = true;
    }
    return true;
}

void CAttributePage::OnOK()
{
    if (!List().empty()) ApplyToSelection(List());
    CPropertyPage::OnOK();
}

const DrawObjList& CAttributePage::List() const
{
    return m_pList ? *m_pList : kNoObjects;
}
