/*
 * Runs a dialog of tabbed pages, each made when it is first activated. Tab clicks, the first
 * showing and callers all switch through SetActivePage: the page being left may refuse, the next
 * is made if needed, and the tab bar is brought in line. m_bSwitching marks the tab changes the
 * sheet makes itself, so that OnTabChanged ignores them. Pages and sheet point at each other until
 * the first page destroyed cuts the links.
 */
#include "platform/property_sheet.h"

#include "platform/modal_seam.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CPropertyPage::CPropertyPage(QString caption) : m_caption(std::move(caption)) {}

CPropertyPage::~CPropertyPage()
{
    // The first page to go clears this pointer in all its siblings, so their destructors skip the
    // call.
    if (m_pSheet) m_pSheet->ForgetPages();
}

void CPropertyPage::SetModified(bool modified)
{
    m_bModified = modified;
    if (m_pSheet) m_pSheet->PageModified();
}

void CPropertyPage::Create()
{
    if (m_bCreated) return;
    // Set before OnInitDialog(), so a call that comes back here from there does not build the
    // controls twice.
    m_bCreated = true;
    OnInitDialog();
}

CPropertySheet::CPropertySheet(const QString& caption, QWidget* parent, int startPage)
    : QDialog(parent), m_pTabs(new QTabWidget(this)), m_nStartPage(startPage)
{
    setWindowTitle(caption);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    m_pApply = m_pButtons->button(QDialogButtonBox::Apply);
    m_pApply->setText(QStringLiteral("適用(&A)"));
    m_pApply->setEnabled(false);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pApply, &QPushButton::clicked, this, [this] { OnApply(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(m_pButtons);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CPropertySheet::OnTabChanged);
}

QPushButton* CPropertySheet::AddHelpButton(const QString& text)
{
    // Its own role, so a click reaches only the sheet's handler and never closes the sheet.
    QPushButton* help = m_pButtons->addButton(QDialogButtonBox::Help);
    help->setText(text);
    return help;
}

void CPropertySheet::ForgetPages()
{
    // Disconnected first, since removing a page's tab can emit currentChanged, which would lead
    // the sheet to activate pages that are being destroyed.
    m_pTabs->disconnect(this);
    for (CPropertyPage* page : m_pages) page->m_pSheet = nullptr;
    m_pages.clear();
    m_nActive = -1;
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    page->m_pSheet = this;
    m_pages.push_back(page);
    // QTabWidget makes the first tab added current and emits currentChanged; without the flag that
    // would activate page 0 before the start page is chosen.
    m_bSwitching = true;
    m_pTabs->addTab(page, page->Caption());
    m_bSwitching = false;
}

int CPropertySheet::GetActiveIndex() const
{
    return m_nActive;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return m_nActive < 0 ? nullptr : GetPage(m_nActive);
}

bool CPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount()) return false;
    if (index == m_nActive) return true;
    // Asked before anything changes, so a refusal leaves the active page and the tab as they were.
    if (CPropertyPage* active = GetActivePage(); active && !active->OnKillActive()) return false;
    CPropertyPage* page = GetPage(index);
    page->Create();
    // Set ahead of OnSetActive(), so that GetActivePage() already names the new page there.
    m_nActive = index;
    page->OnSetActive();
    m_bSwitching = true;
    m_pTabs->setCurrentIndex(index);
    m_bSwitching = false;
    return true;
}

void CPropertySheet::OnTabChanged(int index)
{
    if (m_bSwitching || index == m_nActive) return;
    const int previous = m_nActive;
    if (!SetActivePage(index)) {
        // The tab bar has already moved to the clicked tab. When page 1 refuses to give way to
        // page 3, this puts the bar back on 1 without asking page 1 again.
        m_bSwitching = true;
        m_pTabs->setCurrentIndex(previous);
        m_bSwitching = false;
    }
}

void CPropertySheet::showEvent(QShowEvent* event)
{
    // A start page of 5 among three pages becomes 2. The inner max keeps the upper bound from
    // falling to -1 on an empty sheet, where std::clamp would be undefined; SetActivePage(0) then
    // just returns false.
    if (m_nActive < 0) SetActivePage(std::clamp(m_nStartPage, 0, std::max(GetPageCount() - 1, 0)));
    QDialog::showEvent(event);
}

int CPropertySheet::DoModal()
{
    // The start page is made before the modal run, as Windows creates it with the sheet, so a
    // responder meets the sheet as the user would.
    if (m_nActive < 0 && GetPageCount() > 0) SetActivePage(std::clamp(m_nStartPage, 0, GetPageCount() - 1));
    return RunModalDialog(*this);
}

bool CPropertySheet::ApplyNow()
{
    // A refusal returns before any page's OnOK has run, so no page is written.
    if (CPropertyPage* active = GetActivePage(); active && !active->OnKillActive()) return false;
    for (CPropertyPage* page : m_pages)
        if (page->IsCreated()) page->OnOK();
    PageModified();
    return true;
}

void CPropertySheet::PageModified()
{
    bool any = false;
    for (const CPropertyPage* page : m_pages) any = any || page->IsModified();
    m_pApply->setEnabled(any);
}

void CPropertySheet::accept()
{
    if (ApplyNow()) QDialog::accept();
}
