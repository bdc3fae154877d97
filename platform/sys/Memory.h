#pragma once
// The process's memory.

namespace platform::sys {

// Hands the free pages of the heap back to the system (malloc_trim): what a burst of work freed
// (loading, parsing) stops counting as the process's resident memory. Costs a few milliseconds;
// call it when such a burst ends.
void ReturnFreeHeap();

}  // namespace platform::sys
