/*
 * Feeds a table of argument lists to ParseCommandLine and checks the file name and both server
 * flags of each result.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

TEST(CommandLine, TheFirstArgumentThatIsNoOptionNamesTheDocumentAndTheServerSwitchesAreNoted)
{
    struct Case {
        QStringList arguments;
        QString fileName;
        bool embedded;
        bool automated;
    };
    // The first entry of each list is the program's own name, so a list of nothing else gives an
    // empty file name. A switch counts with a slash or a dash and in either letter case, and a
    // file name after it is still found; other words that start with a dash are passed over.
    const Case cases[] = {
        {{"milteapro3"}, "", false, false},
        {{"milteapro3", "/home/user/form.cv3"}, "/home/user/form.cv3", false, false},
        {{"milteapro3", "form.cv3", "other.cv3"}, "form.cv3", false, false},
        {{"milteapro3", "/Embedding"}, "", true, false},
        {{"milteapro3", "-embedding", "/home/user/form.cv3"}, "/home/user/form.cv3", true, false},
        {{"milteapro3", "/automation", "-platform", "-x"}, "", false, true},
        {{"milteapro3", "-Automation", "/Embedding"}, "", true, true},
        // Only the two switch names are switches; a folder of that name is a path.
        {{"milteapro3", "/Embedding/form.cv3"}, "/Embedding/form.cv3", false, false},
        {{"milteapro3", "-x", QString::fromUtf8(u8"帳票 1.cv3")}, QString::fromUtf8(u8"帳票 1.cv3"), false, false},
    };
    for (const Case& c : cases) {
        const CCommandLineInfo info = ParseCommandLine(c.arguments);
        EXPECT_EQ(info.m_strFileName, c.fileName) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.m_bRunEmbedded, c.embedded) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.m_bRunAutomated, c.automated) << c.arguments.join(' ').toStdString();
    }
}
