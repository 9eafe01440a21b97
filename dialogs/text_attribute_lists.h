#pragma once

// The face, size and date-format choices that every dialog setting text attributes offers.

#include <QStringList>

class QComboBox;

// The four Japanese standard faces, then every font family of the system.
void FillFaceNames(QComboBox& box);
void FillFontSizes(QComboBox& box);
// The application's date formats (built here when no application has loaded them).
QStringList OfferedDateFormats();
// One label per format, today's date in it, with the kind of date in front for the first six.
QStringList DateFormatLabels(const QStringList& formats);
