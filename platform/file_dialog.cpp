/*
 * Turns the framework's filter text and settings into calls on Qt's file dialog. The constructor
 * fixes mode, flags and filters; DoModal applies m_ofn just before running, so callers fill it in
 * between, and writes the chosen filter back. The path getters read the selection afterwards.
 */
#include "platform/file_dialog.h"

#include "platform/message_box.h"
#include "platform/modal_seam.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QRegularExpression>

QStringList NameFiltersFromFilterText(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // "Image|*.bmp;*.dib||" splits into a name, its patterns and two empty parts, giving "Image
    // (*.bmp *.dib)"; the empty name at index 2 then ends the loop. A last name without patterns
    // is dropped.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        QString name = parts[i];
        static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        name.remove(shownPatterns);
        filters << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return filters;
}

CFileDialog::CFileDialog(bool open, const QString& defaultExtension, const QString& fileName, DWORD flags,
                         const QString& filter, QWidget* parent)
    : QFileDialog(parent), m_strFileName(fileName)
{
    // Our own panels go into the dialog's layout, which only the non-native dialog has.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(flags & OFN_FILEMUSTEXIST ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, !(flags & OFN_OVERWRITEPROMPT));
    setDefaultSuffix(defaultExtension);
    setNameFilters(NameFiltersFromFilterText(filter));
}

int CFileDialog::DoModal()
{
    if (!m_ofn.title.isEmpty()) setWindowTitle(m_ofn.title);
    if (!m_ofn.initialDir.isEmpty()) setDirectory(m_ofn.initialDir);
    const QStringList filters = nameFilters();
    if (m_ofn.filterIndex >= 1 && m_ofn.filterIndex <= filters.size()) selectNameFilter(filters[m_ofn.filterIndex - 1]);
    if (!m_strFileName.isEmpty()) selectFile(m_strFileName);

    const int result = RunModalDialog(*this);
    // Back to 1-based: the first filter gives 0 + 1 = 1, one not found -1 + 1 = 0. Cancelling
    // leaves the index unchanged.
    if (result == IDOK) m_ofn.filterIndex = static_cast<int>(filters.indexOf(selectedNameFilter())) + 1;
    return result == IDOK ? IDOK : IDCANCEL;
}

QString CFileDialog::GetPathName() const
{
    // value(0) gives an empty string when nothing is selected.
    return selectedFiles().value(0);
}

QString CFileDialog::GetFileName() const
{
    return QFileInfo(GetPathName()).fileName();
}

void CFileDialog::AddPanel(QWidget* panel)
{
    // rowCount() is the first row below the existing ones. In a layout other than a grid the panel
    // is not placed.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) grid->addWidget(panel, grid->rowCount(), 0, 1, grid->columnCount());
}
