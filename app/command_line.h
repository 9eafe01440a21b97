#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the start (arguments as QCoreApplication::arguments gives them,
// the program first).
struct CCommandLineInfo {
    // The first argument that is no option; empty when there is none.
    QString m_strFileName;
    // "/Embedding" or "-Embedding": started to serve a document to another program.
    bool m_bRunEmbedded = false;
    // "/Automation" or "-Automation": started to be driven by another program.
    bool m_bRunAutomated = false;
};

// Options ("-x", and the switches above with either lead character, in any letter case) are no
// file names; any other argument is, so an absolute path is never taken for a switch.
CCommandLineInfo ParseCommandLine(const QStringList& arguments);
