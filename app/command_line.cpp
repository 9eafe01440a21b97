/*
 * Sorts the program's arguments into two start flags and one file name, in a single pass that
 * skips the program's own path at index 0.
 */
#include "app/command_line.h"

namespace {

bool IsSwitchNamed(const QString& argument, QLatin1String name)
{
    if (!argument.startsWith(QLatin1Char('/')) && !argument.startsWith(QLatin1Char('-')))
        return false;
    return argument.mid(1).compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

CCommandLineInfo ParseCommandLine(const QStringList& arguments)
{
    CCommandLineInfo info;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // "/home/a" matches neither switch and has no leading '-', so it becomes the file name;
        // later names are ignored.
        if (IsSwitchNamed(argument, QLatin1String("Embedding")))
            info.m_bRunEmbedded = true;
        else if (IsSwitchNamed(argument, QLatin1String("Automation")))
            info.m_bRunAutomated = true;
        else if (!argument.startsWith(QLatin1Char('-')) && info.m_strFileName.isEmpty())
            info.m_strFileName = argument;
    }
    return info;
}
