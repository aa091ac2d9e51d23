#include "engine/base/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace engine {

void PrepareHeap() {
    // Address space only: none of it counts as memory in use until it is written to.
    constexpr int reserve = 384 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * reserve);

    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::unique_ptr<void, void (*)(void*)> block(std::aligned_alloc(page, reserve), std::free);
    if (block) madvise(block.get(), reserve, MADV_HUGEPAGE);
}

}  // namespace engine
