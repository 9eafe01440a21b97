/*
 * Writes and reads the program's settings by section and entry, through functions that store them
 * with QSettings. The fixture chooses the profile by setting the application and company names for
 * the whole process, empties it around each test and restores the names. One test also reads the
 * settings file itself, to see the stored text.
 */
#include "platform/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The profile of the program itself, emptied before each test.
class ProfileTest : public ::testing::Test {
protected:
    // The names come first: a default QSettings picks its file by them, so clearing earlier would
    // empty another profile.
    void SetUp() override
    {
        m_savedApplication = QCoreApplication::applicationName();
        m_savedCompany = QCoreApplication::organizationName();
        QCoreApplication::setApplicationName(QString::fromUtf8(u8"ミルテアPRO3"));
        SetRegistryKey(QStringLiteral("BRISVANE"));
        QSettings().clear();
    }
    void TearDown() override
    {
        // Cleared while the test's names are still set, for the same reason.
        QSettings().clear();
        QCoreApplication::setApplicationName(m_savedApplication);
        QCoreApplication::setOrganizationName(m_savedCompany);
        // Undoes the German locale that one test sets for the whole process.
        QLocale::setDefault(QLocale::c());
    }

    static QString ProfileFileText()
    {
        // QSettings may hold changes back, so they are written out before the file is read. A file
        // that cannot be opened gives an empty text, and the searches in it then fail.
        QSettings().sync();
        QFile file(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QString::fromUtf8(u8"BRISVANE/ミルテアPRO3.conf")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QString m_savedApplication;
    QString m_savedCompany;
};

TEST_F(ProfileTest, AbsentValuesGiveTheDefaults)
{
    EXPECT_EQ(GetProfileInt("InitPath", "TableFilter", 1), 1);
    EXPECT_EQ(GetProfileInt("Settings", "PreviewPages", 0), 0);
    EXPECT_EQ(GetProfileString("InitPath", "ImagePath"), QString());
    EXPECT_EQ(GetProfileString("Environ", "FontName", QString::fromUtf8(u8"ＭＳ Ｐゴシック")), QString::fromUtf8(u8"ＭＳ Ｐゴシック"));
}

TEST_F(ProfileTest, ValuesReadBackAsWrittenInTheirSections)
{
    const QString path = QString::fromUtf8(u8"/home/user/帳票/請求書.cv3");
    WriteProfileString("Recent File List", "File1", path);
    WriteProfileInt("InitPath", "ImageFilter", 3);
    WriteProfileInt("Print", "OffsetX", -250);
    // A stored 0 read with a default of 1 shows that zero is not taken for a missing value.
    WriteProfileInt("Environ", "Hor", 0);

    EXPECT_EQ(GetProfileString("Recent File List", "File1"), path);
    EXPECT_EQ(GetProfileInt("InitPath", "ImageFilter", 1), 3);
    EXPECT_EQ(GetProfileInt("Print", "OffsetX", 0), -250);
    EXPECT_EQ(GetProfileInt("Environ", "Hor", 1), 0);
    // The same entry name in another section is another value.
    EXPECT_EQ(GetProfileInt("Shape", "Hor", 7), 7);
}

TEST_F(ProfileTest, NumbersAreStoredAsCLocaleTextUnderTheCompanyAndApplicationKeys)
{
    // German groups digits, so text made with the default locale would read 1.234.567.
    QLocale::setDefault(QLocale(QLocale::German));
    WriteProfileInt("Environ", "PdfResolution", 1234567);
    WriteProfileInt("Print", "OffsetY", -42);

    const QString text = ProfileFileText();
    EXPECT_TRUE(text.contains("PdfResolution=1234567")) << text.toStdString();
    EXPECT_TRUE(text.contains("OffsetY=-42")) << text.toStdString();
}

TEST_F(ProfileTest, AnIntegerReadOfTextThatIsNoNumberGivesTheDefault)
{
    WriteProfileString("Environ", "Line", "thick");
    WriteProfileString("Environ", "Same", "");
    WriteProfileString("Environ", "Trans", " 12 ");
    EXPECT_EQ(GetProfileInt("Environ", "Line", 999), 999);
    EXPECT_EQ(GetProfileInt("Environ", "Same", 5), 5);
    // Spaces round a number are ignored, while text such as "thick" gives the default.
    EXPECT_EQ(GetProfileInt("Environ", "Trans", 0), 12);
}

} // namespace
