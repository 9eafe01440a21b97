/*
 * Checks the counting and rendering of PDF pages on files written for each test: a plain one with
 * two pages of different size and a copy encrypted by qpdf. Both functions take the password along
 * with the path and report whether the file opened, is locked or cannot be read. A picture block
 * comes with an opened page and stays empty for a page that cannot be rendered.
 */
#include "foundation/packed_dib.h"
#include "platform/pdf_pages.h"
#include "tests/image/pdf_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class PdfPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(WriteFile(plain, PdfWithPages(kA4AndA5Landscape)));
        ASSERT_TRUE(EncryptPdf(plain, locked, QStringLiteral("u"), QStringLiteral("o")));
    }

    QTemporaryDir folder;
    QString plain = folder.filePath(QStringLiteral("form.PDF"));
    QString locked = folder.filePath(QStringLiteral("locked.pdf"));
};

TEST_F(PdfPages, PagesRenderAtExactlyTheChosenResolution)
{
    EXPECT_EQ(CountPdfPages(plain, QString()).Count(), 2);
    struct Case {
        int page;
        int width;
        int height;
    };
    // The page's size in points × 300 / 72, rounded: 2480.3 × 3507.9 and 2480.3 × 1748.0.
    for (const Case c : {Case{1, 2480, 3508}, Case{2, 2480, 1748}}) {
        const PdfPageImage page = RenderPdfPage(plain, QString(), c.page, 300);
        ASSERT_EQ(page.result, PdfOpenResult::Opened);
        const std::optional<PackedDib> dib = DibOfBlock(page.dib);
        ASSERT_TRUE(dib);
        EXPECT_EQ(dib->Width(), c.width);
        EXPECT_EQ(dib->Height(), c.height);
        EXPECT_EQ(dib->Header().biBitCount, 24);
        // 300 dots per inch divided by 0.0254 metres per inch is 11811 per metre.
        EXPECT_EQ(dib->Header().biXPelsPerMeter, 11811);
        EXPECT_EQ(dib->Header().biYPelsPerMeter, 11811);
        // The square of one inch in the lower left corner, white above it.
        const QImage picture = dib->ToImage();
        // One inch is 300 pixels and rows count from the top, so height - 150 lies in the middle
        // of the square and height - 450 is 150 pixels above its upper edge.
        EXPECT_EQ(picture.pixel(150, c.height - 150), qRgb(0, 0, 0));
        EXPECT_EQ(picture.pixel(150, c.height - 450), qRgb(255, 255, 255));
    }
}

TEST_F(PdfPages, ProtectedFilesOpenOnlyWithTheirPassword)
{
    EXPECT_EQ(CountPdfPages(locked, QString()).result, PdfOpenResult::Locked);
    // -1 also stands for a missing file, so result is what tells a locked file from an unreadable
    // one.
    EXPECT_EQ(CountPdfPages(locked, QString()).Count(), -1);
    EXPECT_EQ(CountPdfPages(locked, QStringLiteral("x")).result, PdfOpenResult::Locked);
    EXPECT_EQ(CountPdfPages(locked, QStringLiteral("u")).Count(), 2);
    EXPECT_EQ(CountPdfPages(locked, QStringLiteral("o")).Count(), 2);
    EXPECT_EQ(RenderPdfPage(locked, QStringLiteral("x"), 1, 50).result, PdfOpenResult::Locked);
    EXPECT_FALSE(RenderPdfPage(locked, QStringLiteral("u"), 1, 50).dib.empty());

    // Long passwords are passed whole, not emptied.
    const QString password(70, u'p');
    const QString longLocked = folder.filePath(QStringLiteral("long.pdf"));
    ASSERT_TRUE(EncryptPdf(plain, longLocked, password, QStringLiteral("o")));
    EXPECT_EQ(CountPdfPages(longLocked, password).Count(), 2);
    // Without this check, a file encrypted under an empty password would pass unnoticed.
    EXPECT_EQ(CountPdfPages(longLocked, QString()).result, PdfOpenResult::Locked);
}

TEST_F(PdfPages, BadFilesAndPagesGiveNoPicture)
{
    const QString broken = folder.filePath(QStringLiteral("broken.pdf"));
    ASSERT_TRUE(WriteFile(broken, "%PDF-1.4\nnot a document"));
    EXPECT_EQ(CountPdfPages(broken, QString()).result, PdfOpenResult::Unreadable);
    EXPECT_EQ(CountPdfPages(folder.filePath(QStringLiteral("missing.pdf")), QString()).Count(), -1);
    // Pages count from 1, so these are the numbers just outside a file of two.
    for (int page : {0, 3}) {
        const PdfPageImage image = RenderPdfPage(plain, QString(), page, 96);
        EXPECT_EQ(image.result, PdfOpenResult::Unreadable);
        EXPECT_TRUE(image.dib.empty());
    }
}

} // namespace
