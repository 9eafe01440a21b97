#pragma once

// The two oldest layouts of the document file, which hold neither background image nor table
// data but name the files they come from: the 1.0 layout and the one without a version.

#include "app/document_file_items.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CArchive;
class CImage;
class CTable;

// Everything an old layout holds before its display items.
struct OldLayoutHeader {
    // The 1.0 layout; the items up to the table folder are only there.
    bool isLayout1 = false;
    int nextObjectNumber = 0;
    int currentRow = 0;
    // 1-based table rows marked for printing.
    std::vector<int> markedRows;
    bool headerRow = false;
    int stretchFormat = 0;
    double widthRate = 1.0;
    double heightRate = 1.0;
    bool fitPage = false;
    bool printBackground = false;
    DocumentPrinter printer;
    // Inches.
    double horMove = 0.0;
    double verMove = 0.0;
    int unitMode = 0;
    QStringList fixedTexts;
    QStringList recentTexts;

    // The external files: folder and name each, joined with a backslash.
    QString tableFolder;
    QString tableFileName;
    QString imageFolder;
    QString imageFileName;

    bool NamesImage() const { return !imageFolder.isEmpty() && !imageFileName.isEmpty(); }
    bool NamesTable() const { return !tableFolder.isEmpty() && !tableFileName.isEmpty(); }
};

// Reads the header after the file's first string: the version text "1.0" of the 1.0 layout, or
// the table folder of the layout without version. A marked-row list longer than a table can be,
// and scale values that give no finite rate, are badFormat.
OldLayoutHeader ReadOldLayoutHeader(CArchive& ar, const QString& firstString, bool isLayout1);

// The external files of an old document, loaded before it is read.
struct OldLayoutFiles {
    OldLayoutFiles();
    OldLayoutFiles(OldLayoutFiles&&) noexcept;
    OldLayoutFiles& operator=(OldLayoutFiles&&) noexcept;
    ~OldLayoutFiles();

    std::unique_ptr<CImage> image;
    std::unique_ptr<CTable> table;
    // The user chose to go on without the table data.
    bool tableRefused = false;
};
