/*
 * Keeps one set of dialog folders and filter indexes in memory and moves it to and from the
 * profile. ReadDialogFolders and WriteDialogFolders both walk kStoredChoices, so one row of that
 * table ties a member to its entries in both directions. Reading has to come before the dialogs
 * use the values, and writing after their last change.
 */
#include "app/dialog_folders.h"

#include "platform/profile.h"

#include <QFileInfo>

namespace {

const QString kInitPath = QStringLiteral("InitPath");

// One row of the table: the member pointer picks the choice inside whatever DialogFolders object
// it is applied to.
struct StoredChoice {
    FileDialogChoice DialogFolders::*choice;
    const char* pathEntry;
    const char* filterEntry;
    const char* kindFolder;
    int defaultFilter;
};

// In the order the values are written.
const StoredChoice kStoredChoices[] = {
    {&DialogFolders::image, "ImagePath", "ImageFilter", "Image", 0},
    {&DialogFolders::data, "DataPath", "DataFilter", "Data", 1},
    {&DialogFolders::table, "TablePath", "TableFilter", "Table", 1},
    {&DialogFolders::imageObject, "ImageObjOpenPath", "ImageObjOpenFilter", "Image", 1},
    {&DialogFolders::printToImage, "PrintToImagePath", "PrintToImageFilter", "Image", 1},
};

} // namespace

DialogFolders& RememberedDialogFolders()
{
    static DialogFolders folders;
    return folders;
}

QString ResolveStoredFolder(const QString& stored, const QString& dataFolder, const QString& kindFolder)
{
    if (stored.isEmpty())
        return dataFolder + QLatin1Char('/') + kindFolder;
    // The stored backslash serves as the separator: with dataFolder "C:/d", the value "\Image\new"
    // gives "C:/d/Image/new".
    if (stored.startsWith(QLatin1Char('\\')))
        return dataFolder + QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return stored;
}

QString FolderOfChosenFile(const QString& path)
{
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

int TableDataFileType(const QString& path, int fallback)
{
    // The last three characters are compared, not the part after the dot: "LIST.CSV" gives 2,
    // while "list.xlsx" ends in "lsx" and gives the fallback.
    const QString extension = path.right(3).toLower();
    if (extension == u"mtd") return 1;
    if (extension == u"csv") return 2;
    if (extension == u"xls") return 3;
    return fallback;
}

void ReadDialogFolders(const QString& dataFolder)
{
    DialogFolders& folders = RememberedDialogFolders();
    for (const StoredChoice& stored : kStoredChoices) {
        FileDialogChoice& choice = folders.*stored.choice;
        choice.folder = ResolveStoredFolder(GetProfileString(kInitPath, QLatin1String(stored.pathEntry)), dataFolder,
                                            QLatin1String(stored.kindFolder));
        choice.filterIndex = GetProfileInt(kInitPath, QLatin1String(stored.filterEntry), stored.defaultFilter);
    }
}

void WriteDialogFolders()
{
    const DialogFolders& folders = RememberedDialogFolders();
    for (const StoredChoice& stored : kStoredChoices) {
        const FileDialogChoice& choice = folders.*stored.choice;
        // The folder is written in its resolved form, so an entry that was empty or began with a
        // backslash becomes a full path after one run.
        WriteProfileString(kInitPath, QLatin1String(stored.pathEntry), choice.folder);
        WriteProfileInt(kInitPath, QLatin1String(stored.filterEntry), choice.filterIndex);
    }
}
