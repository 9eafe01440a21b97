/*
 * Checks that a data file is looked for in the program's own folder and in the share folder next
 * to it, using a temporary install tree that is filled step by step.
 */
#include "platform/data_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DataFiles, FoundBesideTheProgramOrInTheInstalledShareFolder)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    // Neither folder exists yet, and the answer is an empty string.
    EXPECT_EQ(FindDataFileIn(prefix.path() + "/bin", QStringLiteral("FtoH.map")), QString());
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/milteapro3")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_SOURCE_RES_DIR "/data/FtoH.map"),
                            prefix.path() + "/share/milteapro3/FtoH.map"));
    EXPECT_EQ(FindDataFileIn(prefix.path() + "/bin", QStringLiteral("FtoH.map")),
              prefix.path() + "/share/milteapro3/FtoH.map");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_SOURCE_RES_DIR "/data/FtoH.map"),
                            prefix.path() + "/bin/FtoH.map"));
    // Both copies exist now, and the one beside the program wins.
    EXPECT_EQ(FindDataFileIn(prefix.path() + "/bin", QStringLiteral("FtoH.map")),
              prefix.path() + "/bin/FtoH.map");
}
