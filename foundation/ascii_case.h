#pragma once

#include <QString>

// Case-insensitive comparisons of this program fold only the letters A to Z, as the C library
// does in its default locale; every other letter keeps its case.
QString ToLowerAscii(QString text);
