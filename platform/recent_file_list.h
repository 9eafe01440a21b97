#pragma once

// The recently used files: a fixed number of full paths, newest first, kept in the profile as
// numbered entries of one section and shown as the menu items of consecutive command ids, which
// take the place of the first id's placeholder item.

#include <QString>

#include <vector>

class CCmdUI;
class CFrameWnd;

class CRecentFileList {
public:
    // `entryFormat` names an entry by its 1-based number in place of "%d" ("File%d"). Longer paths
    // are shown shortened to `maxDisplayLength` characters.
    CRecentFileList(unsigned firstId, QString section, QString entryFormat, int size, int maxDisplayLength);

    int GetSize() const { return static_cast<int>(m_names.size()); }
    // Empty for an unused place.
    const QString& operator[](int index) const { return m_names.at(static_cast<std::size_t>(index)); }
    bool Contains(const QString& path) const;

    // Puts the path first; a path already in the list moves there, otherwise the last one goes.
    // Taken by value, as the path may be one of the list's own entries.
    void Add(QString path);
    // The entries behind move up one place.
    void Remove(int index);

    void ReadList();
    // Writes every place, the unused ones empty, so that a removed path does not come back.
    void WriteList() const;

    // The path as the menu shows it: the whole path when it fits, otherwise the root, "...", and
    // as many of the last folders as fit before the file name, or the file name alone.
    QString GetDisplayName(int index) const;

    // Update handler of the first command id: shows one item per used place, numbered "&1", "&2",
    // ... in the menu that holds it, or the placeholder disabled while the list is empty.
    void UpdateMenu(CCmdUI& ui, CFrameWnd& frame);

private:
    QString EntryName(int index) const;

    unsigned m_nFirstId;
    QString m_strSection;
    QString m_strEntryFormat;
    int m_nMaxDisplayLength;
    std::vector<QString> m_names;
    // The placeholder's text, taken when the menu is first brought up to date.
    QString m_strOriginal;
};
