/*
 * Builds the file in two layers. WorkbookStream turns the cells into BIFF8 records, and
 * WriteBiff8Workbook pads that stream to whole sectors and wraps it in a compound file with a
 * header, a directory and allocation tables. The sheet's records are made first, because long
 * texts met there fill the shared strings, but the globals that hold those strings precede the
 * sheet in the stream. Multi-byte numbers go out little-endian. A text that is too long ends the
 * work without a file.
 */
#include "table/biff8_writer.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kDifatSector = 0xFFFFFFFC;
constexpr int kSectorSize = 512;
constexpr int kEntriesPerSector = kSectorSize / 4;
constexpr int kHeaderDifatEntries = 109;
// Smaller streams would go to the mini stream; the workbook is padded to stay out of it.
constexpr int kMiniStreamCutoff = 4096;
// The cell format every text cell uses: the first after the 15 style formats.
constexpr quint16 kCellXf = 15;
// The most bytes a record holds after its type and length.
constexpr qsizetype kMostRecordBody = 8224;
// A text up to this length fits one LABEL record (row, column, format, length, options, text);
// a longer one goes to the shared strings, which alone may continue a text in further records.
constexpr qsizetype kMostLabelText = (kMostRecordBody - 9) / 2;

void Put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void Put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The length field counts the body alone, not the four bytes of type and length before it.
void Record(QByteArray& out, quint16 type, const QByteArray& body)
{
    Put16(out, type);
    Put16(out, static_cast<quint16>(body.size()));
    out += body;
}

// A text in BIFF8's form: length, an options byte (1: 16-bit characters), the characters.
QByteArray UnicodeString(const QString& text, bool shortLength)
{
    QByteArray out;
    // A one-byte length counts to 255 at most, so this form is for names; cell texts take the
    // 16-bit length.
    if (shortLength) out.append(static_cast<char>(text.size()));
    else Put16(out, static_cast<quint16>(text.size()));
    out.append('\x01');
    for (QChar c : text) Put16(out, c.unicode());
    return out;
}

// The shared strings (SST), continued in CONTINUE records: a string's length and options never
// split, its characters go on after a repeated options byte, and a surrogate pair stays whole.
QByteArray SharedStrings(const std::vector<QString>& texts)
{
    QByteArray out;
    QByteArray body;
    quint16 type = 0x00FC;
    const auto endRecord = [&] {
        Record(out, type, body);
        body.clear();
        type = 0x003C;
    };
    // The number of uses, then the number of strings. They are equal because each long cell adds
    // its own string, even when two texts are the same.
    Put32(body, static_cast<quint32>(texts.size()));
    Put32(body, static_cast<quint32>(texts.size()));
    for (const QString& text : texts) {
        // A string starts here only if its length, options byte and one character (3 + 2 bytes)
        // still fit; otherwise it opens the next record.
        if (body.size() + 3 + 2 > kMostRecordBody) endRecord();
        Put16(body, static_cast<quint16>(text.size()));
        body.append('\x01');
        qsizetype at = 0;
        for (;;) {
            // As many characters as the record has room for. A single text of 10000 takes three
            // records: 4106 after the 8 bytes of counts and 3 of string header, 4111 after the
            // repeated options byte, then the last 1783.
            qsizetype count = std::min((kMostRecordBody - body.size()) / 2, text.size() - at);
            // A high surrogate at the break moves on to join its partner. The count may drop to 0,
            // but the loop still advances, since the next record has room for both.
            if (at + count < text.size() && count > 0 && text[at + count - 1].isHighSurrogate()) --count;
            for (qsizetype i = 0; i < count; ++i) Put16(body, text[at + i].unicode());
            at += count;
            if (at == text.size()) break;
            endRecord();
            body.append('\x01');
        }
    }
    endRecord();
    return out;
}

// `kind` tells the workbook globals (0x0005) from the sheet (0x0010); the other fields are the
// same for both.
QByteArray Bof(quint16 kind)
{
    QByteArray body;
    Put16(body, 0x0600);
    Put16(body, kind);
    Put16(body, 0x0DBB);
    Put16(body, 0x07CC);
    Put32(body, 0);
    Put32(body, 0x06);
    return body;
}

QByteArray Font()
{
    QByteArray body;
    Put16(body, 200); // 10 points in twentieths
    Put16(body, 0);
    Put16(body, 0x7FFF);
    Put16(body, 400);
    Put16(body, 0);
    body.append('\0').append('\0').append('\0').append('\0');
    body += UnicodeString(QStringLiteral("Arial"), true);
    return body;
}

QByteArray Xf(bool style)
{
    QByteArray body;
    Put16(body, 0);                         // font
    Put16(body, 0);                         // number format
    Put16(body, style ? 0xFFF5 : 0x0001);   // style XF, or a cell XF of the normal style
    Put16(body, 0x0020);
    Put16(body, 0);
    Put32(body, 0);
    Put32(body, 0);
    Put16(body, 0x20C0);
    return body;
}

