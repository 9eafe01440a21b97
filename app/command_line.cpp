#include "app/command_line.h"

namespace {

bool IsSwitch(const QString& argument)
{
    if (argument.startsWith(QLatin1Char('-')))
        return true;
    return argument.compare(QLatin1String("/Embedding"), Qt::CaseInsensitive) == 0
        || argument.compare(QLatin1String("/Automation"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString DocumentNameFromCommandLine(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!IsSwitch(arguments[i]))
            return arguments[i];
    }
    return QString();
}
