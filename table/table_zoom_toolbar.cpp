/*
 * Keeps a combo box and the table pane's zoom in step. Text committed in the box passes through
 * ParseZoomText to the view, and the view's zoom comes back as text such as 150%. Neither
 * direction does anything without both a table and a view.
 */
#include "table/table_zoom_toolbar.h"

#include "app/corvane_doc.h"
#include "platform/message_box.h"
#include "platform/numeric_input.h"
#include "table/table_view.h"
#include "table/table_zoom.h"
#include "view/local_combo_box.h"
#include "view/main_frame.h"

namespace {

constexpr int kPresets[] = {300, 200, 150, 100, 75, 50, 25};
constexpr int kComboButtonIndex = 7;

QString ZoomText(int percent)
{
    return QStringLiteral("%1%").arg(percent);
}

} // namespace

CTableZoomToolBar::CTableZoomToolBar(CCorvaneDoc& document, CMainFrame& frame)
    : QToolBar(&frame), m_document(document), m_frame(frame), m_pZoomBox(new CLocalComboBox(frame, this))
{
    setObjectName(QStringLiteral("TableZoomToolBar"));
    for (int preset : kPresets) m_pZoomBox->addItem(ZoomText(preset));
    m_pZoomBox->setMinimumContentsLength(6);
    KeepInputMethodOff(*m_pZoomBox);
    connect(m_pZoomBox, &CLocalComboBox::TextCommitted, this, [this] { ApplyZoomText(); });
    SyncZoomText();
}

CTableZoomToolBar::~CTableZoomToolBar()
{
    // The box outlives this destructor's body, so a commit during the rest of the teardown would
    // otherwise call ApplyZoomText on an object already partly destroyed.
    m_pZoomBox->disconnect(this);
}

void CTableZoomToolBar::RepositionCombo()
{
    if (!PlaceBoxOnToolBar(*this, kComboButtonIndex, *m_pZoomBox)) addWidget(m_pZoomBox);
}

void CTableZoomToolBar::SyncZoomText()
{
    CTableView* view = m_document.GetTableView();
    if (!m_document.GetTable() || !view) return;
    const QString text = ZoomText(view->GetZoomPercent());
    if (m_pZoomBox->GetCurText() != text) m_pZoomBox->SelectString(text);
}

void CTableZoomToolBar::OnUpdateCmdUI()
{
    m_pZoomBox->setEnabled(m_document.GetTable() != nullptr);
    if (!m_pZoomBox->HasFocus()) SyncZoomText();
}

bool CTableZoomToolBar::ApplyZoomText()
{
    CTableView* view = m_document.GetTableView();
    if (!m_document.GetTable() || !view) return false;
    const std::optional<int> zoom = ParseZoomText(m_pZoomBox->GetCurText());
    if (!zoom) {
        AfxMessageBox(62059, MB_OK | MB_ICONINFORMATION);
        SyncZoomText();
        m_frame.m_bComboRejected = true;
        return false;
    }
    // Once focus has left the box, OnUpdateCmdUI, which leaves a focused box alone, can show the
    // view's zoom again.
    view->GetDataSheet().setFocus();
    view->SetZoom(*zoom);
    // Rewrites the box from the view, which also turns a typed 80 into 80%.
    SyncZoomText();
    return true;
}
