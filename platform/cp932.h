#pragma once

// Code page 932 (Windows-31J) at the program's edges: archives, CSV, the clipboard.
// Inside the program every text is a QString.
//
// Decoding follows Windows: the single bytes 0x80, 0xA0, 0xFD, 0xFE and 0xFF become U+0080,
// U+F8F0, U+F8F1, U+F8F2 and U+F8F3; a byte pair that is not a character (and a lead byte
// without its trail byte) becomes one U+30FB KATAKANA MIDDLE DOT, the code page's default
// character. Encoding writes '?' for every character the code page does not hold (one '?'
// for a character outside the BMP, too).

#include <QByteArray>
#include <QString>

QString FromCp932(const QByteArray& bytes);
QByteArray ToCp932(const QString& text);

// The longest leading part of `text` whose code-page-932 form takes at most `bytes` bytes; a
// double-byte character (or a surrogate pair) is never split.
QString LeftWithinCp932Bytes(const QString& text, qsizetype bytes);

// Appends the text of `bytes` to `out`, decoded as FromCp932 does, through a table built once:
// the readers of large files decode field by field without a call into iconv for each. False when
// the bytes are no text of the code page (see IsCp932Text); they are decoded all the same.
bool AppendFromCp932(QString& out, QByteArrayView bytes);

// Whether the bytes are text of the code page: every lead byte followed by a trail byte that
// makes a character with it, and none of the single bytes that only Windows maps (see above).
bool IsCp932Text(QByteArrayView bytes);

// Where the first character of `text` stands that the code page does not hold (a surrogate pair
// counting as one character); -1 when ToCp932 writes every character.
qsizetype FirstCharacterCp932Lacks(const QString& text);
