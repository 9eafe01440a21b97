#pragma once

#include <QString>

// The spreadsheet letters of table column `column` (1-based): 1 "A", 26 "Z", 27 "AA", 53 "BA".
QString ColumnLetters(int column);
