#pragma once

#include <cstdint>

/// How much memory this process holds, in bytes; a figure that cannot be read is 0.
struct ProcessMemory {
    /// Handed out by the allocator, large blocks included.
    std::uint64_t heapInUse = 0;
    /// The used part and the whole of the allocator's arenas for small blocks.
    std::uint64_t arenaUsed = 0;
    std::uint64_t arenaSize = 0;
    /// Address space, and the part of it that is in RAM.
    std::uint64_t reserved = 0;
    std::uint64_t resident = 0;

    static ProcessMemory Measure();
};
