#pragma once

// The print preview of a sheet: one page as paper shows it, either the whole page in the window
// (zoom state 2) or at its printed size with scroll bars (zoom state 1). A click on the page
// switches between the two and reports the change.

#include "platform/sheet_print.h"

#include <QScrollArea>

#include <functional>
#include <memory>

class CSpreadPreview7 : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kZoomedIn = 1;
    static constexpr int kWholePage = 2;

    explicit CSpreadPreview7(QWidget* parent = nullptr);
    ~CSpreadPreview7() override;

    // The sheet shown, laid out on a paper of `paper` twips whose printable area starts at
    // `origin` and measures `printable` twips. The sheet must outlive the preview's use of it.
    void SetSheet(const CSheetModel& sheet, const SheetPrintSettings& settings, QSizeF paper, QPointF origin,
                  QSizeF printable);
    int PageCount() const;
    int GetPage() const { return m_nPage; }
    void SetPage(int page);
    int GetZoomState() const { return m_nZoom; }
    void SetZoomState(int state);
    // The user switched the zoom with a click.
    void SetZoomListener(std::function<void()> listener) { m_zoomListener = std::move(listener); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Page;
    friend class Page;
    void UpdatePageSize();
    void PaintPage(QPainter& painter, const QRect& target) const;
    void ToggleZoom();

    Page* m_pPage;
    std::unique_ptr<SheetPrintLayout> m_layout;
    QSizeF m_paper;
    QPointF m_origin;
    int m_nPage = 1;
    int m_nZoom = kWholePage;
    std::function<void()> m_zoomListener;
};
