#pragma once

// Input from outside read as the program reads it, then drawn on a small bitmap as the form view
// and the printer draw it. Each returns whether the input was accepted; a refused one throws
// nothing out. Shared by the fuzzing harnesses and the tests of the hostile inputs they found.

#include <QByteArray>

bool ReadAndDrawDocumentFile(const QByteArray& bytes);
bool ReadAndDrawObjectClipBlock(const QByteArray& bytes);
bool ReadAndDrawImageRecord(const QByteArray& bytes);
