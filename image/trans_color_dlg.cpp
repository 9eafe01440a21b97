/*
 * Shows a picture in a scroll area at one of three zooms and takes the colour of the pixel that is
 * clicked. Clicks on the label reach PickAt through the event filter, which divides by m_dZoom to
 * get back to the unscaled picture. ShowZoom and ShowColor bring the widgets in line with m_dZoom
 * and m_color, so they have to follow a change of either.
 */
#include "image/trans_color_dlg.h"

#include "dialogs/color_sample.h"
#include "foundation/image.h"
#include "foundation/round.h"
#include "platform/dialog_buttons.h"
#include "platform/dib.h"
#include "platform/modal_seam.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

CTransColorDlg::CTransColorDlg(const CImage* image, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("透過色選択"));
    // Without a readable picture m_picture stays null: both zoom buttons are disabled and clicks
    // pick nothing, but the dialog still opens.
    if (image && image->GetDibHandle())
        if (const auto dib = PackedDib::FromBlock(*image->GetDibHandle())) m_picture = dib->ToImage();

    m_pPicture = new QLabel;
    m_pPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pPicture->installEventFilter(this);
    m_pScroll = new QScrollArea;
    m_pScroll->setWidget(m_pPicture);
    m_pScroll->setMinimumSize(320, 240);
    auto* zoom = new QGroupBox(QStringLiteral("拡大/縮小"));
    auto* zoomRow = new QHBoxLayout(zoom);
    m_pZoomIn = new QPushButton(QStringLiteral("拡大"));
    m_pZoomOut = new QPushButton(QStringLiteral("縮小"));
    zoomRow->addWidget(m_pZoomIn);
    zoomRow->addWidget(m_pZoomOut);
    auto* chosen = new QGroupBox(QStringLiteral("選択された色"));
    auto* chosenRow = new QHBoxLayout(chosen);
    m_pRgb = new QLabel;
    m_pSample = new CColorSample;
    m_pSample->setFixedSize(32, 20);
    chosenRow->addWidget(m_pRgb);
    chosenRow->addWidget(m_pSample);
    auto* side = new QVBoxLayout;
    side->addWidget(zoom);
    side->addWidget(chosen);
    side->addStretch();
    side->addWidget(MakeOkCancelButtons(*this));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pScroll, 1);
    layout->addLayout(side);

    connect(m_pZoomIn, &QPushButton::clicked, this, &CTransColorDlg::ZoomIn);
    connect(m_pZoomOut, &QPushButton::clicked, this, &CTransColorDlg::ZoomOut);
    ShowZoom();
}

int CTransColorDlg::DoModal()
{
    ShowColor();
    return RunModalDialog(*this);
}

void CTransColorDlg::showEvent(QShowEvent* event)
{
    // Covers a dialog shown without DoModal, after the caller has set m_color.
    ShowColor();
    QDialog::showEvent(event);
}

void CTransColorDlg::PickAt(QPoint shown)
{
    if (m_picture.isNull()) return;
    // At zoom 1.5 the shown column 4 gives 2.67, cut to pixel 2. Rounding up could name the
    // neighbour of the pixel that was clicked.
    const QPoint pixel(int(shown.x() / m_dZoom), int(shown.y() / m_dZoom));
    if (!m_picture.rect().contains(pixel)) return;
    m_color = FromQColor(m_picture.pixelColor(pixel));
    ShowColor();
}

void CTransColorDlg::ZoomIn()
{
    // The limits 1.25 and 1.75 lie between the steps, so no exact comparison of doubles is needed;
    // a further step at either end changes nothing.
    m_dZoom = m_dZoom < 1.25 ? 1.5 : 2.0;
    ShowZoom();
}

void CTransColorDlg::ZoomOut()
{
    m_dZoom = m_dZoom > 1.75 ? 1.5 : 1.0;
    ShowZoom();
}

void CTransColorDlg::ShowZoom()
{
    m_pZoomIn->setEnabled(!m_picture.isNull() && m_dZoom < 2.0);
    m_pZoomOut->setEnabled(!m_picture.isNull() && m_dZoom > 1.0);
    if (m_picture.isNull()) return;
    const QSize size(Round(m_picture.width() * m_dZoom), Round(m_picture.height() * m_dZoom));
    // Scaled from m_picture each time, so repeated zooming does not add up losses.
    m_pPicture->setPixmap(QPixmap::fromImage(m_picture.scaled(size)));
    // The scroll area does not resize its widget by default, so the label must be given its new
    // size here.
    m_pPicture->resize(size);
}

void CTransColorDlg::ShowColor()
{
    m_pSample->SetColor(m_color);
    m_pRgb->setText(QStringLiteral("R : %1  G : %2  B : %3").arg(GetRValue(m_color)).arg(GetGValue(m_color)).arg(GetBValue(m_color)));
}

bool CTransColorDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPicture && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) PickAt(mouse->position().toPoint());
        // Other buttons are swallowed too, but pick nothing.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
