#pragma once

// The framework's file dialog: a non-native file dialog, filled from the framework's filter text
// and open-file settings, run through the modal seam, with room for a panel of the caller's own
// below the file list.

#include "platform/win_types.h"

#include <QFileDialog>
#include <QString>
#include <QStringList>

class QWidget;

// Open-file flags the program passes.
enum : DWORD {
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_PATHMUSTEXIST = 0x800,
    OFN_FILEMUSTEXIST = 0x1000,
    OFN_EXPLORER = 0x80000,
};

// The name filters of a filter text "name|patterns|name|patterns||", patterns separated by
// semicolons. A name that already shows its patterns in parentheses at its end shows them as the
// filter matches them.
QStringList NameFiltersFromFilterText(const QString& filter);

class CFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // The settings read when the dialog runs; the filter index is 1-based (0 takes the first).
    struct OpenFileSettings {
        QString initialDir;
        int filterIndex = 0;
        QString title;
    };

    CFileDialog(bool open, const QString& defaultExtension, const QString& fileName, DWORD flags, const QString& filter,
                QWidget* parent);

    OpenFileSettings m_ofn;

    // IDOK or IDCANCEL. Afterwards m_ofn.filterIndex holds the filter the user left chosen.
    virtual int DoModal();
    // The chosen file's full path, and its name without the folder.
    QString GetPathName() const;
    QString GetFileName() const;

protected:
    // Puts the panel below the file list, across the dialog's width.
    void AddPanel(QWidget* panel);

private:
    QString m_strFileName;
};
