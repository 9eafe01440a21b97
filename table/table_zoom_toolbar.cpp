#include "table/table_zoom_toolbar.h"

#include "app/corvane_doc.h"
#include "platform/message_box.h"
#include "table/table_view.h"
#include "table/table_zoom.h"
#include "view/local_combo_box.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int kPresets[] = {300, 200, 150, 100, 75, 50, 25};
constexpr int kComboButtonIndex = 7;

QString ZoomText(int percent)
{
    return QStringLiteral("%1%").arg(percent);
}

} // namespace

CTableZoomToolBar::CTableZoomToolBar(CCorvaneDoc& document, QWidget* parent)
    : QToolBar(parent), m_document(document), m_pZoomBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("TableZoomToolBar"));
    m_pZoomBox->setEditable(true);
    m_pZoomBox->setInsertPolicy(QComboBox::NoInsert);
    for (int preset : kPresets) m_pZoomBox->addItem(ZoomText(preset));
    m_pZoomBox->setMinimumContentsLength(6);
    connect(m_pZoomBox, &QComboBox::activated, this, [this] { ApplyZoomText(); });
    connect(m_pZoomBox->lineEdit(), &QLineEdit::editingFinished, this, [this] { ApplyZoomText(); });
    SyncZoomText();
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
    if (m_pZoomBox->currentText() == text) return;
    const int index = m_pZoomBox->findText(text, Qt::MatchExactly);
    if (index >= 0) m_pZoomBox->setCurrentIndex(index);
    else m_pZoomBox->setEditText(text);
}

void CTableZoomToolBar::OnUpdateCmdUI()
{
    m_pZoomBox->setEnabled(m_document.GetTable() != nullptr);
    if (!m_pZoomBox->hasFocus() && !m_pZoomBox->lineEdit()->hasFocus()) SyncZoomText();
}

bool CTableZoomToolBar::ApplyZoomText()
{
    CTableView* view = m_document.GetTableView();
    if (!m_document.GetTable() || !view) return false;
    const std::optional<int> zoom = ParseZoomText(m_pZoomBox->currentText());
    if (!zoom) {
        AfxMessageBox(62059, MB_OK | MB_ICONINFORMATION);
        SyncZoomText();
        return false;
    }
    view->GetDataSheet().setFocus();
    view->SetZoom(*zoom);
    SyncZoomText();
    return true;
}
