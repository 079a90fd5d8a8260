// Times single preference writes to a real file: a burst of 1,000 mixed writes, as a
// tournament save or a statistics update would do, reported as p50 / p99 / max.
// Usage: bench_store [directory]   (default: a fresh directory under the temp dir)
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/sqlite_pref_store.hpp"

namespace {

constexpr int kWrites = 1000;
constexpr double kTargetP99Ms = 1.0;

double percentile(const std::vector<double>& sorted, double p) {
    std::size_t index = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path dir;
    bool scratch = argc < 2;
    if (scratch) {
        std::string pattern = (fs::temp_directory_path() / "faceoff-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("bench_store: cannot create a scratch directory");
            return 1;
        }
        dir = pattern;
    } else {
        dir = argv[1];
    }

    std::string report;
    auto store = fo::SqlitePrefStore::open(dir / "bench-prefs.sqlite3", &report);
    if (!store->persistent()) {
        std::fprintf(stderr, "bench_store: no file store in %s: %s\n", dir.c_str(), report.c_str());
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    ms.reserve(kWrites);
    for (int i = 0; i < kWrites; ++i) {
        std::string key = "bench." + std::to_string(i % 97);  // mix of inserts and updates
        auto start = Clock::now();
        bool ok = i % 3 == 0   ? store->setInt(key, i)
                  : i % 3 == 1 ? store->setFloat(key, static_cast<float>(i) * 0.5f)
                               : store->setString(key, "value " + std::to_string(i));
        auto end = Clock::now();
        if (!ok) {
            std::fprintf(stderr, "bench_store: write %d failed: %s\n", i, store->lastError().c_str());
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    store.reset();
    // Which write was slowest tells a one-off (the first write creates the WAL) from a
    // recurring stall (a checkpoint, which is when synchronous=NORMAL fsyncs).
    auto slowest = std::max_element(ms.begin(), ms.end()) - ms.begin();
    std::sort(ms.begin(), ms.end());
    double p99 = percentile(ms, 0.99);
    std::printf("%d single writes to %s\n", kWrites, (dir / "bench-prefs.sqlite3").c_str());
    std::printf("  p50 %.4f ms   p99 %.4f ms   max %.4f ms   (target p99 <= %.1f ms: %s)\n",
                percentile(ms, 0.50), p99, ms.back(), kTargetP99Ms, p99 <= kTargetP99Ms ? "met" : "MISSED");
    std::printf("  slowest was write #%td\n", slowest);

    std::error_code ignored;
    if (scratch) fs::remove_all(dir, ignored);
    else
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(dir / (std::string("bench-prefs.sqlite3") + suffix), ignored);
    return 0;
}
