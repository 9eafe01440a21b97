#pragma once

#include <QString>

namespace res {

// Text of string-table entry `id`; an unknown id yields an empty string.
QString LoadString(unsigned id);

} // namespace res
