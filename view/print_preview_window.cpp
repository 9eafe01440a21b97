/*
 * Shows the pages of a print job on screen, one or two at a time or enlarged, and ends accepted
 * when the user chooses to print. The page number, the zoom step and the two-page switch are the
 * shared state; buttons, keys, the page bar and clicks change them and then call Relayout.
 * Relayout discards images that no longer fit the view, sizes the canvas and updates the controls.
 * The canvas then paints through PaintPages, which has the page source draw a page only when no
 * image of it at the present size is kept.
 */
#include "view/print_preview_window.h"

#include "platform/dib.h"
#include "platform/page_description.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Screen pixels around and between the pages.
constexpr int kGap = 12;
// The whole page is never drawn smaller than this, nor a zoomed one larger.
constexpr int kLeastResolution = 8;
constexpr int kMostResolution = 200;

} // namespace

// The widget inside the scroll area; it keeps no page state and hands painting and left clicks to
// the window.
class CPrintPreviewWindow::Canvas : public QWidget {
public:
    explicit Canvas(CPrintPreviewWindow& owner) : m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().dark());
        // The whole canvas and not the exposed part, so the pages keep their place whichever strip
        // is repainted.
        m_owner.PaintPages(painter, rect());
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) m_owner.ClickedPage();
    }

private:
    CPrintPreviewWindow& m_owner;
};

// The source must not be null, as its pages are counted here; m_source has to be declared before
// m_pageCount for that to work. A source without pages counts as one page, which keeps the page
// range valid.
CPrintPreviewWindow::CPrintPreviewWindow(std::unique_ptr<PreviewPageSource> source, const QString& title,
                                         QWidget* parent)
    : QDialog(parent), m_source(std::move(source)), m_pageCount(std::max(1, m_source->PageCount())),
      m_print(new QPushButton(QString::fromUtf8(u8"印刷..."), this)),
      m_next(new QPushButton(QString::fromUtf8(u8"次ページ"), this)),
      m_previous(new QPushButton(QString::fromUtf8(u8"前ページ"), this)),
      m_pageCountButton(new QPushButton(this)),
      m_zoomIn(new QPushButton(QString::fromUtf8(u8"拡大"), this)),
      m_zoomOut(new QPushButton(QString::fromUtf8(u8"縮小"), this)),
      m_close(new QPushButton(QString::fromUtf8(u8"閉じる"), this)),
      m_scroll(new QScrollArea(this)), m_canvas(new Canvas(*this)), m_pageBar(new QScrollBar(Qt::Vertical, this)),
      m_status(new QLabel(this))
{
    setWindowTitle(title);
    setSizeGripEnabled(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_print, m_next, m_previous, m_pageCountButton, m_zoomIn, m_zoomOut, m_close}) {
        button->setAutoDefault(false);
        // The keyboard stays with the page area, where the event filter picks out the page keys.
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    m_scroll->setWidget(m_canvas);
    m_scroll->installEventFilter(this);
    // Relayout alone sets the canvas size.
    m_scroll->setWidgetResizable(false);
    m_scroll->setAlignment(Qt::AlignCenter);
    // Whole pages are paged through with the bar beside them, one step a page.
    m_pageBar->setRange(1, m_pageCount);
    m_pageBar->setPageStep(1);
    auto* pages = new QHBoxLayout;
    pages->addWidget(m_scroll, 1);
    pages->addWidget(m_pageBar);

    auto* statusBar = new QStatusBar(this);
    statusBar->addWidget(m_status, 1);
    statusBar->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 0);
    layout->addLayout(buttons);
    layout->addLayout(pages, 1);
    layout->addWidget(statusBar);

    connect(m_print, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_next, &QPushButton::clicked, this, &CPrintPreviewWindow::NextPage);
    connect(m_previous, &QPushButton::clicked, this, &CPrintPreviewWindow::PreviousPage);
    connect(m_pageCountButton, &QPushButton::clicked, this, &CPrintPreviewWindow::TogglePageCount);
    connect(m_zoomIn, &QPushButton::clicked, this, &CPrintPreviewWindow::ZoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &CPrintPreviewWindow::ZoomOut);
    // Connected after setRange, which moves the bar from 0 to 1; that change is not to reach
    // SetPage.
    connect(m_pageBar, &QScrollBar::valueChanged, this, &CPrintPreviewWindow::SetPage);

    // Maximised, and as large as the screen where no window manager maximises it.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
    // A hidden window gets its resize event only when shown, so the first layout is made here.
    Relayout();
}

