#include "engine/base/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

/// Gives the kernel advice on so much of the heap's free top. Advice that it does not know changes nothing.
void Advise(std::size_t bytes, int advice) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::unique_ptr<void, void (*)(void*)> block(std::aligned_alloc(page, bytes), std::free);
    if (block) madvise(block.get(), bytes, advice);
}

}  // namespace

void PrepareHeap() {
    // Address space only: none of it counts as memory in use until it is written to.
    constexpr int reserve = 384 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * reserve);
    Advise(reserve, MADV_HUGEPAGE);
}

void WarmHeap() {
    constexpr int firstLevel = 144 << 20;
    Advise(firstLevel, MADV_POPULATE_WRITE);
}

}  // namespace engine
