/*
 * Lets the user pick a colour by pressing a mouse button on a zoomed picture. An event filter on
 * the picture widget turns the press into an image pixel, stores its colour in m_color and shows
 * it at once.
 */
#include "image/trans_color_dialog.h"

#include "foundation/image.h"
#include "image/selected_color_group.h"
#include "image/picture_of_image.h"
#include "image/zoom_image_static.h"
#include "platform/modal_seam.h"

#include <QMouseEvent>
#include <QVBoxLayout>

CTransColorDlg::CTransColorDlg(const CImage& image, QWidget* parent)
    : QDialog(parent), m_picture(PictureOfImage(image)), m_view(new ZoomedImageView(&m_picture, this)), m_selectedColor(new SelectedColorGroup(this))
{
    setWindowTitle(QStringLiteral("透過色選択"));
    m_view->Picture().installEventFilter(this);
    auto* side = new QVBoxLayout;
    side->addWidget(m_selectedColor);
    PlaceBesideView(*this, *m_view, side);
}

int CTransColorDlg::DoModal()
{
    // The caller sets m_color after construction, so it can be shown only now.
    m_selectedColor->Show(m_color);
    return RunModalDialog(*this);
}

bool CTransColorDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_view->Picture() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The colour of the picture's own pixel under the pointer, not of its smoothed image on the screen.
        if (const std::optional<QPoint> pixel = m_view->Picture().ImagePixelAt(mouse->position().toPoint())) {
            const QRgb rgb = m_picture.pixel(*pixel);
            m_color = RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
            m_selectedColor->Show(m_color);
        }
        // The press ends here even when it hit no pixel; m_color then keeps its value.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
