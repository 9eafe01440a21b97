#pragma once

// A text object's record as the document file holds it, item by item (little-endian), for the
// tests of the record and of whole document files.

#include "tests/support/object_record.h"

#include <QByteArray>

namespace text_record {

// The text-object record, item by item, as the document file holds it (little-endian).
inline constexpr const char* kPosition = "0a000000" "14000000" "6e000000" "3c000000";  // 10, 20, 110, 60
inline constexpr const char* kAlignLinkColor = "02000000" "00000000" "03000000" "01020300";  // right, top, column 3, RGB(1, 2, 3)
inline constexpr const char* kFlagPairs = "00000100"  // fixed (high half), not even spacing (low half)
                               "01000000"; // not transparent, vertical
inline constexpr const char* kSizeLinesSpacing = "01000000" "e7030000" "02000000";  // auto size, 999 lines, char spacing 2
inline constexpr const char* kCalculation = "04000000"       // line spacing 4
                                 "0c000000"       // object number 12
                                 "05" "6e312b6e32" // expression "n1+n2"
                                 "00"             // second calculation string, empty
                                 "01000000"       // rounding down
                                 "02000000"       // 2 decimals
                                 "01000000";      // erase background
inline constexpr const char* kFont = "14000000" "00000000" "00000000" "00000000" "bc020000"  // height 20, weight 700
                          "01" "00" "00" "80" "00" "00" "00" "32"  // italic, character set 128, pitch and family 0x32
                          "826c827220826f83538356836283" "4e"  // "ＭＳ Ｐゴシック" in code page 932
                          "0000000000000000000000000000000000";  // zero-filled to 32 bytes
inline constexpr const char* kWideText = "02000000" "cb8a" "426c";   // "請求" as UTF-16
inline constexpr const char* kAnsiText = "04" "93fa967b";            // "日本" in code page 932
inline constexpr const char* kKeepAspect = "01000000";
inline constexpr const char* kKind = "0000";
inline constexpr const char* kNumberText = "01000000" "01000000" "02000000";  // currency, thousands, pound sign
inline constexpr const char* kAutoDate = "01000000" "05" "79792f4d4d";      // automatic date "yy/MM"
inline constexpr const char* kDisplayAndPrint = "2800" "00000000";            // display transparency 40, not printed

inline QByteArray CurrentRecord()
{
    return HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont, kWideText, kKeepAspect,
                kKind, kNumberText, kAutoDate, kDisplayAndPrint});
}

} // namespace text_record
