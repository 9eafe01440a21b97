/*
 * Keeps each toolbar's layout as a constant array and returns the one for a bar id as a span,
 * without copying. The arrays live as long as the program, so a span stays valid; an unknown id
 * gives an empty one.
 */
#include "res/toolbars.h"

namespace res {
namespace {

constexpr unsigned kMainBar[] = {57600, 57601, 57603, 0, 32800, 32956, 32895, 57607, 0, 32989, 32980, 0, 32771, 32773, 32772};
constexpr unsigned kEditBar[] = {57643, 57644, 0, 57635, 57634, 57637, 57632, 0, 57636, 57641};
// Zeros in a row are passed on as they stand: a caller gets three of them between 32985 and 118
// here, not one merged separator.
constexpr unsigned kImageBar[] = {32781, 0, 32984, 32985, 0, 0, 0, 118, 119, 32860, 32968, 0, 32787, 32917, 32918, 32919};
constexpr unsigned kDataBar[] = {32777, 32981, 32986, 0, 32776, 32778, 0, 0};
constexpr unsigned kObjectBar[] = {32951, 32979, 32789, 33067, 32788, 33075, 32801, 32949, 32958, 32998, 33055,
                                   33009, 0, 32946, 32926, 32940, 32936, 0, 32790, 32791};
constexpr unsigned kAlignBar[] = {32794, 32795, 32796, 32797, 0, 32994, 32995, 32996, 32997, 0, 32935, 32934, 32987, 0, 32991, 32993, 32992};
constexpr unsigned kFontBar[] = {0, 0, 0, 0, 59395, 59394, 59396, 59397, 59398, 59400, 59399};
constexpr unsigned kPdfBar[] = {33094};

} // namespace

std::span<const unsigned> ToolBarButtons(unsigned barId)
{
    switch (barId) {
    case IDR_MAIN_BAR: return kMainBar;
    case IDR_EDIT_BAR: return kEditBar;
    case IDR_IMAGE_BAR: return kImageBar;
    case IDR_DATA_BAR: return kDataBar;
    case IDR_OBJECT_BAR: return kObjectBar;
    case IDR_ALIGN_BAR: return kAlignBar;
    case IDR_FONT_BAR: return kFontBar;
    case IDR_PDF_BAR: return kPdfBar;
    default: return {};
    }
}

} // namespace res
