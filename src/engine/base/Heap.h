#pragma once

namespace engine {

/// For the start of `main`. Most of a level's load is the kernel handing out fresh memory a page at a time;
/// this has the allocator keep what is freed, and take what is new in large pages where the system has them.
void PrepareHeap();

/// For a host that draws: takes at launch the memory that the first level's pictures will need anyway.
void WarmHeap();

}  // namespace engine
