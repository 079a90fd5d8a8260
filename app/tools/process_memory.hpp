// How much memory this process holds: resident now and the high-water mark, as the kernel
// counts them (the figures the benchmark and the soak compare).
#pragma once

#include <cstddef>

namespace fo::tools {

struct ProcessMemory {
    size_t residentBytes = 0;
    size_t peakResidentBytes = 0;
};

// Reads /proc/self/status (VmRSS, VmHWM); the peak falls back to getrusage where the file
// says nothing. Zero when neither source is there.
ProcessMemory readProcessMemory();

// Whether this build runs under AddressSanitizer: its shadow memory and quarantine make
// resident-memory figures say nothing about the game's own use.
bool sanitizedBuild();

double megabytes(size_t bytes);

}  // namespace fo::tools