CPrintPreviewWindow::~CPrintPreviewWindow() = default;

int CPrintPreviewWindow::PagesShown() const
{
    // Two pages need a following page: with five pages, page 4 is shown beside 5, and page 5
    // alone.
    return m_twoPages && m_zoom == 0 && m_page < m_pageCount ? 2 : 1;
}

QString CPrintPreviewWindow::StatusText() const
{
    return m_status->text();
}

void CPrintPreviewWindow::SetPage(int page)
{
    // Clamped here, so callers may ask for a page past either end. The page moves by one even with
    // two on view, from 1 and 2 to 2 and 3.
    page = std::clamp(page, 1, m_pageCount);
    if (page == m_page) return;
    m_page = page;
    Relayout();
}

void CPrintPreviewWindow::NextPage()
{
    SetPage(m_page + 1);
}

void CPrintPreviewWindow::PreviousPage()
{
    SetPage(m_page - 1);
}

void CPrintPreviewWindow::TogglePageCount()
{
    m_twoPages = !m_twoPages;
    Relayout();
}

void CPrintPreviewWindow::ZoomIn()
{
    m_zoom = std::min(m_zoom + 1, kMostZoom);
    Relayout();
}

void CPrintPreviewWindow::ZoomOut()
{
    m_zoom = std::max(m_zoom - 1, 0);
    Relayout();
}

void CPrintPreviewWindow::ClickedPage()
{
    // Each click enlarges one step, and a click at the largest step returns to the whole page.
    m_zoom = m_zoom == kMostZoom ? 0 : m_zoom + 1;
    Relayout();
}

// True for a page key even when the page cannot change, so that Page Down on the last page does
// not fall through to scrolling.
bool CPrintPreviewWindow::StepForKey(int key)
{
    switch (key) {
    case Qt::Key_PageDown: NextPage(); return true;
    case Qt::Key_PageUp: PreviousPage(); return true;
    case Qt::Key_Home: SetPage(1); return true;
    case Qt::Key_End: SetPage(m_pageCount); return true;
    default: return false;
    }
}

bool CPrintPreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The page area holds the keyboard, to scroll a zoomed page with the arrows; it would take
    // the page keys for scrolling too, and they go through the pages.
    if (watched == m_scroll && event->type() == QEvent::KeyPress && StepForKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QDialog::eventFilter(watched, event);
}

void CPrintPreviewWindow::keyPressEvent(QKeyEvent* event)
{
    // Handles the page keys that arrive outside the page area; the rest, such as Escape, keep
    // their dialog meaning.
    if (!StepForKey(event->key())) QDialog::keyPressEvent(event);
}

void CPrintPreviewWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Relayout();
}

int CPrintPreviewWindow::Resolution() const
{
    // The pixels per inch to draw at. With A4 and room for 1000 x 800 pixels, the height allows
    // 68.4, so the whole page gets 68, the first zoom step 136 and the second 200 instead of 204.
    const QSizeF paper = m_source->PageLayout().fullRect(QPageLayout::Inch).size();
    if (paper.isEmpty()) return kLeastResolution;
    // Asks for more than one page in all, not for a following page as PagesShown does, so the last
    // page standing alone keeps the scale of the pairs.
    const int across = m_twoPages && m_zoom == 0 && m_pageCount > 1 ? 2 : 1;
    // One gap more than pages across, and one above and below. The maximum viewport leaves scroll
    // bars out of account, so their coming and going does not alter the scale.
    const QSize room = m_scroll->maximumViewportSize() - QSize((across + 1) * kGap, 2 * kGap);
    const double fit = std::min(room.width() / (across * paper.width()), room.height() / paper.height());
    const int whole = std::max(kLeastResolution, static_cast<int>(std::floor(fit)));
    // Where the whole page already exceeds the limit, its own resolution becomes the limit, so
    // zooming in cannot shrink it: 240 stays 240.
    return std::min(whole * (m_zoom + 1), std::max(whole, kMostResolution));
}

QSize CPrintPreviewWindow::PagePixels() const
{
    const QSizeF paper = m_source->PageLayout().fullRect(QPageLayout::Inch).size() * Resolution();
    // At least one pixel each way, since an image without width or height could not be painted on.
    return {std::max(1, qRound(paper.width())), std::max(1, qRound(paper.height()))};
}

