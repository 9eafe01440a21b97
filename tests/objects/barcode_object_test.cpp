#include "app/corvane_doc.h"
#include "objects/draw_barcode.h"
#include "platform/cdc.h"
#include "tests/support/barcode_reader.h"
#include "tests/support/canvas.h"
#include "tests/support/object_record.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// The common part of the record, item by item, as a document of version 3.0 holds it.
const char* const kPosition = "05000000" "06000000" "cd000000" "6a000000";  // 5, 6, 205, 106
const char* const kAlignLinkColor = "01000000" "01000000" "00000000" "00000000";
const char* const kFlagPairsSizeLines = "00000000" "00000000" "01000000" "e7030000" "00000000";
const char* const kCalculation = "00000000" "00000000" "00" "00" "00000000" "04000000" "00000000";
const char* const kFont = "11000000" "00000000" "00000000" "00000000" "90010000"  // height 17, weight 400
                          "00" "00" "00" "80" "00" "00" "00" "32"
                          "826c827220826f83538356836283" "4e"  // "ＭＳ Ｐゴシック" in code page 932
                          "0000000000000000000000000000000000";
const char* const kWideText = "00000000";
const char* const kAnsiText = "00";
const char* const kKeepAspect = "00000000";
// The barcode's own items: bottom comment shown, top comment not shown, readable line shown,
// NW-7, bottom share 25, frame 2, bar share 60, quiet zone 15, module width 3, start B, stop C,
// top share 10, data "40-5", bottom comment "下", top comment empty.
const char* const kBarcode = "01000000" "00000000" "01000000" "03000000" "19000000" "02000000" "3c000000"
                             "0f000000" "03000000" "01000000" "02000000" "0a000000"
                             "04" "34302d35" "02" "89ba" "00";

// The whole record as a document of version 3.0 holds it; version 2.0 documents hold the text
// in code page 932 and no aspect flag.
QByteArray CurrentRecord()
{
    return HexItems({kPosition, kAlignLinkColor, kFlagPairsSizeLines, kCalculation, kFont, kWideText, kKeepAspect, kBarcode});
}
QByteArray Version2Record()
{
    return HexItems({kPosition, kAlignLinkColor, kFlagPairsSizeLines, kCalculation, kFont, kAnsiText, kBarcode});
}

using BarcodeRecord = ObjectRecordTest;

TEST_F(BarcodeRecord, LoadsEveryItemAndStoresTheSameBytes)
{
    CDrawBarcode barcode;
    Load(CurrentRecord(), 3.0, barcode);
    EXPECT_EQ(barcode.m_nKind, 4);
    EXPECT_EQ(barcode.m_rcPosition, CRect(5, 6, 205, 106));
    EXPECT_EQ(barcode.m_logFont.lfHeight, 17);
    EXPECT_TRUE(barcode.m_bBottomCommentShown);
    EXPECT_FALSE(barcode.m_bTopCommentShown);
    EXPECT_TRUE(barcode.m_bShowText);
    EXPECT_EQ(barcode.m_nSymbology, BarcodeSymbology::Nw7);
    EXPECT_EQ(barcode.m_nBottomShare, 25);
    EXPECT_EQ(barcode.m_nFrameWidth, 2);
    EXPECT_EQ(barcode.m_nBarShare, 60);
    EXPECT_EQ(barcode.m_nQuietZone, 15);
    EXPECT_EQ(barcode.m_nModuleWidth, 3);
    EXPECT_EQ(barcode.m_nStartChar, 1);
    EXPECT_EQ(barcode.m_nStopChar, 2);
    EXPECT_EQ(barcode.m_nTopShare, 10);
    EXPECT_EQ(barcode.m_strData, QStringLiteral("40-5"));
    EXPECT_EQ(barcode.m_strBottomComment, QStringLiteral("下"));
    EXPECT_EQ(barcode.m_strTopComment, QString());
    EXPECT_EQ(barcode.GetBarBitmap(), nullptr);
    EXPECT_EQ(Store(barcode).toHex(), CurrentRecord().toHex());
}

TEST_F(BarcodeRecord, OlderDocumentsChangeOnlyTheCommonPart)
{
    // The barcode's own items are the same in every version.
    CDrawBarcode barcode;
    Load(Version2Record(), 2.0, barcode);
    EXPECT_EQ(barcode.m_strData, QStringLiteral("40-5"));
    EXPECT_EQ(barcode.m_nTopShare, 10);
    EXPECT_EQ(Store(barcode).toHex(), CurrentRecord().toHex());
}

