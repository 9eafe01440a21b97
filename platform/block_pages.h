#pragma once

// A block's memory as the system hands it out in pages.

#include "platform/global_block.h"

#include <cstddef>

// Sizes an empty block to `size` zero bytes, in large pages where the system gives them on
// request: a full-page picture's worth of small pages takes about as long to be handed out as the
// picture takes to decode. Throws std::bad_alloc when the memory cannot be had.
void ResizeInLargePages(GlobalBlock& block, std::size_t size);

// Hands the whole pages that lie in the block's spare capacity, past its size, back to the
// system, without moving the bytes in use as shrink_to_fit would by copying them. The capacity
// stays the block's: a page written again later is simply given anew, filled with zeros.
void ReleaseSpareCapacity(GlobalBlock& block);
