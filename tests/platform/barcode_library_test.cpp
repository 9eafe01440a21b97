#include "platform/barcode_library.h"
#include "platform/cdc.h"
#include "tests/support/barcode_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kBitmapHeight = 100;

// Renders the data string as the barcode object does: a white bitmap of the bars' width plus
// both quiet zones, 100 pixels high, with the bars drawn into it. A null image when refused.
QImage Render(const std::string& data, std::uint16_t moduleWidth, std::uint16_t quietZone)
{
    CDC memory;
    if (!memory.CreateCompatibleDC(nullptr))
        return {};
    const int width = GetBarcodeWidth(data.c_str(), moduleWidth, memory);
    if (width <= 0)
        return {};
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&memory, width + 2 * quietZone, kBitmapHeight))
        return {};
    CBitmap* previous = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, width + 2 * quietZone, kBitmapHeight, RGB(255, 255, 255));
    const int result = BarcodeDisplay2(data.c_str(), 0, 0, quietZone, kBitmapHeight, moduleWidth, memory);
    memory.SelectObject(previous);
    return result == 0 ? bitmap.Image()->copy() : QImage();
}

int Width(const std::string& data, std::uint16_t moduleWidth)
{
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    return GetBarcodeWidth(data.c_str(), moduleWidth, memory);
}

}  // namespace

TEST(BarcodeLibrary, RenderingsOfEverySymbologyDecodeToTheirContent)
{
    struct Case {
        std::string data;
        std::uint16_t moduleWidth;
        QString decoded;
    };
    const Case cases[] = {
        {"JAN-4901234567894", 2, "4901234567894"},
        {"JAN-490123456789", 2, "4901234567894"},  // the check digit is added
        {"JAN-4901234567894", 1, "4901234567894"},
        {"JAS-49012347", 2, "49012347"},
        {"JAS-4901234", 3, "49012347"},
        {"C39-*ABC-12*", 2, "ABC-12"},
        {"NW7-A123D", 2, "A123D"},
        {"NW7-B40-5:6C", 2, "B40-5:6C"},
        {"ITF-12345678", 2, "12345678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const QImage image = Render(c.data, c.moduleWidth, 20);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(ReadBarcodes(image), c.decoded);
    }
}

TEST(BarcodeLibrary, BarsAreWholeModulesOfPureBlackAndTheQuietZonesStayWhite)
{
    const int quietZone = 7;
    const int moduleWidth = 3;
    const QImage image = Render("JAN-4901234567894", moduleWidth, quietZone).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.width(), 95 * moduleWidth + 2 * quietZone);
    ASSERT_EQ(image.height(), kBitmapHeight);
    const auto isBlack = [&image](int x) { return image.pixel(x, 0) == qRgb(0, 0, 0); };
    for (int x = 0; x < image.width(); ++x) {
        ASSERT_TRUE(isBlack(x) || image.pixel(x, 0) == qRgb(255, 255, 255)) << x;
        for (int y = 1; y < image.height(); ++y)
            ASSERT_EQ(image.pixel(x, y), image.pixel(x, 0)) << x << "," << y;
        const bool quiet = x < quietZone || x >= image.width() - quietZone;
        if (quiet) {
            EXPECT_FALSE(isBlack(x)) << x;
        }
    }
    // The guard bars bar-space-bar at both ends, each module three whole pixels.
    const std::string guard = "101";
    for (int module = 0; module < 3; ++module) {
        for (int pixel = 0; pixel < moduleWidth; ++pixel) {
            const int fromLeft = quietZone + module * moduleWidth + pixel;
            const int fromRight = image.width() - quietZone - 3 * moduleWidth + module * moduleWidth + pixel;
            EXPECT_EQ(isBlack(fromLeft), guard[static_cast<std::size_t>(module)] == '1') << fromLeft;
            EXPECT_EQ(isBlack(fromRight), guard[static_cast<std::size_t>(module)] == '1') << fromRight;
        }
    }
}

TEST(BarcodeLibrary, WidthIsTheModuleCountTimesTheModuleWidth)
{
    // EAN-13: 3 + 6 × 7 + 5 + 6 × 7 + 3 = 95 modules; EAN-8: 3 + 4 × 7 + 5 + 4 × 7 + 3 = 67.
    EXPECT_EQ(Width("JAN-4901234567894", 1), 95);
    EXPECT_EQ(Width("JAN-4901234567894", 2), 190);
    EXPECT_EQ(Width("JAN-490123456789", 3), 285);
    EXPECT_EQ(Width("JAS-49012347", 2), 134);
    // Code 39 with wide elements of two modules: each character is 6 narrow and 3 wide
    // elements, 12 modules, with a one-module gap between characters; *123* is 5 × 12 + 4 = 64.
    EXPECT_EQ(Width("C39-*123*", 2), 128);
    // Interleaved 2 of 5 with wide elements of three modules: start 4, each digit 3 narrow and
    // 2 wide = 9 modules, stop 3 + 1 + 1 = 5; eight digits are 4 + 72 + 5 = 81.
    EXPECT_EQ(Width("ITF-12345678", 1), 81);
    EXPECT_EQ(Width("ITF-12345678", 4), 324);
    EXPECT_EQ(Width("ITF-12345678", 0), 0);
}

TEST(BarcodeLibrary, DataTheSymbologyCannotCarryAsWrittenIsRefused)
{
    const std::string refused[] = {
        "",
        "JAN",
        "XYZ-123",
        "jan-4901234567894",
        "JAN-",
        "JAN-4901234567895",   // wrong check digit
        "JAN-49012345678",     // too short
        "JAN-12345",           // five digits would make an add-on symbol
        "JAN-49012345678945",
        "JAN-49012345678 4",
        "JAS-49012348",
        "JAS-490123",
        "C39-123",             // no start and stop asterisks
        "C39-*",
        "C39-**",
        "C39-*abc*",           // Code 39 has no lower case
        "C39-*A*B*",
        "C39-*" + std::string(86, 'A') + "*",
        "NW7-123",
        "NW7-AD",
        "NW7-@123D",           // a start character before A
        "NW7-A1B2D",
        "NW7-a123d",
        "NW7-A12xD",
        "ITF-12345",           // odd digit count
        "ITF-12a4",
        "ITF-",
        "JAN-\x82\x54\x82\x53\x82\x4f\x82\x50",  // full-width digits in code page 932
    };
    for (const std::string& data : refused) {
        SCOPED_TRACE(data);
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
        EXPECT_EQ(GetBarcodeWidth(data.c_str(), 2, memory), 0);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, 50, kBitmapHeight));
        CBitmap* previous = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, 50, kBitmapHeight, RGB(255, 255, 255));
        EXPECT_NE(BarcodeDisplay2(data.c_str(), 0, 0, 20, kBitmapHeight, 2, memory), 0);
        memory.SelectObject(previous);
        const QImage image = bitmap.Image()->convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.pixel(25, 50) & 0xFFFFFF, 0xFFFFFFu);
    }
}
