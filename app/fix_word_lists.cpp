/*
 * Stores the fixed and recent texts as two profile values of the section "FixWord", each a single
 * string with one text per line. The load functions replace the caller's list and cut it to its
 * limit, while the save functions write the list whole.
 */
#include "app/corvane_app.h"

#include "platform/profile.h"

namespace {

const QString kSection = QStringLiteral("FixWord");
const QString kHistory = QStringLiteral("History");
const QString kInit = QStringLiteral("Init");

// The entries of the value, empty ones skipped; the oldest go beyond `most`.
QStringList ReadList(const QString& entry, qsizetype most)
{
    QStringList texts = GetProfileString(kSection, entry).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The newest texts stand at the end, so the surplus goes from the front: with 5 texts and a
    // limit of 3, the first 2 are removed.
    if (texts.size() > most) texts.remove(0, texts.size() - most);
    return texts;
}

void WriteList(const QString& entry, const QStringList& texts)
{
    QString value;
    // Each text ends in a newline, which ReadList splits at, so a text that contains one comes
    // back as two.
    for (const QString& text : texts) value += text + QLatin1Char('\n');
    WriteProfileString(kSection, entry, value);
}

} // namespace

void CCorvaneApp::LoadFixWordHistory(QStringList& texts)
{
    texts = ReadList(kHistory, CCorvaneApp::kMostFixedTexts);
}

void CCorvaneApp::LoadFixWordInit(QStringList& texts)
{
    texts = ReadList(kInit, CCorvaneApp::kMostRecentTexts);
}

void CCorvaneApp::SaveFixWordHistory(const QStringList& texts)
{
    WriteList(kHistory, texts);
}

void CCorvaneApp::SaveFixWordInit(const QStringList& texts)
{
    WriteList(kInit, texts);
}