// The workbook stream, or nothing when a text is longer than a cell holds.
std::optional<QByteArray> WorkbookStream(const QString& sheetName, int rows, int columns,
                                         const std::function<QString(int, int)>& cellText, Biff8CellAt* tooLong)
{
    // The cells first: the long texts among them make the shared strings of the globals.
    std::vector<QString> shared;
    QByteArray cells;
    Record(cells, 0x0809, Bof(0x0010));
    QByteArray dimensions;
    Put32(dimensions, 0);
    // The upper bounds are one past the last row and column: three rows are stored as 0 and 3.
    Put32(dimensions, static_cast<quint32>(rows));
    Put16(dimensions, 0);
    Put16(dimensions, static_cast<quint16>(columns));
    Put16(dimensions, 0);
    Record(cells, 0x0200, dimensions);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QString text = cellText(row, column);
            if (text.isEmpty()) continue;
            if (text.size() > kBiff8MaxCellText) {
                if (tooLong) *tooLong = {row, column};
                return std::nullopt;
            }
            QByteArray label;
            Put16(label, static_cast<quint16>(row));
            Put16(label, static_cast<quint16>(column));
            Put16(label, kCellXf);
            // The limit is (8224 - 9) / 2 = 4107 characters, which makes a body of 9 + 8214 = 8223
            // bytes; one character more would exceed the record.
            if (text.size() <= kMostLabelText) {
                label += UnicodeString(text, false);
                Record(cells, 0x0204, label);
            } else {
                // The index the text is about to get, so it must be taken before push_back.
                Put32(label, static_cast<quint32>(shared.size()));
                shared.push_back(text);
                Record(cells, 0x00FD, label);
            }
        }
    }
    QByteArray window;
    Put16(window, 0x06B6);
    Put16(window, 0);
    Put16(window, 0);
    Put32(window, 0x40);
    Put16(window, 0);
    Put16(window, 0);
    Put16(window, 0);
    Put16(window, 0);
    Record(cells, 0x023E, window);
    Record(cells, 0x000A, {});

    QByteArray globals;
    Record(globals, 0x0809, Bof(0x0005));
    QByteArray codePage;
    Put16(codePage, 1200);
    Record(globals, 0x0042, codePage);
    for (int font = 0; font < 4; ++font) Record(globals, 0x0031, Font());
    // These take the indexes 0 to 14, which gives the cell format after them the 15 in kCellXf.
    // Changing their number means changing that constant.
    for (int xf = 0; xf < 15; ++xf) Record(globals, 0x00E0, Xf(true));
    Record(globals, 0x00E0, Xf(false));
    QByteArray style;
    Put16(style, 0x8000);
    style.append('\0').append('\xFF');
    Record(globals, 0x0293, style);
    // Where the sheet's offset will stand: just past the type and length of the record added next.
    // A zero holds the place until the size of the globals is known.
    const qsizetype sheetOffsetAt = globals.size() + 4;
    QByteArray sheet;
    Put32(sheet, 0);
    Put16(sheet, 0);
    sheet += UnicodeString(sheetName, true);
    Record(globals, 0x0085, sheet);
    if (!shared.empty()) globals += SharedStrings(shared);
    Record(globals, 0x000A, {});
    // The sheet follows the globals directly, so their size is its offset in the stream. This has
    // to come after the last globals record; anything appended later would shift the sheet.
    qToLittleEndian(static_cast<quint32>(globals.size()), globals.data() + sheetOffsetAt);
    return globals + cells;
}

// Appends one 128-byte entry. The name starts at byte 0 in UTF-16, and its length at byte 64 is in
// bytes and includes the closing zero: "Workbook" gives 2 × 9 = 18. The name field ends there, so
// a name has at most 31 characters.
void PutDirectoryEntry(QByteArray& out, const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray entry(128, '\0');
    for (int i = 0; i < name.size(); ++i) qToLittleEndian(name[i].unicode(), entry.data() + 2 * i);
    qToLittleEndian(static_cast<quint16>(name.isEmpty() ? 0 : 2 * (name.size() + 1)), entry.data() + 64);
    entry[66] = static_cast<char>(type);
    entry[67] = 1; // black
    // Neither a left nor a right sibling: the workbook is the root's only child.
    qToLittleEndian(kFreeSector, entry.data() + 68);
    qToLittleEndian(kFreeSector, entry.data() + 72);
    qToLittleEndian(child, entry.data() + 76);
    qToLittleEndian(start, entry.data() + 116);
    qToLittleEndian(size, entry.data() + 120);
    out += entry;
}

} // namespace

