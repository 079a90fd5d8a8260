// The benchmark: every built mini-game opened from the home screen and played (a computer
// match, or a two-player one driven by random taps where there is no computer) for S
// seconds of game time at 540x960 with the software renderer, measuring each frame's own
// work (input, physics, updates, routines, tweens: the frame without drawing) and the
// whole frame; p50 / p99 / max of both, the resident memory after each, the peak of the
// process, the start-up time to the first frame of the home screen and the time a scene
// reload takes with the mini-game open. A table for people, JSON for comparing runs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/tools/spread.hpp"

namespace fo {
class Engine;
}

namespace fo::tools {

struct BenchConfig {
    float seconds = 60;  // of game time per mini-game
    int width = 540, height = 960;
    uint64_t seed = 1;
    float homeSeconds = 10;  // the home screen's own row
    std::vector<int> levels;  // the mini-games to measure; empty: every built one
};

// The goals each figure is held to.
struct BenchTargets {
    double startupMs = 150;
    double updateP99Ms = 0.5;
    double frameP99Ms = 4;
    double peakRssMb = 60;
};

struct BenchRow {
    int level = -1;  // -1: the home screen
    std::string key, title;
    std::string mode;  // "computer", "two players" or "-"
    uint64_t frames = 0;
    int matches = 0;
    Spread update, frame;
    double reloadMs = 0;
    double rssMb = 0;
};

struct BenchReport {
    BenchConfig config;
    double firstFrameMs = 0;  // from nothing to the end of the first frame (whatever scene)
    // The first frame, plus — when the game starts on a splash — the frames from the one
    // that loads the game scene to the first frame of the home screen: the cost of
    // starting, without the splash's own seconds on screen.
    double startupMs = 0;
    uint64_t splashFrames = 0;  // frames shown before the game scene was loaded
    double peakRssMb = 0;
    std::vector<BenchRow> rows;  // the home screen first, then one per built mini-game
};

// Builds its own engine (so start-up is measured from nothing); `install` puts the game on
// it. Nothing when the engine or the home screen cannot be made (`error` says why).
std::optional<BenchReport> runBench(const BenchConfig& config, const std::function<void(Engine&)>& install,
                                    std::ostream& log, std::string* error);

void printBenchTable(const BenchReport& report, const BenchTargets& targets, std::ostream& out);
nlohmann::json benchJson(const BenchReport& report, const BenchTargets& targets);

}  // namespace fo::tools
