#pragma once

#include <cstddef>

namespace platform {

// A fork leaves every page the process had write-protected, even once the child has run
// another program: the first write to each page then takes a fault, one by one, on
// whichever thread writes. This takes those faults at once for the private anonymous
// memory in use (the heap and its arenas), on the calling thread, changing no content and
// touching no page that was never written. Meant for a worker thread after a library has
// started its helper processes. Does nothing where the system cannot do it.
void ClaimForkedPages();

// Makes the whole pages of a block the caller is about to fill present and writable in one
// step: far quicker than a fault per page where faults are dear, as in virtual machines.
// Does nothing where the system cannot do it.
void PrepareForWriting(void* start, std::size_t bytes);

// Has the memory allocator grow its heaps 16 MB at a time instead of a little past each
// request: the catalog's many small entries, allocated on several threads at once, then
// take far fewer heap extensions, each a system call that holds up the other threads'
// page faults. Pages of the extension are only used, and counted, once written. To be
// called first thing, before any other thread starts.
void GrowHeapsInLargeSteps();

}  // namespace platform
