#pragma once

// The common record of an object at (10, 20)-(110, 60), centred, not transparent, without text,
// calculation or link, as a document of version 2.02 or later holds it: what the kinds that
// append their own items write first.

#include "tests/support/object_record.h"

// The 60-byte font record of 20 high "ＭＳ Ｐゴシック", weight 400, character set 128, pitch and
// family 0x32.
inline const char* const kPlainFont = "14000000" "00000000" "00000000" "00000000" "90010000"
                                      "00" "00" "00" "80" "00" "00" "00" "32"
                                      "826c827220826f83538356836283" "4e"
                                      "0000000000000000000000000000000000";

inline const char* const kPlainCommonRecordHead = "0a000000" "14000000" "6e000000" "3c000000"  // position
                                                  "01000000" "01000000" "00000000" "00000000"  // alignments, link, colour
                                                  "00000000" "00000000"  // fixed | even spacing, transparent | vertical
                                                  "00000000" "00000000" "00000000"  // auto size, lines, char spacing
                                                  "00000000" "00000000" "00" "00"  // line spacing, number, expressions
                                                  "00000000" "04000000" "00000000";  // rounding, decimals, erase back
inline const char* const kPlainCommonRecordTail = "00000000"   // empty wide text
                                                  "00000000";  // keep aspect off

inline QByteArray PlainCommonRecord()
{
    return HexItems({kPlainCommonRecordHead, kPlainFont, kPlainCommonRecordTail});
}
