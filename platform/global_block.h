#pragma once

// Movable global memory as the program's parts hand it to each other: one block of bytes with
// one owner, passed on by moving it. An empty block stands for a null handle.

#include <cstdint>
#include <vector>

using GlobalBlock = std::vector<std::uint8_t>;
