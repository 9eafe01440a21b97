/*
 * Draws pages into a PageRecorder and plays them back, comparing the result with direct drawing,
 * with the figures of the device and with the glyph runs put in. The order is the same throughout:
 * a QPainter draws on the recorder and ends, TakePage gives the page, and a PageReplayer paints it
 * on another painter, possibly on another thread. The pipeline tests print whole PDF jobs through
 * PaintPagesAside, then render the sheets again and look for squares whose row names the page.
 */
#include "platform/page_recording.h"

#include "platform/cdc.h"
#include "foundation/packed_dib.h"
#include "platform/page_pipeline.h"
#include "platform/pdf_pages.h"
#include "platform/scoped_font.h"
#include "tests/support/canvas.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;

// Pixels with an odd x + y are black, so a shift by one pixel swaps the colours.
QImage Checker()
{
    QImage image(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) image.setPixel(x, y, (x + y) % 2 != 0 ? qRgb(0, 0, 0) : qRgb(255, 200, 0));
    return image;
}

// Something of everything a page draws: text through the device context (glyph runs, a clipped
// line, a column, characters the face lacks), GDI figures, clips set and given back, turned
// mappings, opacity and images.
void DrawScene(QPainter& painter)
{
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    {
        CDC dc(painter);
        dc.SetBkMode(TRANSPARENT);
        {
            const ScopedFont font(dc, MakeLogFont(QStringLiteral("ＭＳ ゴシック"), 20));
            CRect box(4, 4, 90, 26);
            // Longer than its box: the last characters are cut at its edge.
            dc.DrawText(QStringLiteral("山田太郎さま ABC"), &box, DT_SINGLELINE);
            dc.SetTextColor(RGB(0, 128, 0));
            dc.TextOut(4, 30, QStringLiteral("한글 x"));
        }
        {
            LOGFONT column = MakeLogFont(QStringLiteral("@ＭＳ ゴシック"), 18);
            // Tenths of a degree, counter-clockwise: -900 runs the line down the page. The @ face
            // supplies glyphs turned for such columns.
            column.lfEscapement = -900;
            const ScopedFont font(dc, column);
            dc.TextOut(120, 4, QStringLiteral("縦書き、A"));
        }
        CPen dashed;
        dashed.CreatePen(PS_DASH, 1, RGB(200, 0, 0));
        CBrush hatch;
        hatch.CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 255));
        // The old pen and brush are put back below, before `dashed` and `hatch` are destroyed, so
        // that the context is not left with objects that are gone.
        CPen* oldPen = dc.SelectObject(&dashed);
        CBrush* oldBrush = dc.SelectObject(&hatch);
        dc.Ellipse(4, 56, 80, 100);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
    painter.save();
    painter.setClipRect(QRect(150, 10, 40, 40));
    // The two clips share x 160 to 189 and y 10 to 29, so only 30 x 20 pixels of the half-opaque
    // green may appear.
    painter.setClipRect(QRect(160, 0, 60, 30), Qt::IntersectClip);
    painter.setOpacity(0.5);
    painter.fillRect(QRect(140, 0, 90, 80), Qt::green);
    painter.restore();
    // Across where the clip was: nothing of it may stay behind.
    painter.drawLine(90, 60, 230, 60);
    painter.save();
    // Moved first, then scaled: the 4 x 4 image covers 12 x 8 pixels from (150, 70).
    painter.translate(150, 70);
    painter.scale(3, 2);
    painter.drawImage(QPointF(0, 0), Checker());
    painter.restore();
    // Two separate rectangles, so that the clip cannot be reduced to one. The triangle has to
    // break off between them.
    painter.setClipRegion(QRegion(0, 110, 50, 20) + QRegion(60, 115, 30, 30));
    painter.setBrush(Qt::magenta);
    const QPointF triangle[] = {{0, 100}, {100, 150}, {0, 150}};
    painter.drawPolygon(triangle, 3);
    // The zigzag lies outside both rectangles and would vanish if the clip were still in force.
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF zigzag[] = {{110, 150}, {130, 110}, {150, 150}, {170, 110}};
    painter.drawPolyline(zigzag, 4);
    const QPointF dots[] = {{200, 120}, {210, 130}, {220, 140}};
    painter.drawPoints(dots, 3);
}

QImage DrawnDirectly()
{
    QImage image = WhiteCanvas(kWidth, kHeight);
    QPainter painter(&image);
    DrawScene(painter);
    return image;
}

