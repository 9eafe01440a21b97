/*
 * Reads the desktop entry and the MIME description from the source tree and checks that they agree
 * on one document type. The entry's MimeType value is kept until the XML has given the type name,
 * and the two are compared last.
 */
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The desktop entry installed with the program opens documents of the type its MIME file gives
// the ".cv3" files.
TEST(DesktopEntry, OpensTheDocumentTypeOfCv3FilesWithTheProgram)
{
    QFile desktop(QStringLiteral(CORVANE_SOURCE_RES_DIR "/desktop/milteapro3.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("[Desktop Entry]"));
    QMap<QString, QString> entry;
    // Only the first equals sign separates key from value, so a value may hold further ones; the
    // group header on the first line is left out.
    for (const QString& line : lines.mid(1))
        entry.insert(line.section('=', 0, 0), line.section('=', 1));
    EXPECT_EQ(entry.value("Type"), QStringLiteral("Application"));
    EXPECT_EQ(entry.value("Exec"), QStringLiteral("milteapro3 %f"));
    EXPECT_EQ(entry.value("Name"), QString::fromUtf8(u8"ミルテアPRO3"));
    const QString mimeTypes = entry.value("MimeType");

    QFile mime(QStringLiteral(CORVANE_SOURCE_RES_DIR "/desktop/milteapro3.xml"));
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&mime);
    QString type;
    QStringList globs;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value("type").toString();
        else if (xml.name() == QLatin1String("glob"))
            globs << xml.attributes().value("pattern").toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(globs, QStringList({"*.cv3"}));
    ASSERT_FALSE(type.isEmpty());
    // MimeType is a list whose entries end in a semicolon, so a single type is its name plus that
    // sign.
    EXPECT_EQ(mimeTypes, type + ';');
}

} // namespace
