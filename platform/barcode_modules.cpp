#include "platform/barcode_modules.h"

#include <zint.h>

#include <algorithm>
#include <memory>

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kCode39Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr std::string_view kCodabarCharacters = "0123456789-$:/.+";
constexpr std::string_view kCodabarGuards = "ABCD";

bool AllOf(std::string_view text, std::string_view allowed)
{
    return std::all_of(text.begin(), text.end(),
                       [allowed](char c) { return allowed.find(c) != std::string_view::npos; });
}

// What zint is asked to encode. zint is lenient where the readable line under the bars would
// then disagree with them (it upper-cases, pads with zeros, reads five digits as an add-on), so
// every content is checked here first and passed on only when zint will encode it as written.
struct ZintInput {
    int symbology = 0;
    std::string_view content;
};

std::optional<ZintInput> Code39(std::string_view body)
{
    // The asterisks are the start and stop characters, which zint adds itself.
    if (body.size() < 3 || body.front() != '*' || body.back() != '*')
        return std::nullopt;
    const std::string_view content = body.substr(1, body.size() - 2);
    if (!AllOf(content, kCode39Characters))
        return std::nullopt;
    return ZintInput{BARCODE_CODE39, content};
}

// JAN is EAN: the full length carries a check digit that zint verifies, one digit less has it
// computed.
std::optional<ZintInput> Jan(std::string_view body, std::size_t fullLength)
{
    if (!AllOf(body, kDigits))
        return std::nullopt;
    if (body.size() == fullLength)
        return ZintInput{BARCODE_EANX_CHK, body};
    if (body.size() == fullLength - 1)
        return ZintInput{BARCODE_EANX, body};
    return std::nullopt;
}

std::optional<ZintInput> Codabar(std::string_view body)
{
    if (body.size() < 3 || kCodabarGuards.find(body.front()) == std::string_view::npos
        || kCodabarGuards.find(body.back()) == std::string_view::npos
        || !AllOf(body.substr(1, body.size() - 2), kCodabarCharacters))
        return std::nullopt;
    return ZintInput{BARCODE_CODABAR, body};
}

// Interleaved 2 of 5 pairs its digits; an odd count would get a leading zero the user never typed.
std::optional<ZintInput> Interleaved2of5(std::string_view body)
{
    if (body.empty() || body.size() % 2 != 0 || !AllOf(body, kDigits))
        return std::nullopt;
    return ZintInput{BARCODE_C25INTER, body};
}

std::optional<ZintInput> ParseDataString(std::string_view data)
{
    constexpr std::size_t kPrefixLength = 4;
    if (data.size() < kPrefixLength)
        return std::nullopt;
    const std::string_view prefix = data.substr(0, kPrefixLength);
    const std::string_view body = data.substr(kPrefixLength);
    if (prefix == "C39-")
        return Code39(body);
    if (prefix == "JAN-")
        return Jan(body, 13);
    if (prefix == "JAS-")
        return Jan(body, 8);
    if (prefix == "NW7-")
        return Codabar(body);
    if (prefix == "ITF-")
        return Interleaved2of5(body);
    return std::nullopt;
}

struct ZintSymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

}  // namespace

std::optional<BarModules> EncodeBarModules(std::string_view data)
{
    const std::optional<ZintInput> input = ParseDataString(data);
    if (!input)
        return std::nullopt;

    std::unique_ptr<zint_symbol, ZintSymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return std::nullopt;
    symbol->symbology = input->symbology;
    symbol->show_hrt = 0;
    // Half of zint's default raster scale is one pixel per module; the intermediate buffer holds
    // '1' for a dark pixel and '0' for a light one, so its first row is the module pattern.
    symbol->scale = 0.5f;
    symbol->output_options = BARCODE_NO_QUIET_ZONES | OUT_BUFFER_INTERMEDIATE;
    symbol->warn_level = WARN_FAIL_ALL;
    const auto* source = reinterpret_cast<const unsigned char*>(input->content.data());
    if (ZBarcode_Encode_and_Buffer(symbol.get(), source, static_cast<int>(input->content.size()), 0) != 0)
        return std::nullopt;
    if (symbol->rows != 1 || symbol->bitmap_width != symbol->width || symbol->bitmap_height < 1)
        return std::nullopt;

    BarModules modules(static_cast<std::size_t>(symbol->width));
    for (int x = 0; x < symbol->width; ++x)
        modules[static_cast<std::size_t>(x)] = symbol->bitmap[x] == '1';
    return modules;
}
