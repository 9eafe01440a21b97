#pragma once

// Choosing a background picture: the image open dialog as both the load command and the opening
// of older documents show it, and the picture the choice gives.

#include <QString>

#include <memory>

class CImage;
class CImageOpenDialog;
class QWidget;

// Open mode, BMP, JPEG and PDF filters, the title, the remembered folder, the first filter and
// the resolution PDF pages were last rendered at.
std::unique_ptr<CImageOpenDialog> MakeBackgroundOpenDialog(QWidget* parent);

// The picture the confirmed dialog names: the file read as it is, or its chosen PDF page rendered
// at the chosen resolution (which is remembered for the next time). Null, with the user told by
// name, when there is none.
std::unique_ptr<CImage> ReadBackgroundFile(const CImageOpenDialog& dialog);

// The path ends in the three letters in any letter case.
bool HasExtension(const QString& path, const char* extension);