TEST_F(BarcodeRecord, ARecordCutShortIsAnArchiveError)
{
    EXPECT_EQ(LoadFailureAt<CDrawBarcode>(CurrentRecord().chopped(3), 3.0), CArchiveException::endOfFile);
}

TEST(BarcodeData, LibraryStringsAndReadableLinesFollowTheSymbology)
{
    struct Case {
        int symbology;
        const char* data;
        int start;
        int stop;
        const char* library;
        const char* readable;
    };
    const Case cases[] = {
        {BarcodeSymbology::Code39, "123", 0, 0, "C39-*123*", "*123*"},
        {BarcodeSymbology::Jan13, "4901234567894", 0, 0, "JAN-4901234567894", "4901234567894"},
        {BarcodeSymbology::Jan8, "4901234", 0, 0, "JAS-4901234", "4901234"},
        {BarcodeSymbology::Nw7, "123", 0, 3, "NW7-A123D", "A123D"},
        {BarcodeSymbology::Itf, "1234", 0, 0, "ITF-1234", "1234"},
        {5, "123", 0, 0, "", ""},
        {-1, "123", 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        CDrawBarcode barcode;
        barcode.m_nStartChar = c.start;
        barcode.m_nStopChar = c.stop;
        EXPECT_EQ(barcode.BuildBarcodeData(c.symbology, c.data), QString(c.library));
        EXPECT_EQ(barcode.BuildDisplayText(c.symbology, c.data), QString(c.readable));
    }
}

TEST(BarcodeData, ValidDataIsNotEmptyAndAcceptedByTheLibrary)
{
    CDrawBarcode barcode;
    barcode.m_nModuleWidth = 2;
    EXPECT_TRUE(barcode.IsDataValid(BarcodeSymbology::Jan13, "4901234567894"));
    EXPECT_TRUE(barcode.IsDataValid(BarcodeSymbology::Code39, "AB-1"));
    EXPECT_FALSE(barcode.IsDataValid(BarcodeSymbology::Jan13, ""));
    EXPECT_FALSE(barcode.IsDataValid(BarcodeSymbology::Code39, ""));
    EXPECT_FALSE(barcode.IsDataValid(BarcodeSymbology::Jan13, "4901234567895"));
    EXPECT_FALSE(barcode.IsDataValid(BarcodeSymbology::Itf, "123"));
    EXPECT_FALSE(barcode.IsDataValid(7, "123"));
    // NW-7 takes the object's own start and stop characters; other types leave them at -1.
    barcode.m_nStartChar = -1;
    EXPECT_FALSE(barcode.IsDataValid(BarcodeSymbology::Nw7, "123"));
    barcode.m_nStartChar = 1;
    EXPECT_TRUE(barcode.IsDataValid(BarcodeSymbology::Nw7, "123"));
    barcode.m_nModuleWidth = 0;
    EXPECT_FALSE(barcode.IsDataValid(BarcodeSymbology::Nw7, "123"));
}

// A barcode object over (0, 0, width, height) with readable line and comments off, drawn onto a
// white canvas with room to the right and below.
class BarcodeDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        barcode.m_nSymbology = BarcodeSymbology::Jan13;
        barcode.m_strData = "4901234567894";
        barcode.m_logFont = MakeLogFont("ＭＳ Ｐゴシック", 17);
        barcode.m_bShowText = false;
    }
    // The bars' bitmap drawn one to one: 95 modules of 2 pixels and quiet zones of 20.
    static constexpr int kBarsWidth = 95 * 2 + 2 * 20;

    QImage Draw(int width, int height, bool printing = false)
    {
        barcode.m_rcPosition = CRect(0, 0, width, height);
        QImage image = WhiteCanvas(width + 10, height + 10);
        CDC dc(image);
        barcode.Draw(dc, printing);
        return image;
    }
    // The rows in which the column x is black, as [first, last + 1).
    static std::pair<int, int> BlackRows(const QImage& image, int x)
    {
        int first = -1;
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (PixelAt(image, x, y) == RGB(0, 0, 0)) {
                if (first < 0)
                    first = y;
                last = y;
            }
        }
        return {first, last + 1};
    }

    CDrawBarcode barcode;
};

