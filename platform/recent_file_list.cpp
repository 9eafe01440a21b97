/*
 * Keeps the paths in an array whose length stays as constructed, an empty string marking an unused
 * place, and carries them to and from the profile and into a menu. Add and Remove change only the
 * array, so WriteList and UpdateMenu must run before the profile or the menu shows it. UpdateMenu
 * fills the first item through the CCmdUI and inserts the others behind it.
 */
#include "platform/recent_file_list.h"

#include "platform/cmd_ui.h"
#include "platform/frame_wnd.h"
#include "platform/profile.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

const QString kEllipsis = QStringLiteral("...");

QString FileNameOf(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so the whole string is returned.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

CRecentFileList::CRecentFileList(unsigned firstId, QString section, QString entryFormat, int size, int maxDisplayLength)
    : m_nFirstId(firstId), m_strSection(std::move(section)), m_strEntryFormat(std::move(entryFormat)),
      m_nMaxDisplayLength(maxDisplayLength), m_names(static_cast<std::size_t>(std::max(size, 0)))
{
}

bool CRecentFileList::Contains(const QString& path) const
{
    return std::find(m_names.begin(), m_names.end(), path) != m_names.end();
}

void CRecentFileList::Add(QString path)
{
    // An empty path in front would make UpdateMenu count no used places, and `end() - 1` below
    // needs at least one place.
    if (m_names.empty() || path.isEmpty())
        return;
    auto found = std::find(m_names.begin(), m_names.end(), path);
    if (found == m_names.end())
        found = m_names.end() - 1;
    // From A, B, C, adding C gives C, A, B; adding D makes the same turn, and D then overwrites C
    // in front.
    std::rotate(m_names.begin(), found, found + 1);
    m_names.front() = std::move(path);
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    m_names.erase(m_names.begin() + index);
    m_names.emplace_back();
}

QString CRecentFileList::EntryName(int index) const
{
    return QString(m_strEntryFormat).replace(QStringLiteral("%d"), QString::number(index + 1));
}

void CRecentFileList::ReadList()
{
    for (int index = 0; index < GetSize(); ++index)
        m_names[static_cast<std::size_t>(index)] = GetProfileString(m_strSection, EntryName(index));
}

void CRecentFileList::WriteList() const
{
    for (int index = 0; index < GetSize(); ++index)
        WriteProfileString(m_strSection, EntryName(index), (*this)[index]);
}

QString CRecentFileList::GetDisplayName(int index) const
{
    // With a limit of 18, "/home/user/docs/a.txt" (21 characters) tries "/.../a.txt" (10),
    // "/.../docs/a.txt" (15) and "/.../user/docs/a.txt" (20, too long), so the second is shown.
    const QString& path = (*this)[index];
    if (path.size() <= m_nMaxDisplayLength)
        return path;
    // The longest tail of whole folders that fits behind the root and the ellipsis.
    const QString lead = QLatin1Char('/') + kEllipsis;
    QString shown = FileNameOf(path);
    for (qsizetype separator = path.lastIndexOf(QLatin1Char('/')); separator > 0;
         separator = path.lastIndexOf(QLatin1Char('/'), separator - 1)) {
        const QString candidate = lead + path.mid(separator);
        if (candidate.size() > m_nMaxDisplayLength)
            break;
        shown = candidate;
    }
    return shown;
}

void CRecentFileList::UpdateMenu(CCmdUI& ui, CFrameWnd& frame)
{
    QAction* placeholder = ui.GetAction();
    // Must come before SetText below replaces the text.
    if (placeholder && m_strOriginal.isNull())
        m_strOriginal = placeholder->text();
    int used = 0;
    while (used < GetSize() && !(*this)[used].isEmpty())
        ++used;
    auto menuText = [this](int index) {
        // The path is put in last, so a "%1" within it stays as it is; a single ampersand would
        // mark a shortcut key.
        return QStringLiteral("&%1 %2").arg(index + 1).arg(GetDisplayName(index).replace(QLatin1Char('&'), QStringLiteral("&&")));
    };

    if (placeholder) {
        for (QObject* owner : placeholder->associatedObjects()) {
            QMenu* menu = qobject_cast<QMenu*>(owner);
            if (!menu)
                continue;
            // Goes over all places, not just the used ones, as the list may have shrunk since the
            // last update; `before` can then not be one of these items.
            for (int index = 1; index < GetSize(); ++index)
                menu->removeAction(&frame.CommandAction(m_nFirstId + static_cast<unsigned>(index)));
            const QList<QAction*> actions = menu->actions();
            const qsizetype at = actions.indexOf(placeholder);
            QAction* before = at + 1 < actions.size() ? actions[at + 1] : nullptr;
            for (int index = 1; index < used; ++index) {
                QAction& item = frame.CommandAction(m_nFirstId + static_cast<unsigned>(index));
                item.setText(menuText(index));
                menu->insertAction(before, &item);
            }
        }
    }
    ui.SetText(used == 0 ? m_strOriginal : menuText(0));
    ui.Enable(used > 0);
}
