#pragma once

// The bar pattern behind the barcode library's data strings: a four-character symbology prefix
// ("C39-", "JAN-", "JAS-", "NW7-", "ITF-") followed by the symbol's content.

#include <optional>
#include <string_view>
#include <vector>

// One entry per module from the first bar to the last, true for a dark module.
using BarModules = std::vector<bool>;

// The modules of the symbol the data string describes, or nothing when the string is not one we
// can encode exactly as written: unknown prefix, a character outside the symbology's set, a
// wrong length or a wrong check digit.
std::optional<BarModules> EncodeBarModules(std::string_view data);
