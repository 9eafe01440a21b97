#pragma once

// While one lives, glibc's malloc keeps the memory freed at the top of its heap instead of giving
// it back to the system after every free, and takes big buffers from the heap as well. Work that
// allocates and frees the same buffers over and over (a print job's PDF engine sets up its
// compressor and its page buffers anew for every page) then reuses the pages it has instead of
// having fresh ones faulted in and cleared each time. When the last one goes, the free memory
// goes back to the system at once.
class RetainedHeap {
public:
    RetainedHeap();
    ~RetainedHeap();
    RetainedHeap(const RetainedHeap&) = delete;
    RetainedHeap& operator=(const RetainedHeap&) = delete;
};
