#include "platform/print_output_file.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// A new, empty file of a name no other file has, beside `path`, with the permissions of `path`
// where it exists; empty when none could be made.
QString CreateFileBeside(const QString& path)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = path + u'.' + QString::number(QRandomGenerator::global()->generate(), 36);
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFile::exists(path)) file.setPermissions(QFile::permissions(path));
            return name;
        }
        if (!file.exists()) return {};
    }
    return {};
}

} // namespace

PrintOutputFile::PrintOutputFile(QPrinter& printer) : m_printer(printer), m_target(printer.outputFileName())
{
    if (m_target.isEmpty()) return;
    const QFileInfo chosen(m_target);
    m_replaced = chosen.isSymLink() ? chosen.symLinkTarget() : m_target;
    m_temporary = CreateFileBeside(m_replaced);
    if (!m_temporary.isEmpty()) m_printer.setOutputFileName(m_temporary);
}

PrintOutputFile::~PrintOutputFile()
{
    if (!m_temporary.isEmpty()) QFile::remove(m_temporary);
    if (!m_target.isEmpty()) m_printer.setOutputFileName(m_target);
}

bool PrintOutputFile::Commit()
{
    if (m_temporary.isEmpty()) return IsReady();
    // rename() puts the new file in place in one step, over the old one.
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_replaced).constData()) != 0)
        return false;
    m_temporary.clear();
    return true;
}
