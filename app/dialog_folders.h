#pragma once

// Where the program's file dialogs open: the folder and the filter index of each kind of dialog,
// kept for the whole run, read from the profile section "InitPath" at start and written back at
// the end. A confirmed dialog stores its folder with the trailing separator.

#include <QString>

struct FileDialogChoice {
    QString folder;
    int filterIndex = 0; // 1-based
};

struct DialogFolders {
    FileDialogChoice image;        // background image
    FileDialogChoice table;        // document files
    FileDialogChoice data;         // table-data files
    FileDialogChoice imageObject;  // the picture of an image object
    FileDialogChoice printToImage; // the print result saved as an image
};

DialogFolders& RememberedDialogFolders();

// Reads all five from the profile. A folder value is taken as it is stored, except that an empty
// one stands for the folder of its kind ("Image", "Table" or "Data") in `dataFolder`, and one
// that begins with a backslash for that path inside `dataFolder`.
void ReadDialogFolders(const QString& dataFolder);
void WriteDialogFolders();

// What a confirmed dialog remembers of the chosen file: its folder, with the trailing separator.
QString FolderOfChosenFile(const QString& path);

// The kind of a table-data file by its extension (1 mtd, 2 csv, 3 xls), which is the save
// dialog's filter index for it; `fallback` for any other name.
int TableDataFileType(const QString& path, int fallback);

// The folder a stored value names, by the rules above; `kindFolder` is the name of its kind.
QString ResolveStoredFolder(const QString& stored, const QString& dataFolder, const QString& kindFolder);
