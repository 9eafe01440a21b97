#pragma once

// The application profile: named values in sections, kept per user under the company key and the
// application's name. Numbers are stored as C-locale text, so the files read the same whatever
// the user's locale.

#include <QString>

#include <memory>

class QSettings;

// Chooses the company key under which the profile lives (and the per-user data folders).
void SetRegistryKey(const QString& company);

int GetProfileInt(const QString& section, const QString& entry, int defaultValue);
QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue = QString());
void WriteProfileInt(const QString& section, const QString& entry, int value);
void WriteProfileString(const QString& section, const QString& entry, const QString& value);

// Blocks of bytes, such as a saved window layout; empty when there is none.
QByteArray GetProfileBinary(const QString& section, const QString& entry);
void WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& value);

// Many values read through one opening of the profile: opening it costs a look at its file, which
// a reader of a dozen values per object would pay a dozen times.
class ProfileReader {
public:
    ProfileReader();
    ~ProfileReader();
    ProfileReader(const ProfileReader&) = delete;
    ProfileReader& operator=(const ProfileReader&) = delete;

    int GetInt(const QString& section, const QString& entry, int defaultValue) const;
    QString GetString(const QString& section, const QString& entry, const QString& defaultValue = QString()) const;

private:
    std::unique_ptr<QSettings> m_settings;
};
