/*
 * Each heap allocation through the global operator new, or the sanitizer's hook, raises a
 * per-thread counter, and a piece of work is measured by how far the counter rises across it.
 */
#include "allocations/count_allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int allocationCount = 0;
}

// The sanitizers bring their own operator new, and report each allocation to a hook instead.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocationCount;
}

#else

void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc may return null for 0 bytes, which would be taken here for exhausted memory, so such
    // a request asks for 1.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

int Korvel::Testing::CountAllocations(FunctionRef<void()> work) {
    const int before = allocationCount;
    work();
    return allocationCount - before;
}