// Looks for a kept image by page and size, and draws one if there is none. The reference must not
// be held beyond the next change to m_rendered; PaintPages uses it at once.
const QImage& CPrintPreviewWindow::Rendered(int page)
{
    const QSize size = PagePixels();
    for (const RenderedPage& rendered : m_rendered)
        if (rendered.page == page && rendered.image.size() == size) return rendered.image;

    DropHiddenPages();
    const int resolution = Resolution();
    QImage image(size, QImage::Format_RGB32);
    // Gives the image the page's resolution, so that fonts sized in points come out in proportion
    // to the paper and not to the screen.
    image.setDotsPerMeterX(DibPixelsPerMetre(resolution));
    image.setDotsPerMeterY(DibPixelsPerMetre(resolution));
    image.fill(Qt::white);
    {
        // The printer draws nothing outside its printable area.
        const QRectF printable = m_source->PageLayout().paintRect(QPageLayout::Inch);
        QPainter painter(&image);
        // The page source's origin is the corner of the printable area, not that of the paper.
        painter.translate(printable.topLeft() * resolution);
        painter.setClipRect(QRectF(QPointF(0, 0), printable.size() * resolution));
        m_source->DrawPage(painter, page);
    }
    ++m_renders;
    m_rendered.push_back({page, std::move(image)});
    return m_rendered.back().image;
}

void CPrintPreviewWindow::DropHiddenPages()
{
    const QSize size = PagePixels();
    const int last = m_page + PagesShown() - 1;
    // Besides pages out of view, this drops those drawn at another size, so a zoom or a resize
    // leads to a new drawing.
    std::erase_if(m_rendered, [&](const RenderedPage& rendered) {
        return rendered.page < m_page || rendered.page > last || rendered.image.size() != size;
    });
}

// Only looks, without drawing: null until the page has been painted. The size is not compared, as
// Relayout has dropped images of other sizes.
const QImage* CPrintPreviewWindow::PageImage(int page) const
{
    for (const RenderedPage& rendered : m_rendered)
        if (rendered.page == page) return &rendered.image;
    return nullptr;
}

void CPrintPreviewWindow::PaintPages(QPainter& painter, const QRect& area)
{
    const QSize size = PagePixels();
    const int shown = PagesShown();
    const int width = shown * size.width() + (shown - 1) * kGap;
    // Centred, but no closer to the edge than the gap: a page 562 pixels wide in 1000 starts at
    // 219.
    QPoint corner(area.left() + std::max(kGap, (area.width() - width) / 2),
                  area.top() + std::max(kGap, (area.height() - size.height()) / 2));
    for (int page = m_page; page < m_page + shown; ++page) {
        painter.drawImage(corner, Rendered(page));
        corner.rx() += size.width() + kGap;
    }
}

void CPrintPreviewWindow::Relayout()
{
    DropHiddenPages();
    const QSize size = PagePixels();
    const int shown = PagesShown();
    const QSize content(shown * size.width() + (shown + 1) * kGap, size.height() + 2 * kGap);
    // At least as large as the viewport, so the dark ground fills it and small pages are centred;
    // a larger content brings the scroll bars.
    m_canvas->resize(content.expandedTo(m_scroll->maximumViewportSize()));
    m_canvas->update();
    UpdateControls();
}

void CPrintPreviewWindow::UpdateControls()
{
    const int last = m_page + PagesShown() - 1;
    m_next->setEnabled(last < m_pageCount);
    m_previous->setEnabled(m_page > 1);
    // The text names the view a click would switch to, not the present one.
    m_pageCountButton->setText(QString::fromUtf8(m_twoPages ? u8"1ページ" : u8"2ページ"));
    // A zoomed view shows one page whatever the switch says, so the button rests until the zoom is
    // back at 0.
    m_pageCountButton->setEnabled(m_zoom == 0 && m_pageCount > 1);
    m_zoomIn->setEnabled(m_zoom < kMostZoom);
    m_zoomOut->setEnabled(m_zoom > 0);
    m_pageBar->setVisible(m_zoom == 0);
    // The bar follows m_page here; its signal would call SetPage again from within the update.
    const QSignalBlocker quiet(m_pageBar);
    m_pageBar->setValue(m_page);
    m_status->setText(PageDescription(m_page, last));
}
