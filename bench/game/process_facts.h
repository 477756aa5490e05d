#pragma once

/// What the operating system knows of this process.
namespace ProcessFacts {

/// Microseconds since 1970, which a script can compare with the moment of the launch.
long long WallClockUs();
/// Milliseconds of processor time that the calling thread has had; other programs hardly affect it.
double ThreadCpuMs();
/// Milliseconds of processor time that all threads of this process have had.
double ProcessCpuMs();

/// Megabytes in physical memory: now, and the most so far.
double ResidentMb();
double PeakResidentMb();
/// Megabytes that have been allocated and not freed.
double HeapMb();

}  // namespace ProcessFacts
