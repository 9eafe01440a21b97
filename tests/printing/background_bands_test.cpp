#include "foundation/packed_dib.h"
#include "platform/cdc.h"
#include "platform/dib_from_image.h"
#include "tests/printing/print_form_fixture.h"
#include "view/form_print_job.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every row a colour of its own, and a column of each colour, so that a row or column out of
// place shows.
QImage Picture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(y * 7 % 256, y / 37 * 40 % 256, x * 5 % 256));
    }
    return picture;
}

// Draws a 300 dpi picture a little in from the corner of a page of `dpi`.
void DrawBackground(QPainter& painter, const BackgroundBands& background, int dpi)
{
    CDC dc(painter);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(dpi, dpi);
    dc.SetWindowExt(300, 300);
    dc.SetWindowOrg(-7, -11);
    DrawPrintedBackground(dc, background);
}

// An inch square of the page as a raster device gets it.
QImage Page(const BackgroundBands& background, int dpi)
{
    QImage page(dpi, dpi, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    DrawBackground(painter, background, dpi);
    return page;
}

TEST(BackgroundBands, BandsStartOnJpegBlocksAndReachOneBlockIntoTheNext)
{
    const GlobalBlock dib = PackedDibFromImage(Picture(40, 3508), 11811, 11811);
    const BackgroundBands background = CutIntoBands(DibOfBlock(dib)->Rows());
    ASSERT_EQ(background.bands.size(), 4u);
    for (std::size_t k = 0; k < background.bands.size(); ++k) {
        const BackgroundBand& band = background.bands[k];
        EXPECT_EQ(band.firstRow, static_cast<int>(k) * 880) << "band " << k;
        EXPECT_EQ(band.rows.height(), k + 1 < background.bands.size() ? 880 + 16 : 3508 - 3 * 880) << "band " << k;
        EXPECT_EQ(band.rows.constBits(), dib.data() + 40 + static_cast<std::size_t>(band.firstRow) * 120) << "band " << k << " over the rows themselves";
    }
    EXPECT_TRUE(CutIntoBands({}).bands.empty());
    EXPECT_EQ(CutIntoBands(DibOfBlock(PackedDibFromImage(Picture(3, 1), 0, 0))->Rows()).bands.size(), 1u);
}

TEST(BackgroundBands, ARasterPageGetsThePixelsOfTheWholePicture)
{
    for (const bool topDown : {false, true}) {
        const GlobalBlock dib = PackedDibFromImage(Picture(150, 203), 11811, 11811, topDown);
        const DibRows rows = DibOfBlock(dib)->Rows();
        const BackgroundBands banded = CutIntoBands(rows);
        ASSERT_GT(banded.bands.size(), 1u);
        const BackgroundBands whole{rows, {{rows.image, 0}}};
        // The preview shrinks the page, printers enlarge it by whole and broken factors.
        for (const int dpi : {96, 300, 600, 1200, 719}) {
            EXPECT_TRUE(Page(banded, dpi) == Page(whole, dpi)) << dpi << " dpi" << (topDown ? ", top-down" : ", bottom-up");
        }
    }
}

TEST(BackgroundBands, APdfShowsNoJoinBetweenThem)
{
    QImage black(240, 1000, QImage::Format_RGB32);
    black.fill(Qt::black);
    const GlobalBlock dib = PackedDibFromImage(black, 11811, 11811);
    const BackgroundBands background = CutIntoBands(DibOfBlock(dib)->Rows());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bands.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        DrawBackground(painter, background, 1200);
    }
    // Cairo, as viewers draw, shows a hairline where two images merely meet or overlap too
    // little. At these resolutions, from a twelfth of the picture's to half of it, the joins fall
    // across pixels in different places.
    for (const int dpi : {24, 47, 97, 150}) {
        const QString stem = dir.filePath(QStringLiteral("page%1").arg(dpi));
        ToolOutput(QStringLiteral("pdftocairo"), {"-r", QString::number(dpi), "-png", "-singlefile", pdf, stem});
        const QImage page(stem + QStringLiteral(".png"));
        ASSERT_FALSE(page.isNull()) << dpi << " dpi";
        // The picture's pixels but those at its edges, which are partly paper.
        int lightest = 0;
        for (int y = (11 * dpi + 299) / 300 + 1; y < (1011 * dpi) / 300 - 1; ++y) {
            for (int x = (7 * dpi + 299) / 300 + 1; x < (247 * dpi) / 300 - 1; ++x) lightest = std::max(lightest, qGray(page.pixel(x, y)));
        }
        EXPECT_LT(lightest, 16) << dpi << " dpi";
    }
}

} // namespace
