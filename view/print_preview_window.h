#pragma once

// The print preview: one page, or two side by side, as the printer will put them on paper, with
// the page number in the status line. A page is drawn when it comes into view and only the pages
// in view are kept, so the window costs the same for a job of ten pages as for one of 65,000.
// It ends with IDOK when the person asked to print.

#include <QDialog>
#include <QImage>

#include <memory>
#include <vector>

class QLabel;
class QPageLayout;
class QPainter;
class QPushButton;
class QScrollArea;
class QScrollBar;

// What a preview shows: the pages of one job and the paper they go on.
class PreviewPageSource {
public:
    virtual ~PreviewPageSource() = default;
    virtual int PageCount() const = 0;
    // The paper and the part of it the printer prints on.
    virtual QPageLayout PageLayout() const = 0;
    // Draws page 1..PageCount as printing does: the painter's origin is the corner of the
    // printable area, and its device reports the resolution to draw at.
    virtual void DrawPage(QPainter& painter, int page) = 0;
};

class CPrintPreviewWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMostZoom = 2;

    CPrintPreviewWindow(std::unique_ptr<PreviewPageSource> source, const QString& title, QWidget* parent);
    ~CPrintPreviewWindow() override;

    int PageCount() const { return m_pageCount; }
    // The first page in view, from 1.
    int CurrentPage() const { return m_page; }
    // 1 or 2.
    int PagesShown() const;
    // 0 shows whole pages; each step in doubles, then triples, their size.
    int ZoomLevel() const { return m_zoom; }
    QString StatusText() const;

    void SetPage(int page);
    void NextPage();
    void PreviousPage();
    // Two pages side by side, or one.
    void TogglePageCount();
    void ZoomIn();
    void ZoomOut();

    // The picture of a page in view, null for any other page.
    const QImage* PageImage(int page) const;
    // How many pages were drawn since the window opened.
    int RenderCount() const { return m_renders; }

    QPushButton* PrintButton() const { return m_print; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* PreviousButton() const { return m_previous; }
    QPushButton* PageCountButton() const { return m_pageCountButton; }
    QPushButton* ZoomInButton() const { return m_zoomIn; }
    QPushButton* ZoomOutButton() const { return m_zoomOut; }
    QPushButton* CloseButton() const { return m_close; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Canvas;
    struct RenderedPage {
        int page = 0;
        QImage image;
    };

    // Goes to the page that a page key asks for; false for any other key.
    bool StepForKey(int key);
    // Screen pixels per inch of paper at the current zoom.
    int Resolution() const;
    QSize PagePixels() const;
    // Draws the page if it is not drawn yet at this resolution.
    const QImage& Rendered(int page);
    // Lets go of every picture that is out of view or drawn at another size.
    void DropHiddenPages();
    void PaintPages(QPainter& painter, const QRect& area);
    void ClickedPage();
    void Relayout();
    void UpdateControls();

    std::unique_ptr<PreviewPageSource> m_source;
    const int m_pageCount;
    int m_page = 1;
    int m_zoom = 0;
    bool m_twoPages = false;
    int m_renders = 0;
    std::vector<RenderedPage> m_rendered;

    QPushButton* m_print;
    QPushButton* m_next;
    QPushButton* m_previous;
    QPushButton* m_pageCountButton;
    QPushButton* m_zoomIn;
    QPushButton* m_zoomOut;
    QPushButton* m_close;
    QScrollArea* m_scroll;
    Canvas* m_canvas;
    QScrollBar* m_pageBar;
    QLabel* m_status;
};
