#pragma once

namespace qv {

// Hands back to the system the memory the C library's allocator keeps free
// after a burst of short-lived allocations (the start's decoding, parsing
// and shader building): glibc keeps it in its pools, where it counts as the
// program's own. Does nothing where the C library has no such call.
void releaseFreedMemory();

} // namespace qv
