#include "app/tools/soak.hpp"

#include <chrono>
#include <cstdio>

#include "app/tools/game_view.hpp"
#include "app/tools/invariants.hpp"
#include "app/tools/match_driver.hpp"
#include "app/tools/process_memory.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/core/runtime.hpp"
#include "engine/harness/dump.hpp"
#include "engine/harness/engine.hpp"
#include "engine/tween/tween_system.hpp"

namespace fo::tools {

namespace {

using Clock = std::chrono::steady_clock;

// The longest a cycle may take to come back home after its exit: the exit's loading panel
// (3 s), or a decided match's win screen and panel (about 6 s), with room to spare.
constexpr float kBackHomeSeconds = 30;
// Half a second at the home screen before sampling: the click sound ends and every new
// component has started, so each sample sees the same settled screen.
constexpr int kSettleFrames = 30;
// How long the exit button may stay hidden after play (a countdown still running).
constexpr int kExitWaitFrames = 300;

SoakSample sample(Engine& engine, int cycle, const std::string& level) {
    Runtime& rt = engine.runtime();
    SoakSample s;
    s.cycle = cycle;
    s.level = level;
    s.residentBytes = readProcessMemory().residentBytes;
    s.objects = ObjectRegistry::instance().liveCount();
    TweenSystem* tweens = TweenSystem::of(rt);
    s.tweens = tweens ? tweens->liveCount() : 0;
    s.routines = rt.scheduler().liveRoutines();
    s.pendingCalls = rt.scheduler().pendingInvokes();
    s.voices = engine.audio().activeVoices();
    return s;
}

void printHeader(std::ostream& log) {
    log << "cycle  mini-game            rss MB  objects  tweens  routines  calls  voices\n";
}

void printSample(std::ostream& log, const SoakSample& s) {
    char line[160];
    std::snprintf(line, sizeof line, "%5d  %-18s %8.2f %8zu %7zu %9zu %6zu %7d\n", s.cycle, s.level.c_str(),
                  megabytes(s.residentBytes), s.objects, s.tweens, s.routines, s.pendingCalls, s.voices);
    log << line;
}

// The end against the reference cycle: what may not have grown.
std::string compare(const SoakSample& ref, const SoakSample& end, const SoakConfig& config, bool judgeMemory) {
    char buf[200];
    if (judgeMemory && end.residentBytes > ref.residentBytes + config.rssAllowanceBytes) {
        std::snprintf(buf, sizeof buf, "resident memory grew from %.2f MB (cycle %d) to %.2f MB (cycle %d)",
                      megabytes(ref.residentBytes), ref.cycle, megabytes(end.residentBytes), end.cycle);
        return buf;
    }
    struct Count {
        const char* name;
        size_t ref, end;
    };
    const Count counts[] = {{"live objects", ref.objects, end.objects},
                            {"live tweens", ref.tweens, end.tweens},
                            {"live routines", ref.routines, end.routines},
                            {"pending delayed calls", ref.pendingCalls, end.pendingCalls},
                            {"sounding voices", size_t(ref.voices), size_t(end.voices)}};
    for (const Count& c : counts)
        if (c.end > c.ref) {
            std::snprintf(buf, sizeof buf, "%s grew from %zu (cycle %d) to %zu (cycle %d)", c.name, c.ref, ref.cycle,
                          c.end, end.cycle);
            return buf;
        }
    return {};
}

}  // namespace

SoakResult runSoak(Engine& engine, const SoakConfig& config, std::ostream& log) {
    SoakResult result;
    result.memoryJudged = !sanitizedBuild();
    std::vector<int> levels = builtLevels(engine);
    if (levels.empty()) {
        result.ok = false;
        result.failure = "no mini-game is built, so there is nothing to open (see --list; --template-levels soaks the "
                         "template mini-game)";
        return result;
    }
    InvariantChecker checker(engine);
    std::string fault;
    MatchDriver* driver = nullptr;
    auto runFrame = [&] {
        bool fingersUp = !driver->fingerDown();
        auto t0 = Clock::now();
        engine.frame(Engine::kHeadlessFrame);
        double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        if (fault.empty()) fault = checker.afterFrame(wall, fingersUp);
    };
    MatchDriver d(engine, config.seed, runFrame);
    driver = &d;
    auto fail = [&](int cycle, const std::string& key, const std::string& why) {
        result.ok = false;
        result.failure = "cycle " + std::to_string(cycle) + " (" + key + "): " + why;
        // The scene as it stood, to see what held the cycle up.
        std::string error;
        const std::string path = "faceoff-soak-cycle-" + std::to_string(cycle) + ".json";
        if (writeJsonFile(path, engine.dump(), &error)) result.failure += "; the scene is dumped in " + path;
        return result;
    };

    if (!d.reachHome(kBackHomeSeconds)) {
        result.ok = false;
        result.failure = "the home screen did not come up within " + std::to_string(int(kBackHomeSeconds)) + " s";
        return result;
    }
    d.idle(kSettleFrames);
    const int every = std::max(1, config.cycles / 10);
    const int playFrames = static_cast<int>(config.playSeconds / Engine::kHeadlessFrame + 0.5f);
    printHeader(log);
    for (int cycle = 1; cycle <= config.cycles; ++cycle) {
        int level = levels[size_t(cycle - 1) % levels.size()];
        std::string key = levelKey(engine, level);
        if (!homeShown(engine)) return fail(cycle, key, "the home screen is not up at the start of the cycle");
        if (!d.open(level)) return fail(cycle, key, "the home screen refused to open it");
        if (!d.chooseMode()) return fail(cycle, key, "neither mode button could be pressed within a second");
        for (int f = 0; f < playFrames && fault.empty(); ++f) d.playFrame();
        // Leave through the exit button as soon as it shows (it is hidden during the
        // countdown). A match decided during play has its win screen over it instead, and
        // goes home on its own.
        for (int f = 0; f < kExitWaitFrames && !homeShown(engine); ++f) {
            d.idle(1);
            if (d.pressExit()) break;
        }
        if (!d.untilHome(kBackHomeSeconds))
            return fail(cycle, key, "not back at the home screen within " + std::to_string(int(kBackHomeSeconds)) + " s");
        d.idle(kSettleFrames);
        if (!fault.empty()) return fail(cycle, key, fault);
        result.samples.push_back(sample(engine, cycle, key));
        if (cycle % every == 0 || cycle == 1) printSample(log, result.samples.back());
    }
    // The end is compared with a tenth of the run or, when the run goes round the built
    // games at least twice, with the end of the first round: a game's first visit makes what
    // it makes only once (its text rasters, its sounds, its code paged in), which is no growth.
    result.referenceCycle = std::max(1, config.cycles / 10);
    const int round = static_cast<int>(levels.size());
    if (config.cycles >= 2 * round) result.referenceCycle = std::max(result.referenceCycle, round);
    if (config.cycles >= 2) {
        const SoakSample& ref = result.samples[size_t(result.referenceCycle - 1)];
        std::string why = compare(ref, result.samples.back(), config, result.memoryJudged);
        if (!why.empty()) {
            result.ok = false;
            result.failure = why;
        }
    }
    return result;
}

}  // namespace fo::tools
