/*
 * Scans the kernel's status text line by line for the two figures and turns them into bytes,
 * asking getrusage only when the scan left the peak at 0. Without the file the loop never runs and
 * residentBytes stays 0.
 */
#include "app/tools/process_memory.hpp"

#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fo::tools {

namespace {

// "VmRSS:	   12345 kB" -> bytes.
size_t kilobytesField(const std::string& line) {
    std::istringstream in(line.substr(line.find(':') + 1));
    // A line with no number gives 0, which for the peak leads to the getrusage fallback.
    size_t kb = 0;
    in >> kb;
    return kb * 1024;
}

}  // namespace

ProcessMemory readProcessMemory() {
    ProcessMemory m;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) m.residentBytes = kilobytesField(line);
        if (line.rfind("VmHWM:", 0) == 0) m.peakResidentBytes = kilobytesField(line);
    }
    if (m.peakResidentBytes == 0) {
        rusage u{};
        if (getrusage(RUSAGE_SELF, &u) == 0) m.peakResidentBytes = static_cast<size_t>(u.ru_maxrss) * 1024;
    }
    return m;
}

bool sanitizedBuild() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

double megabytes(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace fo::tools
