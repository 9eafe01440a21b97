#include "table/csv_reader.h"

#include "platform/cp932.h"

#include <QStringDecoder>

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

bool IsValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    constexpr qsizetype chunk = 1 << 16;
    QString scratch(chunk + 4, Qt::Uninitialized);
    // Stateless: a character cut at a chunk boundary must not count as an error, so each chunk
    // ends on the start of a character.
    qsizetype position = 0;
    while (position < bytes.size()) {
        qsizetype end = std::min(bytes.size(), position + chunk);
        while (end < bytes.size() && end > position && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
        if (end == position) return false;
        decoder.appendToBuffer(scratch.data(), bytes.sliced(position, end - position));
        if (decoder.hasError()) return false;
        position = end;
    }
    return true;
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
        } else {
            AppendFromCp932(m_text, bytes);
        }
    }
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
};

} // namespace

CsvReadResult ReadCsvRecords(QByteArrayView bytes, int maxRows, int maxColumns, QStringView mark, CSheetModel* sheet)
{
    bool utf8 = false;
    if (bytes.startsWith(QByteArrayView(kBom))) {
        bytes = bytes.sliced(3);
        utf8 = true;
    } else {
        utf8 = IsValidUtf8(bytes);
    }

    CsvReadResult result;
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
    return result;
}
