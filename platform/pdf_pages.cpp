#include "platform/pdf_pages.h"

#include "platform/dib.h"
#include "platform/dib_from_image.h"
#include "platform/round_half_away.h"

#include <poppler-qt6.h>

#include <QPainter>

#include <memory>

namespace {

struct OpenedPdf {
    PdfOpenResult result = PdfOpenResult::Unreadable;
    std::unique_ptr<Poppler::Document> document;
};

OpenedPdf OpenPdf(const QString& path, const QString& password)
{
    // Damaged and protected files are reported by the result, not on the console.
    static const bool quiet = [] {
        Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
        return true;
    }();
    (void)quiet;
    // The user types one password; it may be either of the two a file can have.
    const QByteArray typed = password.toUtf8();
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path, typed, typed);
    if (!document) return {};
    // unlock() tells whether the document is still locked.
    if (document->isLocked() && document->unlock(typed, typed)) return {PdfOpenResult::Locked, nullptr};
    return {PdfOpenResult::Opened, std::move(document)};
}

constexpr double kPointsPerInch = 72.0;


} // namespace

PdfPageCount CountPdfPages(const QString& path, const QString& password)
{
    OpenedPdf pdf = OpenPdf(path, password);
    if (pdf.result != PdfOpenResult::Opened) return {pdf.result, 0};
    return {PdfOpenResult::Opened, pdf.document->numPages()};
}

PdfPageImage RenderPdfPage(const QString& path, const QString& password, int page, int dpi)
{
    OpenedPdf pdf = OpenPdf(path, password);
    if (pdf.result != PdfOpenResult::Opened) return {pdf.result, {}};
    if (page < 1 || page > pdf.document->numPages() || dpi < 1) return {};
    const std::unique_ptr<Poppler::Page> pdfPage = pdf.document->page(page - 1);
    if (!pdfPage) return {};

    const QSizeF points = pdfPage->pageSizeF();
    const QSize size(RoundHalfAway(points.width() * dpi / kPointsPerInch), RoundHalfAway(points.height() * dpi / kPointsPerInch));
    if (size.isEmpty()) return {};
    pdf.document->setRenderHint(Poppler::Document::Antialiasing);
    pdf.document->setRenderHint(Poppler::Document::TextAntialiasing);
    const QImage rendered = pdfPage->renderToImage(dpi, dpi);
    if (rendered.isNull()) return {};

    // The renderer rounds the page's sides up; the picture keeps the size the resolution gives,
    // so that its printed size is the page's.
    QImage exact(size, QImage::Format_RGB32);
    if (exact.isNull()) return {};
    exact.fill(Qt::white);
    QPainter(&exact).drawImage(0, 0, rendered);
    GlobalBlock dib = PackedDibFromImage(exact, DibPixelsPerMetre(dpi), DibPixelsPerMetre(dpi));
    if (dib.empty()) return {};
    return {PdfOpenResult::Opened, std::move(dib)};
}