// Recorded on this thread, painted by `paint`.
QImage DrawnThroughARecording(const std::function<void(const std::function<void()>&)>& paint)
{
    QImage image = WhiteCanvas(kWidth, kHeight);
    PageRecorder recorder(image);
    {
        // The inner block ends the painter before the page is taken, so that the recording is
        // complete.
        QPainter painter(&recorder);
        DrawScene(painter);
    }
    const RecordedPagePtr page = recorder.TakePage();
    // `paint` must not return before the replay is done: the function refers to local variables
    // here, and the image is returned right after.
    paint([&] {
        // Made inside the function, so the replayer and the painter belong to the thread that
        // paints.
        PageReplayer replayer;
        QPainter painter(&image);
        replayer.Replay(*page, painter);
    });
    return image;
}

} // namespace

TEST(PageRecording, AReplayedPageHasThePixelsOfTheDrawingItself)
{
    const QImage direct = DrawnDirectly();
    // Two blank pictures would be equal too; this makes sure that the scene left enough ink to
    // compare.
    ASSERT_GT(InkCount(direct, 0, 0, kWidth, kHeight), 1000);
    struct Way {
        const char* name;
        std::function<void(const std::function<void()>&)> paint;
    };
    // The second way joins its thread at once, so both ways have finished painting when they
    // return.
    const Way ways[] = {
        {"on the drawing thread", [](const std::function<void()>& replay) { replay(); }},
        {"on a thread of its own", [](const std::function<void()>& replay) { std::thread(replay).join(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const QImage replayed = DrawnThroughARecording(way.paint);
        // Counted over the whole picture, so a failure gives one number and not a message for each
        // pixel.
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) differing += replayed.pixel(x, y) != direct.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST(PageRecording, ARecorderMeasuresAndPrintsAsItsDevice)
{
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("page.pdf")));
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Unequal margins, about 236 and 472 dots at 600 dpi, keep the two offsets apart, so that
    // swapped ones show up below.
    writer.setPageMargins(QMarginsF(10, 20, 10, 20), QPageLayout::Millimeter);
    // Made after the writer is set up, since the recorder is given the layout as it stands now.
    PageRecorder recorder(writer, writer.pageLayout());
    EXPECT_EQ(recorder.width(), writer.width());
    EXPECT_EQ(recorder.height(), writer.height());
    EXPECT_EQ(recorder.logicalDpiY(), 600);
    EXPECT_EQ(recorder.heightMM(), writer.heightMM());

    QPainter painter(&recorder);
    EXPECT_EQ(RecorderOf(painter), &recorder);
    // The painter draws on the recorder, but code that asks where the drawing ends up must be told
    // PDF.
    EXPECT_EQ(WritingEngineType(painter), QPaintEngine::Pdf);
    CDC recorded(painter);
    CDC onPaper(writer);
    EXPECT_TRUE(recorded.IsPrinting());
    for (const int caps : {PHYSICALWIDTH, PHYSICALHEIGHT, PHYSICALOFFSETX, PHYSICALOFFSETY, HORZRES, LOGPIXELSX})
        EXPECT_EQ(recorded.GetDeviceCaps(caps), onPaper.GetDeviceCaps(caps)) << caps;
}

namespace {

// Page k of a sheet job: a black square in row k at the left, then, in a part drawn after the
// first was handed over, one at the right.
void DrawNumberedPage(QPainter& painter, int page)
{
    // A tenth of the width: at 72 dpi A4 is about 595 dots wide and a square 59. Page 1 uses row
    // 1, so row 0 stays white.
    const int side = painter.device()->width() / 10;
    painter.fillRect(QRect(0, page * side, side, side), Qt::black);
    // The page is not over here; what follows must still land on the same sheet.
    HandOverDrawnPart(painter);
    painter.fillRect(QRect(painter.device()->width() - side, page * side, side, side), Qt::black);
}

struct SheetJob {
    // Declared before `path`, which is built from it. The folder lasts as long as the job, so the
    // file can be read after Print.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("sheets.pdf"));

    bool Print(int pages, const PageGate& goOn)
    {
        // Local to Print, so the writer is gone and the file finished before any sheet is read.
        QPdfWriter writer(path);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        return PaintPagesAside(writer, 1, pages, DrawNumberedPage, goOn);
    }
    // How many of the two squares of the row the sheet shows.
    int SquaresInRow(int page, int row) const
    {
        // Rendered at the resolution it was written with, so a dot of the page is a pixel here and
        // `side` comes out the same.
        const PdfPageImage rendered = RenderPdfPage(path, QString(), page, 72);
        const std::optional<PackedDib> dib = DibOfBlock(rendered.dib);
        // -1 equals neither 0 nor 2, so a sheet that cannot be rendered fails the checks.
        if (!dib) return -1;
        const QImage image = dib->ToImage();
        const int side = image.width() / 10;
        // Looks at one pixel in the middle of each square: for row 1 with a side of 59, that is y
        // = 59 + 29 = 88.
        const auto dark = [&](int x) { return qGray(image.pixel(x, row * side + side / 2)) < 128 ? 1 : 0; };
        return dark(side / 2) + dark(image.width() - side / 2);
    }
};

} // namespace

TEST(PagePipeline, EveryPageComesOutOnItsOwnSheetWithAllItsParts)
{
    SheetJob job;
    std::vector<int> asked;
    ASSERT_TRUE(job.Print(4, [&](int page) {
        asked.push_back(page);
        return true;
    }));
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(CountPdfPages(job.path, QString()).Count(), 4);
    for (int page = 1; page <= 4; ++page) {
        // Both squares in the page's own row and none elsewhere: this catches swapped sheets as
        // well as a second part that went to the next one.
        for (int row = 1; row <= 4; ++row) EXPECT_EQ(job.SquaresInRow(page, row), row == page ? 2 : 0) << page << " " << row;
    }
}

TEST(PagePipeline, AStoppedJobPaintsNothingFromThePageItStoppedAt)
{
    SheetJob job;
    // The answer for page 4 is no, so at most pages 1 to 3 can be on paper.
    EXPECT_FALSE(job.Print(6, [](int page) { return page < 4; }));
    // Pages drawn but not painted when the job stopped are dropped, whole: a page being painted
    // is finished. With none painted yet the file keeps the one empty sheet every PDF has.
    const int sheets = CountPdfPages(job.path, QString()).Count();
    ASSERT_GE(sheets, 1);
    EXPECT_LE(sheets, 3);
    // One sheet may be page 1 or the empty one; only a sheet without either square counts as
    // empty. A single square is half a page and fails below.
    const bool nothingPainted = sheets == 1 && job.SquaresInRow(1, 1) == 0;
    for (int page = 1; page <= sheets; ++page) {
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(job.SquaresInRow(page, row), row == page && !nothingPainted ? 2 : 0) << page << " " << row;
    }
}

TEST(PageRecording, APageGivesItsGlyphRunsInOrderWithTheirTransforms)
{
    QImage target(kWidth, kHeight, QImage::Format_RGB32);
    PageRecorder recorder(target);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(24);
    // Glyph numbers mean something only within their font, so they are looked up in the very raw
    // font that draws them.
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> first = raw.glyphIndexesForString(QStringLiteral("山田"));
    const QList<quint32> second = raw.glyphIndexesForString(QStringLiteral("ab"));
    const QPointF firstAt[] = {{4, 30}, {28, 30}};
    const QPointF secondAt[] = {{10, 60}, {22, 60}};
    {
        QPainter painter(&recorder);
        painter.scale(2, 2);
        DrawGlyphs(painter, font, raw, first.constData(), firstAt, 2);
        // A figure between the runs must neither count as one nor disturb their order.
        painter.drawRect(1, 1, 5, 5);
        // Applied inside the scaling, so 7 units move the second run by 14 device pixels.
        painter.translate(7, 0);
        DrawGlyphs(painter, font, raw, second.constData(), secondAt, 2);
    }
    const std::vector<PlacedGlyphRun> runs = GlyphRunsOf(*recorder.TakePage());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].transform, QTransform::fromScale(2, 2));
    EXPECT_EQ(runs[0].run.glyphIndexes(), first);
    // Positions stay as they were given: (4, 30) is not turned into (8, 60), because the scale is
    // kept in the transform.
    EXPECT_EQ(runs[0].run.positions(), QList<QPointF>(std::begin(firstAt), std::end(firstAt)));
    EXPECT_EQ(runs[1].transform, QTransform::fromScale(2, 2).translate(7, 0));
    EXPECT_EQ(runs[1].run.glyphIndexes(), second);
    EXPECT_EQ(runs[1].run.positions(), QList<QPointF>(std::begin(secondAt), std::end(secondAt)));
    EXPECT_EQ(runs[1].run.rawFont().pixelSize(), 24);
}
