// Allocator set-up for one run over a big script: the records of a script take a few times its
// size, and on the machines vestrel runs on the first touch of each fresh 4 KiB page costs about
// as much as parsing a kilobyte, so the heap is grown once, ahead, on huge pages.
#pragma once

#include <cstddef>

namespace vestrel {

/// Prepares the heap for a run over a script of `scriptBytes`: one allocator arena for all
/// threads, grown at once by enough for the run's records and advised to use huge pages, and
/// until FinishHeap a thread that has the kernel populate the pages just above the part in use,
/// so that the threads filling the heap do not wait for fresh pages. Small scripts, and systems
/// that refuse any step, keep the allocator as it is.
void PrepareHeap(size_t scriptBytes);
/// Ends the populating thread; called once the run's big allocations are done.
void FinishHeap();

}  // namespace vestrel
