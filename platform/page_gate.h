#pragma once

#include <functional>

// Asked before each page of a print job with its number; false stops the job there.
using PageGate = std::function<bool(int page)>;
