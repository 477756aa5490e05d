/*
 * Takes one snapshot from two sources: the kernel's page counts for the process and the C
 * library's own heap statistics.
 */
#include "platform/process_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

ProcessMemory ProcessMemory::Measure() {
    std::uint64_t reservedPages = 0;
    std::uint64_t residentPages = 0;
    // The counts are in pages, so 1000 pages of 4096 bytes become 4096000 below.
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    const auto pageSize = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    const struct mallinfo2 heap = mallinfo2();
    return {
        .heapInUse = heap.uordblks + heap.hblkhd,
        .arenaUsed = heap.uordblks,
        .arenaSize = heap.arena,
        .reserved = reservedPages * pageSize,
        .resident = residentPages * pageSize,
    };
}
