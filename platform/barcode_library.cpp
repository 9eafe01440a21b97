/*
 * Measures and draws a barcode from the module pattern EncodeBarModules returns. Both functions
 * refuse the same strings and a zero module width, so a measured width above 0 means the bars can
 * be drawn too, given a positive height.
 */
#include "platform/barcode_library.h"

#include "platform/barcode_modules.h"
#include "platform/cdc.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int GetBarcodeWidth(const char* data, std::uint16_t moduleWidth, CDC& /*dc*/)
{
    if (data == nullptr || moduleWidth == 0)
        return 0;
    const std::optional<BarModules> modules = EncodeBarModules(data);
    if (!modules)
        return 0;
    // In 64 bits: a long string of wide modules passes the int range.
    return static_cast<int>(std::min<std::int64_t>(std::numeric_limits<int>::max(), static_cast<std::int64_t>(modules->size()) * moduleWidth));
}

int BarcodeDisplay2(const char* data, int x, int y, std::uint16_t quietZone, int height,
                    std::uint16_t moduleWidth, CDC& dc)
{
    if (data == nullptr || moduleWidth == 0 || height <= 0)
        return 1;
    const std::optional<BarModules> modules = EncodeBarModules(data);
    if (!modules)
        return 1;

    CBrush black(RGB(0, 0, 0));
    const int left = x + quietZone;
    const int count = static_cast<int>(modules->size());
    // One rectangle per bar, that is per run of dark modules.
    for (int start = 0; start < count;) {
        if (!(*modules)[static_cast<std::size_t>(start)]) {
            ++start;
            continue;
        }
        // `end` stops one past the run: with left 10, modules 1101 and a module width of 2, the
        // rectangles span x 10 to 14 and 16 to 18.
        int end = start;
        while (end < count && (*modules)[static_cast<std::size_t>(end)])
            ++end;
        dc.FillRect(CRect(left + start * moduleWidth, y, left + end * moduleWidth, y + height), &black);
        start = end;
    }
    return 0;
}