std::optional<QByteArray> WriteBiff8Workbook(const QString& sheetName, int rows, int columns,
                                             const std::function<QString(int, int)>& cellText, Biff8CellAt* tooLong)
{
    std::optional<QByteArray> workbook = WorkbookStream(sheetName, rows, columns, cellText, tooLong);
    if (!workbook) return std::nullopt;
    QByteArray& stream = *workbook;
    if (stream.size() < kMiniStreamCutoff) stream.append(kMiniStreamCutoff - stream.size(), '\0');
    // Taken between the two paddings: it includes the zeros up to 4096 but not those that fill the
    // last sector. A stream of 5000 bytes keeps the size 5000 and occupies 10 sectors, 5120 bytes.
    const quint32 streamSize = static_cast<quint32>(stream.size());
    stream.append((kSectorSize - stream.size() % kSectorSize) % kSectorSize, '\0');
    const int streamSectors = static_cast<int>(stream.size() / kSectorSize);

    // Sectors: the workbook, the directory, the FAT, then the DIFAT for a FAT beyond 109 sectors.
    int fatSectors = 1;
    int difatSectors = 0;
    // The FAT has an entry for its own sectors and the DIFAT's too, so its size is found by
    // trying. With 127 stream sectors, one FAT sector would have to cover 127 + 1 + 1 = 129 with
    // 128 entries; two cover 130 with 256.
    for (;;) {
        // A DIFAT sector lists 127 FAT sectors and uses its last entry as the link to the next
        // one, rounded up here: 110 FAT sectors need (1 + 126) / 127 = 1, and 237 need 254 / 127 =
        // 2.
        difatSectors = fatSectors > kHeaderDifatEntries ? (fatSectors - kHeaderDifatEntries + kEntriesPerSector - 2) / (kEntriesPerSector - 1) : 0;
        if (streamSectors + 1 + fatSectors + difatSectors <= fatSectors * kEntriesPerSector) break;
        ++fatSectors;
    }
    const quint32 directorySector = static_cast<quint32>(streamSectors);
    const quint32 firstFatSector = directorySector + 1;
    const quint32 firstDifatSector = firstFatSector + static_cast<quint32>(fatSectors);

    std::vector<quint32> fat(static_cast<std::size_t>(fatSectors) * kEntriesPerSector, kFreeSector);
    // Each entry names the sector that follows, so the stream's chain runs from sector 0 upwards
    // without gaps.
    for (int sector = 0; sector < streamSectors; ++sector)
        fat[sector] = sector + 1 == streamSectors ? kEndOfChain : static_cast<quint32>(sector + 1);
    fat[directorySector] = kEndOfChain;
    for (int i = 0; i < fatSectors; ++i) fat[firstFatSector + i] = kFatSector;
    for (int i = 0; i < difatSectors; ++i) fat[firstDifatSector + i] = kDifatSector;

    QByteArray file;
    file.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    file.append(16, '\0');
    Put16(file, 0x003E);
    Put16(file, 0x0003);
    Put16(file, 0xFFFE);
    // The sector size as a power of two, 2^9 = 512; it has to agree with kSectorSize.
    Put16(file, 9);
    Put16(file, 6);
    file.append(6, '\0');
    Put32(file, 0);
    Put32(file, static_cast<quint32>(fatSectors));
    Put32(file, directorySector);
    Put32(file, 0);
    Put32(file, kMiniStreamCutoff);
    Put32(file, kEndOfChain);
    Put32(file, 0);
    Put32(file, difatSectors ? firstDifatSector : kEndOfChain);
    Put32(file, static_cast<quint32>(difatSectors));
    // The fields above take 76 bytes, and 109 numbers of four bytes fill the header to 512, so
    // sector 0 starts right after it.
    for (int i = 0; i < kHeaderDifatEntries; ++i)
        Put32(file, i < fatSectors ? firstFatSector + static_cast<quint32>(i) : kFreeSector);

    // The parts from here on must follow the order in which the sector numbers were assigned:
    // stream, directory, FAT, DIFAT.
    file += stream;
    PutDirectoryEntry(file, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    PutDirectoryEntry(file, QStringLiteral("Workbook"), 2, kFreeSector, 0, streamSize);
    // Two empty entries fill up the directory's single sector: 4 × 128 = 512 bytes.
    PutDirectoryEntry(file, {}, 0, kFreeSector, 0, 0);
    PutDirectoryEntry(file, {}, 0, kFreeSector, 0, 0);
    for (quint32 entry : fat) Put32(file, entry);
    // Carries on after the FAT sectors listed in the header and keeps counting across the DIFAT
    // sectors; slots past the last FAT sector are marked free.
    int listed = kHeaderDifatEntries;
    for (int i = 0; i < difatSectors; ++i) {
        for (int j = 0; j < kEntriesPerSector - 1; ++j, ++listed)
            Put32(file, listed < fatSectors ? firstFatSector + static_cast<quint32>(listed) : kFreeSector);
        Put32(file, i + 1 < difatSectors ? firstDifatSector + static_cast<quint32>(i + 1) : kEndOfChain);
    }
    return file;
}
