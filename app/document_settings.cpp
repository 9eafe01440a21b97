/*
 * Builds the default settings of a document from the profile and writes the print correction back.
 * Rates, moves and UnitMode are kept as text through the small helpers, while StretchFormat is
 * kept as an integer. DocumentSettings::FromRegistry starts from the member defaults and replaces
 * only the print correction and the two text lists, so the guides and the other options do not
 * depend on the profile.
 */
#include "app/document_settings.h"

#include "app/corvane_app.h"
#include "foundation/c_locale_number.h"
#include "platform/profile.h"

namespace {

const QString kPrintSection = QStringLiteral("Print");

double ReadRate(const QString& entry, const QString& defaultText)
{
    // The default text serves only a missing entry: without "WidthRate" the rate is 1.0, but an
    // entry holding "abc" gives 0.
    return CLocaleAtof(GetProfileString(kPrintSection, entry, defaultText));
}

int ReadWholeNumber(const QString& entry)
{
    return CLocaleAtoi(GetProfileString(kPrintSection, entry, QStringLiteral("0")));
}

void WriteRate(const QString& entry, double value)
{
    // The C locale form keeps the decimal point whatever the user's locale, as ReadRate expects;
    // six decimals remain, so 0.1234567 is stored as 0.123457.
    WriteProfileString(kPrintSection, entry, CLocaleFixed(value));
}

void WriteWholeNumber(const QString& entry, int value)
{
    WriteProfileString(kPrintSection, entry, QString::number(value));
}

} // namespace

PrintCorrection PrintCorrection::FromRegistry()
{
    const QString one = QStringLiteral("1.0");
    const QString zero = QStringLiteral("0.0");
    PrintCorrection values;
    // StretchFormat must keep the integer calls in both directions, since the other values pass
    // through the text helpers.
    values.stretchFormat = GetProfileInt(kPrintSection, QStringLiteral("StretchFormat"), 0);
    values.widthRate = ReadRate(QStringLiteral("WidthRate"), one);
    values.heightRate = ReadRate(QStringLiteral("HeightRate"), one);
    values.horMove = ReadRate(QStringLiteral("HorMove"), zero);
    values.verMove = ReadRate(QStringLiteral("VerMove"), zero);
    values.unitMode = ReadWholeNumber(QStringLiteral("UnitMode"));
    values.objWidthRate = ReadRate(QStringLiteral("ObjWidthRate"), one);
    values.objHeightRate = ReadRate(QStringLiteral("ObjHeightRate"), one);
    values.objHorMove = ReadRate(QStringLiteral("ObjHorMove"), zero);
    values.objVerMove = ReadRate(QStringLiteral("ObjVerMove"), zero);
    // loadedStretchFormat is not read from the profile and stays 0 until a document supplies it.
    return values;
}

void PrintCorrection::WriteToRegistry() const
{
    WriteProfileInt(kPrintSection, QStringLiteral("StretchFormat"), stretchFormat);
    WriteRate(QStringLiteral("WidthRate"), widthRate);
    WriteRate(QStringLiteral("HeightRate"), heightRate);
    WriteRate(QStringLiteral("HorMove"), horMove);
    WriteRate(QStringLiteral("VerMove"), verMove);
    WriteWholeNumber(QStringLiteral("UnitMode"), unitMode);
    WriteRate(QStringLiteral("ObjWidthRate"), objWidthRate);
    WriteRate(QStringLiteral("ObjHeightRate"), objHeightRate);
    WriteRate(QStringLiteral("ObjHorMove"), objHorMove);
    WriteRate(QStringLiteral("ObjVerMove"), objVerMove);
    // The entry takes the value loaded from a document, not the current stretchFormat, so the two
    // entries can differ after the user changes the latter.
    WriteWholeNumber(QStringLiteral("ObjUnitMode"), loadedStretchFormat);
}

DocumentSettings DocumentSettings::FromRegistry()
{
    DocumentSettings settings;
    settings.print = PrintCorrection::FromRegistry();
    CCorvaneApp::LoadFixWordHistory(settings.fixedTexts);
    CCorvaneApp::LoadFixWordInit(settings.recentTexts);
    return settings;
}