TEST_F(BarcodeDrawing, TheBandsShareTheHeightAndTheBarsLeaveRoomForTheReadableLine)
{
    // Height 100, shares 20 / 20 / 50: top band 22, bottom band 22, bar band 56; the bars are
    // 56 - 17 = 39 high. The first guard bar is the first module after the quiet zone.
    const QImage image = Draw(kBarsWidth, 100);
    EXPECT_EQ(BlackRows(image, 20), std::make_pair(22, 61));
    EXPECT_EQ(InkCount(image, 0, 61, kBarsWidth + 10, 110), 0);
    EXPECT_EQ(InkCount(image, 0, 0, kBarsWidth + 10, 22), 0);
    EXPECT_EQ(ReadBarcodes(image), QStringLiteral("4901234567894"));
}

TEST_F(BarcodeDrawing, TheFrameEnclosesTheBarsInsideTheObjectWithItsOwnPen)
{
    // A frame of 2 narrows the bars by 2 on each side and lowers them by 4: bars from 24, 35
    // high, inside two nested outlines from row 22 to row 60.
    barcode.m_nFrameWidth = 2;
    const int width = kBarsWidth + 4;
    barcode.m_rcPosition = CRect(0, 0, width, 100);
    QImage image = WhiteCanvas(width + 10, 110);
    CDC dc(image);
    // Whatever pen the caller left selected does not draw the frame.
    CPen red(PS_DOT, 3, RGB(255, 0, 0));
    dc.SelectObject(&red);
    barcode.Draw(dc, false);

    EXPECT_EQ(BlackRows(image, 2 + 20), std::make_pair(22, 61));  // the guard bar within the frame
    EXPECT_EQ(RowPattern(image, 23, 20, 26), "######");
    EXPECT_EQ(RowPattern(image, 24, 0, 4), "##..");
    EXPECT_EQ(RowPattern(image, 24, width - 4, width + 1), "..##.");
    EXPECT_EQ(RowPattern(image, 21, 0, width + 1), std::string(static_cast<std::size_t>(width + 1), '.'));
    EXPECT_EQ(RowPattern(image, 22, 0, width + 1), std::string(static_cast<std::size_t>(width), '#') + ".");
    EXPECT_EQ(RowPattern(image, 60, 0, width + 1), std::string(static_cast<std::size_t>(width), '#') + ".");
    EXPECT_EQ(RowPattern(image, 61, 0, width + 1), std::string(static_cast<std::size_t>(width + 1), '.'));
    // The bars keep their modules of two pixels: the guard bar-space-bar, then a space.
    EXPECT_EQ(RowPattern(image, 30, 22, 29), "##..##.");
    EXPECT_EQ(dc.GetCurrentPen(), &red);
    EXPECT_EQ(ReadBarcodes(image), QStringLiteral("4901234567894"));
}

TEST_F(BarcodeDrawing, CommentsAndTheReadableLineTakeTheirBands)
{
    barcode.m_strTopComment = "TOP";
    barcode.m_strBottomComment = "BOTTOM";
    barcode.m_bShowText = true;
    QImage image = Draw(kBarsWidth, 100);
    EXPECT_GT(InkCount(image, 0, 61, kBarsWidth, 78), 0);  // the readable line under the bars
    EXPECT_EQ(InkCount(image, 0, 0, kBarsWidth, 22), 0);   // comments not shown
    EXPECT_EQ(InkCount(image, 0, 78, kBarsWidth, 110), 0);

    barcode.m_bTopCommentShown = true;
    barcode.m_bBottomCommentShown = true;
    image = Draw(kBarsWidth, 100);
    EXPECT_GT(InkCount(image, 0, 0, kBarsWidth, 22), 0);
    EXPECT_GT(InkCount(image, 0, 78, kBarsWidth, 100), 0);
    EXPECT_EQ(InkCount(image, 0, 100, kBarsWidth + 10, 110), 0);
    EXPECT_EQ(ReadBarcodes(image), QStringLiteral("4901234567894"));
}

