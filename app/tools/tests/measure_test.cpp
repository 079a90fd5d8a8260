// The figures the benchmark and the soak are built on: percentiles, the process's memory
// and the split of a frame into its own work and its drawing.
#include <gtest/gtest.h>

#include "app/tools/frame_timer.hpp"
#include "app/tools/process_memory.hpp"
#include "app/tools/spread.hpp"
#include "app/tools/tests/tool_fixture.hpp"

namespace fo::tools::testing {
namespace {

TEST(Spread, NearestRankPercentiles) {
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);
    struct Case {
        std::vector<double> samples;
        double p50, p99, max;
    };
    const Case cases[] = {
        {hundred, 50, 99, 100},
        {{7}, 7, 7, 7},
        {{1, 2}, 1, 2, 2},
        {{3, 1, 2, 1000}, 2, 1000, 1000},  // one slow frame in four is the p99
        {{}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Spread s = spreadOf(c.samples);
        EXPECT_EQ(s.count, c.samples.size());
        EXPECT_EQ(s.p50, c.p50);
        EXPECT_EQ(s.p99, c.p99);
        EXPECT_EQ(s.max, c.max);
    }
}

TEST(ProcessMemoryFigures, ResidentAndPeakAreRead) {
    ProcessMemory before = readProcessMemory();
    EXPECT_GT(before.residentBytes, 1024u * 1024u);
    EXPECT_GE(before.peakResidentBytes, before.residentBytes);
    // Touch 32 MB: the peak must see it.
    std::vector<char> block(32u << 20, 1);
    ProcessMemory after = readProcessMemory();
    EXPECT_GE(after.peakResidentBytes, before.residentBytes + (24u << 20)) << int(block[12345]);
}

TEST(FrameTimerSplit, TheFrameHoldsItsUpdateAndItsDrawing) {
    auto e = makeEngine({.render = true, .width = 180, .height = 320});
    installTemplateGame(*e);
    FrameTimer timer(*e);
    for (int i = 0; i < 5; ++i) {
        FrameSplit s = timer.frame();
        EXPECT_GT(s.updateMs, 0.0);
        EXPECT_GT(s.renderMs, 0.0) << "the home screen draws";
        EXPECT_LE(s.updateMs + s.renderMs, s.frameMs);
    }
    EXPECT_EQ(e->runtime().time().frameCount, 5u);
}

}  // namespace
}  // namespace fo::tools::testing
