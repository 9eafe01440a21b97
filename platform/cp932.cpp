/*
 * Converts text between code page 932 and UTF-16, with iconv doing the bulk of the work. FromCp932
 * and ToCp932 let iconv run until it stops, put in a Windows-specific or default character
 * themselves, step over the input that stopped it and resume. AppendFromCp932 and IsCp932Text use
 * a table instead, which is filled through FromCp932 and a strict pass over the byte pairs, so
 * both decoding routes give the same characters. The length and lookup helpers rest on ToCp932.
 */
#include "platform/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace {

// The single bytes that Windows maps although glibc's table leaves them out.
struct SingleByteExtra {
    unsigned char byte;
    char16_t unit;
};
constexpr std::array<SingleByteExtra, 5> singleByteExtras{{
    {0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3}}};

constexpr char16_t defaultCharacter = 0x30FB;

bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// Owns one iconv descriptor. Copying is disabled because two owners would close the same
// descriptor twice.
class Converter {
public:
    Converter(const char* to, const char* from) : m_handle(iconv_open(to, from))
    {
        if (m_handle == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv has no CP932 converter");
    }
    ~Converter() { iconv_close(m_handle); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as far as possible; returns false at a sequence the converter cannot take,
    // leaving `in` on it.
    bool Convert(const char*& in, size_t& inLeft, char*& out, size_t& outLeft)
    {
        char* input = const_cast<char*>(in);
        // iconv moves the pointers and lowers the counts itself, so what was converted before a
        // stop is kept and the caller can go on from there.
        const size_t result = iconv(m_handle, &input, &inLeft, &out, &outLeft);
        in = input;
        if (result != static_cast<size_t>(-1))
            return true;
        if (errno == E2BIG)
            throw std::logic_error("CP932 conversion buffer too small");
        // Invalid and incomplete sequences both end here, so a lead byte cut off by the end of the
        // input is replaced like any other bad byte.
        return false;
    }

private:
    iconv_t m_handle;
};

} // namespace

QString FromCp932(const QByteArray& bytes)
{
    // One descriptor per thread: opening one for each call would be slow, and a descriptor holds
    // conversion state that threads must not share.
    thread_local Converter decoder("UTF-16LE", "CP932");
    // Every byte gives at most one UTF-16 unit.
    QString text(bytes.size(), Qt::Uninitialized);
    const char* in = bytes.constData();
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* out = reinterpret_cast<char*>(text.data());
    size_t outLeft = static_cast<size_t>(text.size()) * 2;
    // Writes a unit low byte first, matching the UTF-16LE that iconv writes into the same buffer.
    auto put = [&](char16_t unit) {
        out[0] = static_cast<char>(unit & 0xFF);
        out[1] = static_cast<char>(unit >> 8);
        out += 2;
        outLeft -= 2;
    };
    while (!decoder.Convert(in, inLeft, out, outLeft)) {
        const auto byte = static_cast<unsigned char>(*in);
        size_t taken = 1;
        char16_t unit = defaultCharacter;
        for (const SingleByteExtra& extra : singleByteExtras) {
            if (extra.byte == byte)
                unit = extra.unit;
        }
        // A well-formed but unassigned pair is consumed whole and gives one default character.
        // Otherwise one byte is consumed and the next is decoded afresh: 0x81 0x20 gives U+30FB
        // and then a space.
        if (IsLeadByte(byte) && inLeft >= 2 && IsTrailByte(static_cast<unsigned char>(in[1])))
            taken = 2;
        put(unit);
        in += taken;
        inLeft -= taken;
    }
    text.resize((out - reinterpret_cast<char*>(text.data())) / 2);
    return text;
}

QByteArray ToCp932(const QString& text)
{
    thread_local Converter encoder("CP932", "UTF-16LE");
    // Every UTF-16 unit gives at most two bytes.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    const char* in = reinterpret_cast<const char*>(text.constData());
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char* out = bytes.data();
    size_t outLeft = static_cast<size_t>(bytes.size());
    while (!encoder.Convert(in, inLeft, out, outLeft)) {
        const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(in[0]) |
                                                    (static_cast<unsigned char>(in[1]) << 8));
        size_t taken = 2;
        char byte = '?';
        for (const SingleByteExtra& extra : singleByteExtras) {
            if (extra.unit == unit)
                byte = static_cast<char>(extra.byte);
        }
        // A valid surrogate pair is skipped as a whole so that it yields one '?' and not two; a
        // lone surrogate takes just its own two bytes.
        if (QChar::isHighSurrogate(unit) && inLeft >= 4) {
            const char16_t next = static_cast<char16_t>(static_cast<unsigned char>(in[2]) |
                                                        (static_cast<unsigned char>(in[3]) << 8));
            if (QChar::isLowSurrogate(next))
                taken = 4;
        }
        *out++ = byte;
        --outLeft;
        in += taken;
        inLeft -= taken;
    }
    bytes.resize(out - bytes.data());
    return bytes;
}

