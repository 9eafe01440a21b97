#include "table/csv_reader.h"

#include "platform/cp932.h"

#include <QStringDecoder>

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

struct Utf8Scan {
    bool valid = true;
    // A character beyond Latin-1, as a Japanese table holds them (kana, kanji, full-width forms).
    // The Latin-1 letters have two bytes each, which code page 932 may read as two half-width kana.
    bool beyondLatin1 = false;
};

Utf8Scan ScanUtf8(QByteArrayView bytes)
{
    Utf8Scan scan;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = in + bytes.size();
    while (in < end) {
        const unsigned char lead = *in++;
        if (lead < 0x80) continue;
        int trailing = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the first trail byte
        if (lead >= 0xC2 && lead <= 0xDF) trailing = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            trailing = 2;
            if (lead == 0xE0) low = 0xA0;       // no overlong forms
            else if (lead == 0xED) high = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trailing = 3;
            if (lead == 0xF0) low = 0x90;
            else if (lead == 0xF4) high = 0x8F; // nothing beyond U+10FFFF
        } else {
            scan.valid = false;
            return scan;
        }
        if (end - in < trailing || in[0] < low || in[0] > high) {
            scan.valid = false;
            return scan;
        }
        for (int i = 1; i < trailing; ++i) {
            if ((in[i] & 0xC0) != 0x80) {
                scan.valid = false;
                return scan;
            }
        }
        in += trailing;
        scan.beyondLatin1 = scan.beyondLatin1 || lead > 0xC3;
    }
    return scan;
}

enum class CsvEncoding { Utf8, Cp932, Unreadable };

// A file is UTF-8 when a byte-order mark says so, or when it is valid UTF-8 throughout and either
// holds characters beyond Latin-1 or is no code page 932 text. A file of ASCII and half-width
// kana may be valid UTF-8 of Latin-1 letters too ("ﾃｱ" is "ñ"), and is read as the code page. A
// file with NUL bytes, or that is text of neither, is no table; whether a file that is no UTF-8 is
// text of the code page is learnt as it is decoded, so that large files are not walked twice.
CsvEncoding DecideCsvEncoding(QByteArrayView bytes, bool bom)
{
    if (bytes.contains('\0')) return CsvEncoding::Unreadable;
    const Utf8Scan utf8 = ScanUtf8(bytes);
    if (bom) return utf8.valid ? CsvEncoding::Utf8 : CsvEncoding::Unreadable;
    if (utf8.valid && (utf8.beyondLatin1 || !IsCp932Text(bytes))) return CsvEncoding::Utf8;
    return CsvEncoding::Cp932;
}

class RecordBuilder {
public:
    RecordBuilder(bool utf8, int maxColumns, QStringView mark)
        : m_utf8(utf8), m_maxColumns(maxColumns), m_mark(mark)
    {
        Begin();
    }

    void AppendBytes(QByteArrayView bytes)
    {
        if (m_fields >= m_maxColumns) {
            m_cut = true;
            return;
        }
        if (bytes.isEmpty()) return;
        if (m_utf8) {
            const qsizetype start = m_text.size();
            m_text.resize(start + bytes.size());
            QChar* end = m_decoder.appendToBuffer(m_text.data() + start, bytes);
            m_text.truncate(end - m_text.constData());
        } else if (!AppendFromCp932(m_text, bytes)) {
            m_allText = false;
        }
    }
    // Every byte decoded so far was text of its encoding.
    bool AllText() const { return m_allText; }
    void EndField()
    {
        if (m_fields < m_maxColumns) {
            m_ends.push_back(static_cast<quint32>(m_text.size()));
            ++m_fields;
        } else {
            m_cut = true;
        }
    }
    bool Cut() const { return m_cut; }
    int Fields() const { return m_fields; }
    // Hands the record over and starts the next.
    void Take(CSheetModel& sheet, int row)
    {
        sheet.SetRowTexts(row, QString(m_text.constData(), m_text.size()), m_ends);
        Begin();
    }
    void Discard() { Begin(); }

private:
    void Begin()
    {
        m_text.resize(0);
        m_text.append(m_mark);
        m_ends.assign({0, static_cast<quint32>(m_mark.size())});
        m_fields = 0;
        m_cut = false;
    }

    bool m_utf8;
    int m_maxColumns;
    QStringView m_mark;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_text;
    std::vector<quint32> m_ends;
    int m_fields = 0;
    bool m_cut = false;
    bool m_allText = true;
};

} // namespace

CsvReadResult ReadCsvRecords(QByteArrayView bytes, int maxRows, int maxColumns, QStringView mark, CSheetModel* sheet)
{
    const bool bom = bytes.startsWith(QByteArrayView(kBom));
    if (bom) bytes = bytes.sliced(3);
    CsvReadResult result;
    const CsvEncoding encoding = DecideCsvEncoding(bytes, bom);
    if (encoding == CsvEncoding::Unreadable) {
        result.unreadable = true;
        return result;
    }
    const bool utf8 = encoding == CsvEncoding::Utf8;
    RecordBuilder record(utf8, maxColumns, mark);
    QByteArray quoted;
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;

    auto endRecord = [&] {
        record.EndField();
        result.moreColumns = result.moreColumns || record.Cut();
        if (result.rows >= maxRows) {
            result.moreRows = true;
            record.Discard();
            return;
        }
        result.columns = std::max(result.columns, record.Fields());
        ++result.rows;
        if (sheet) record.Take(*sheet, result.rows);
        else record.Discard();
    };

    while (i < size && !result.moreRows) {
        // One field: a run of plain bytes, or a quoted part followed by plain bytes.
        qsizetype start = i;
        if (data[i] == '"') {
            quoted.resize(0);
            ++i;
            while (i < size) {
                const char c = data[i];
                if (c == '"') {
                    if (i + 1 < size && data[i + 1] == '"') {
                        quoted += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (c == '\r' || c == '\n') {
                    // Every line break inside quotes is kept as CR LF.
                    quoted += "\r\n";
                    i += c == '\r' && i + 1 < size && data[i + 1] == '\n' ? 2 : 1;
                    continue;
                }
                const qsizetype run = i;
                while (i < size && data[i] != '"' && data[i] != '\r' && data[i] != '\n') ++i;
                quoted.append(data + run, i - run);
            }
            record.AppendBytes(quoted);
            start = i;
        }
        for (;;) {
            while (i < size && data[i] != ',' && data[i] != '\r' && data[i] != '\n') ++i;
            record.AppendBytes(QByteArrayView(data + start, i - start));
            // A CR on its own is no line end; it is dropped and the field goes on.
            if (i < size && data[i] == '\r' && !(i + 1 < size && data[i + 1] == '\n')) {
                start = ++i;
                continue;
            }
            break;
        }
        if (i == size) {
            endRecord();
            break;
        }
        const char separator = data[i++];
        if (separator == ',') {
            record.EndField();
            if (i == size) endRecord();
            continue;
        }
        if (separator == '\r') ++i;
        endRecord();
    }
    if (!record.AllText()) {
        result = CsvReadResult();
        result.unreadable = true;
    }
    return result;
}
