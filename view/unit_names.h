#pragma once

// The names the dialogs show for the document's unit codes.

#include <QStringList>

// In code order: millimetre, inch, point, centimetre, pixel.
const QStringList& UnitNames();

// The name of the unit code; empty for an unknown code.
QString UnitName(int unit);