// Encodes one character at a time and stops at the first that would pass the limit. With a limit
// of 3, two double-byte characters keep one, since 2 + 2 exceeds 3.
QString LeftWithinCp932Bytes(const QString& text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype kept = 0;
    while (kept < text.size()) {
        // A surrogate pair is one character.
        const qsizetype units = text.at(kept).isHighSurrogate() && kept + 1 < text.size() ? 2 : 1;
        used += ToCp932(text.mid(kept, units)).size();
        if (used > bytes) break;
        kept += units;
    }
    return text.left(kept);
}

namespace {

// Decoding results for every single byte and byte pair. A pair is indexed by lead << 8 | trail, so
// 0x82 0xA0 is found at 0x82A0; pairs that are not characters keep the default character.
struct Cp932Table {
    std::array<char16_t, 256> single{};
    std::vector<char16_t> pairs = std::vector<char16_t>(65536, defaultCharacter);
    // The byte pairs that are characters of the code page, 1 each; bytes, not bits, for speed.
    std::vector<unsigned char> mapped = std::vector<unsigned char>(65536, 0);
    // What a byte at the start of a character is to text of the code page.
    enum ByteKind : unsigned char { Single, Lead, NoText };
    std::array<ByteKind, 256> kinds{};

    Cp932Table()
    {
        for (int byte = 0; byte < 256; ++byte) {
            const QString text = FromCp932(QByteArray(1, static_cast<char>(byte)));
            // A lead byte decoded alone gives the default character, which is what AppendFromCp932
            // needs for a lead byte without its trail byte.
            single[byte] = text.isEmpty() ? defaultCharacter : text.front().unicode();
            kinds[byte] = IsLeadByte(static_cast<unsigned char>(byte)) ? Lead : Single;
        }
        // Must follow the loop, which has marked these bytes Single.
        for (const SingleByteExtra& extra : singleByteExtras) kinds[extra.byte] = NoText;
        Converter strict("UTF-16LE", "CP932");
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                const char* in = pair;
                size_t inLeft = 2;
                unsigned char unit[4] = {};
                char* out = reinterpret_cast<char*>(unit);
                size_t outLeft = sizeof unit;
                // A pair counts if both bytes are consumed and exactly one unit comes out, leaving
                // 2 of the 4 output bytes. Going through FromCp932 would hide failures behind the
                // default character.
                if (!strict.Convert(in, inLeft, out, outLeft) || inLeft != 0 || outLeft != 2) continue;
                pairs[lead << 8 | trail] = static_cast<char16_t>(unit[0] | unit[1] << 8);
                mapped[lead << 8 | trail] = 1;
            }
        }
    }
};

const Cp932Table& TheCp932Table()
{
    // Built on first use, under the language's guarantee that one thread initialises it;
    // afterwards it is only read, so threads can share it.
    static const Cp932Table table;
    return table;
}

} // namespace

bool IsCp932Text(QByteArrayView bytes)
{
    const Cp932Table& table = TheCp932Table();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = in + bytes.size();
    while (in < end) {
        const unsigned char byte = *in++;
        if (byte < 0x80) continue;
        switch (table.kinds[byte]) {
        case Cp932Table::Single: break;
        case Cp932Table::Lead:
            // The end test comes first so that the trail byte is not read past the end. Bytes
            // outside the trail range have 0 in the table as well and need no test of their own.
            if (in == end || !table.mapped[byte << 8 | *in++]) return false;
            break;
        case Cp932Table::NoText: return false;
        }
    }
    return true;
}

qsizetype FirstCharacterCp932Lacks(const QString& text)
{
    // Counts the '?' that stand for lost characters by subtracting those already in the text. The
    // byte 0x3F lies below the trail byte range, so it cannot be half of a double-byte character.
    const auto unwritten = [](const QString& part) {
        return ToCp932(part).count('?') - part.count(u'?');
    };
    // Plain ASCII needs no conversion, and one conversion of the whole text settles the usual case
    // before the slow search character by character.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }) || unwritten(text) == 0)
        return -1;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype units = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
        if (unwritten(text.mid(at, units)) > 0) return at;
        at += units;
    }
    return -1;
}

bool AppendFromCp932(QString& out, QByteArrayView bytes)
{
    const Cp932Table& table = TheCp932Table();
    const qsizetype start = out.size();
    // One unit per byte is the most that can come out; the surplus is cut off at the end. The
    // write pointer is taken after this because resizing may move the buffer.
    out.resize(start + bytes.size());
    char16_t* put = reinterpret_cast<char16_t*>(out.data()) + start;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = in + bytes.size();
    // Cleared by the first bad byte or pair and never set again; decoding carries on so that the
    // output is complete either way.
    unsigned char text = 1;
    while (in < end) {
        const unsigned char byte = *in++;
        if (byte < 0x80) {
            *put++ = byte;
        } else if (IsLeadByte(byte) && in < end && IsTrailByte(*in)) {
            const int pair = byte << 8 | *in++;
            *put++ = table.pairs[pair];
            text &= table.mapped[pair];
        } else {
            *put++ = table.single[byte];
            text &= table.kinds[byte] == Cp932Table::Single;
        }
    }
    out.truncate(put - reinterpret_cast<char16_t*>(out.data()));
    return text != 0;
}
