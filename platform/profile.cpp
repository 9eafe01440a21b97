/*
 * Reads and writes named values through QSettings, in the user's native settings for the
 * application's organization and name. The free functions open the settings anew for each call,
 * while a ProfileReader keeps one opening for its lifetime. SetRegistryKey has to run before
 * either, since an opening takes the names in force at that moment.
 */
#include "platform/profile.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

std::unique_ptr<QSettings> OpenProfile()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                                       QCoreApplication::applicationName());
}

// Section "Window" and entry "Width" give "Window/Width", which QSettings keeps as the entry Width
// in the group Window.
QString Key(const QString& section, const QString& entry)
{
    return section + QLatin1Char('/') + entry;
}

} // namespace

void SetRegistryKey(const QString& company)
{
    QCoreApplication::setOrganizationName(company);
}

ProfileReader::ProfileReader() : m_settings(OpenProfile()) {}

ProfileReader::~ProfileReader() = default;

int ProfileReader::GetInt(const QString& section, const QString& entry, int defaultValue) const
{
    const QVariant stored = m_settings->value(Key(section, entry));
    if (!stored.isValid())
        return defaultValue;
    // A value that is not a whole number counts as absent, as a registry value of the wrong type does.
    bool isNumber = false;
    // " 42 " reads as 42, while "4.5", an empty text or "3000000000", too large for an int, give
    // the default.
    const int value = stored.toString().trimmed().toInt(&isNumber);
    return isNumber ? value : defaultValue;
}

QString ProfileReader::GetString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    const QVariant stored = m_settings->value(Key(section, entry));
    // A stored empty text counts as present and is returned in place of the default.
    return stored.isValid() ? stored.toString() : defaultValue;
}

int GetProfileInt(const QString& section, const QString& entry, int defaultValue)
{
    return ProfileReader().GetInt(section, entry, defaultValue);
}

QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue)
{
    return ProfileReader().GetString(section, entry, defaultValue);
}

void WriteProfileInt(const QString& section, const QString& entry, int value)
{
    // The temporary QSettings writes its change out when it is destroyed at the end of this
    // statement.
    OpenProfile()->setValue(Key(section, entry), QString::number(value));
}

void WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    OpenProfile()->setValue(Key(section, entry), value);
}

QByteArray GetProfileBinary(const QString& section, const QString& entry)
{
    return OpenProfile()->value(Key(section, entry)).toByteArray();
}

void WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& value)
{
    OpenProfile()->setValue(Key(section, entry), value);
}
