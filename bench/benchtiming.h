#pragma once
// Wall-clock and processor time for the benchmarks that report their own counters.

#include <chrono>
#include <ctime>

namespace benchtiming {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of this process in milliseconds: steadier than the wall clock on a busy machine.
inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace benchtiming
