#pragma once

// The application profile: named values in sections, kept per user under the company key and the
// application's name. Numbers are stored as C-locale text, so the files read the same whatever
// the user's locale.

#include <QString>

// Chooses the company key under which the profile lives (and the per-user data folders).
void SetRegistryKey(const QString& company);

int GetProfileInt(const QString& section, const QString& entry, int defaultValue);
QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue = QString());
void WriteProfileInt(const QString& section, const QString& entry, int value);
void WriteProfileString(const QString& section, const QString& entry, const QString& value);

// Blocks of bytes, such as a saved window layout; empty when there is none.
QByteArray GetProfileBinary(const QString& section, const QString& entry);
void WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& value);
