#include "app/command_line.h"

#include <gtest/gtest.h>

TEST(CommandLine, TheFirstArgumentThatIsNoSwitchNamesTheDocument)
{
    struct Case {
        QStringList arguments;
        QString document;
    };
    const Case cases[] = {
        {{"milteapro3"}, ""},
        {{"milteapro3", "/home/user/form.cv3"}, "/home/user/form.cv3"},
        {{"milteapro3", "form.cv3", "other.cv3"}, "form.cv3"},
        {{"milteapro3", "/Embedding"}, ""},
        {{"milteapro3", "/automation", "-platform", "-x"}, ""},
        {{"milteapro3", "-x", QString::fromUtf8(u8"帳票 1.cv3")}, QString::fromUtf8(u8"帳票 1.cv3")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentNameFromCommandLine(c.arguments), c.document) << c.arguments.join(' ').toStdString();
}