TEST_F(BarcodeDrawing, WithoutBarsTheObjectIsAWhiteRectangle)
{
    // Refused data, and a rectangle too low for the bars.
    barcode.m_strData = "4901234567895";
    QImage image = WhiteCanvas(60, 60);
    image.fill(Qt::gray);
    barcode.m_rcPosition = CRect(50, 50, 0, 0);  // stored the wrong way round
    {
        CDC dc(image);
        barcode.Draw(dc, false);
    }
    EXPECT_EQ(barcode.GetBarBitmap(), nullptr);
    EXPECT_EQ(RowPattern(image, 25, 0, 51), std::string(50, '.') + "?");

    barcode.m_strData = "4901234567894";
    barcode.m_bShowText = true;
    image = Draw(kBarsWidth, 30);  // bar band 17, no room left under the readable line
    EXPECT_NE(barcode.GetBarBitmap(), nullptr);
    EXPECT_EQ(InkCount(image, 0, 0, kBarsWidth + 10, 40), 0);
}

TEST_F(BarcodeDrawing, TheBarsAreKeptForTheScreenAndRenderedAgainForThePrinter)
{
    Draw(kBarsWidth, 100);
    ASSERT_NE(barcode.GetBarBitmap(), nullptr);
    // A change that does not drop the cache leaves the old bars on the screen...
    barcode.m_strData = "4901234567900";
    EXPECT_EQ(ReadBarcodes(Draw(kBarsWidth, 100)), QStringLiteral("4901234567894"));
    // ...and printing renders them again from the object's data.
    EXPECT_EQ(ReadBarcodes(Draw(kBarsWidth, 100, true)), QStringLiteral("4901234567900"));
    barcode.m_strData = "4901234567894";
    barcode.DeleteBarBitmap();
    EXPECT_EQ(ReadBarcodes(Draw(kBarsWidth, 100)), QStringLiteral("4901234567894"));
}

TEST_F(BarcodeDrawing, StretchedBarsStillRead)
{
    barcode.m_nSymbology = BarcodeSymbology::Code39;
    barcode.m_strData = "AB-12";
    EXPECT_EQ(ReadBarcodes(Draw(500, 120)), QStringLiteral("AB-12"));
    barcode.m_nSymbology = BarcodeSymbology::Nw7;
    barcode.m_nStartChar = 0;
    barcode.m_nStopChar = 1;
    barcode.m_strData = "123";
    barcode.DeleteBarBitmap();
    EXPECT_EQ(ReadBarcodes(Draw(300, 120)), QStringLiteral("A123B"));
}

TEST_F(BarcodeDrawing, HugeModulesAndQuietZonesRenderIntoABoundedBitmapThatStillReads)
{
    // 95 modules of 2^20 pixels and quiet zones of ten modules, drawn two pixels a module.
    barcode.m_nModuleWidth = 1 << 20;
    barcode.m_nQuietZone = 10 << 20;
    EXPECT_EQ(ReadBarcodes(Draw(115 * 2, 100)), QStringLiteral("4901234567894"));
    BITMAP bars;
    ASSERT_NE(barcode.GetBarBitmap(), nullptr);
    ASSERT_TRUE(barcode.GetBarBitmap()->GetBitmap(&bars));
    EXPECT_LE(bars.bmWidth, CDrawBarcode::kMostBarBitmapWidth);
    EXPECT_EQ(bars.bmHeight, CDrawBarcode::kBarBitmapHeight);
}

TEST(BarcodeObject, ANewObjectHasTheBarcodeDefaults)
{
    CCorvaneDoc doc;
    CDrawBarcode barcode(CRect(0, 0, 100, 50), &doc);
    EXPECT_EQ(barcode.m_nKind, 4);
    EXPECT_EQ(barcode.m_logFont.lfHeight, 17);
    EXPECT_EQ(barcode.m_nSymbology, BarcodeSymbology::Code39);
    EXPECT_TRUE(barcode.m_bShowText);
    EXPECT_EQ(barcode.m_nQuietZone, 20);
    EXPECT_EQ(barcode.m_nModuleWidth, 2);
    EXPECT_EQ(barcode.m_nTopShare, 20);
    EXPECT_EQ(barcode.m_nBottomShare, 20);
    EXPECT_EQ(barcode.m_nBarShare, 50);
    EXPECT_EQ(barcode.m_nFrameWidth, 0);
    EXPECT_FALSE(barcode.m_bTopCommentShown);
    EXPECT_FALSE(barcode.m_bBottomCommentShown);
    EXPECT_EQ(barcode.GetBarBitmap(), nullptr);
}

}  // namespace
