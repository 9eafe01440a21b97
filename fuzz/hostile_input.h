#pragma once

// Input from outside read as the program reads it, then drawn on a small bitmap as the form view
// and the printer draw it. Each returns whether the input was accepted; a refused one throws
// nothing out. Shared by the fuzzing harnesses and the tests of the hostile inputs they found.

#include <QByteArray>
#include <QString>

bool ReadAndDrawDocumentFile(const QByteArray& bytes);
bool ReadAndDrawObjectClipBlock(const QByteArray& bytes);
bool ReadAndDrawImageRecord(const QByteArray& bytes);

// The bytes as a document file opened in a shown main window, painted at the document's zoom
// with both rulers shown.
bool OpenAndPaintDocumentFile(const QByteArray& bytes);
// The bytes as a table-data file of the kind the extension ("csv", "mtd") names, loaded as the
// document loads one.
bool LoadTableDataFile(const QByteArray& bytes, const QString& extension);
// The bytes as the workbook reader's output, read with and without a sheet asked for.
bool ReadWorkbookReaderOutput(const QByteArray& bytes);
