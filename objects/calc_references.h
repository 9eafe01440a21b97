#pragma once

// The object numbers a calculation expression names: each "n" and the run of digits after it,
// left to right. An "n" without digits names 0, which no object carries.

#include "platform/win_types.h"

#include <QString>

#include <vector>

std::vector<UINT> CalcReferences(const QString& expression);
