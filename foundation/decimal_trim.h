#pragma once

#include <QString>

// Number texts shown in dialogs without needless trailing zeros. A text without a point is
// returned as it is.

// Keeps at least one decimal: 1.500 gives 1.5, 1.000 gives 1.0, any zero value gives 0.0.
QString TrimDecimalString(const QString& text);

// Removes the point too once no decimal is left: 10.0 gives 10, any zero value gives 0.
QString TrimDecimalStringAll(const QString& text);
