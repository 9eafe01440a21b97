#pragma once

// Wide strings (QString, UTF-16 code units) in archives: a signed 32-bit count of code units,
// then the units, little-endian, without terminator. Storing writes the whole string;
// loading keeps at most the first 2000 units, up to the first U+0000 among them, and leaves
// the archive right behind the record.

#include <QByteArray>
#include <QString>

class CArchive;

// The longest text a loaded wide string keeps.
constexpr int maxLoadedWStringLength = 2000;
// Every archived wide string holds at least its 4-byte count; readers of containers check
// their count against it.
constexpr unsigned leastArchivedWStringSize = 4;

// An ANSI (code page 932) text up to its first NUL, as a wide string.
QString CStringToWString(const QByteArray& ansi);

void WriteWString(CArchive& ar, const QString& text);
// A negative count, or one larger than the data left, is badFormat.
QString ReadWString(CArchive& ar);
// Writes `text` when the archive stores, replaces it with the loaded text when it loads.
void SerializeWString(CArchive& ar, QString& text);
