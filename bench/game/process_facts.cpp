/*
 * Reads clocks and memory figures from Linux and glibc. Nothing is kept between calls, so a caller
 * gets a cost or a growth by subtracting two readings.
 */
#include "process_facts.h"

#include <malloc.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace ProcessFacts {
namespace {

constexpr double kKilo = 1024;

double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // From "VmRSS:   51200 kB" the number is read past the blanks and up to the unit, and
        // 51200 / 1024 gives 50.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kKilo;
    }
    throw std::runtime_error("the kernel does not tell " + field);
}

}  // namespace

long long WallClockUs() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

double ThreadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // 2 s and 500000000 ns give 2000 + 500 = 2500.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ProcessCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ResidentMb() {
    return StatusMb("VmRSS:");
}

double PeakResidentMb() {
    return StatusMb("VmHWM:");
}

double HeapMb() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps separately are counted in hblkhd and not in uordblks, so the
    // sum needs both.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kKilo / kKilo;
}

}  // namespace ProcessFacts
