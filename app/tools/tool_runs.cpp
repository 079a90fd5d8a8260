/*
 * Turns parsed options into benchmark, monkey, soak, ladder and checked replay runs, and their
 * results into exit codes. The monkey and soak commands create one engine through a shared helper,
 * install the game on it and then run; the benchmark and the ladder hand the installer on to their
 * runners instead. Output files named in the options are tested for writing before the benchmark,
 * ladder or replay starts, so a bad path does not cost a whole run. A replay is played on an
 * engine its caller has already set up.
 */
#include "app/tools/tool_runs.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/tools/bench.hpp"
#include "app/tools/frame_stepper.hpp"
#include "app/tools/invariants.hpp"
#include "app/tools/ladder.hpp"
#include "app/tools/monkey.hpp"
#include "app/tools/process_memory.hpp"
#include "app/tools/soak.hpp"
#include "engine/harness/dump.hpp"
#include "engine/harness/engine.hpp"

namespace fo::tools {

namespace {

using Clock = std::chrono::steady_clock;

// The tools' engines: headless, and without drawing where only the game's state matters
// (drawing reads the state and changes none of it, so a replay that draws plays the same).
std::unique_ptr<Engine> toolEngine(const Options& o, bool render, std::string* error) {
    EngineConfig c;
    c.headless = true;
    c.render = render;
    c.width = o.width;
    c.height = o.height;
    c.seed = o.seed;
    c.offline = o.offline;
    c.dataDir = o.dataDir;
    // With no data directory the store lives in memory. The monkey command fills in a directory
    // before it comes here, so this matters for the soak.
    c.memoryStore = o.dataDir.empty();
    return Engine::create(c, error);
}

// A fresh, empty data directory: a monkey run starts from a first launch, as its replay will.
std::string freshDataDir(std::string* error) {
    // mkdtemp replaces the six X characters in place and creates the directory, so the string has
    // to be writable and holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "faceoff-monkey-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        *error = pattern + ": cannot make a temporary data directory";
        // An empty path is the sign of failure; the caller tests for it and prints the error.
        return {};
    }
    return pattern;
}

// For seed 5 at 540 by 960 with template levels the line reads: program --headless --seed 5 --size
// 540x960 --template-levels, then the data directory, the replay and --check.
std::string reproduceLine(const Options& o, const std::string& program, const std::string& replay) {
    std::string line = program + " --headless --seed " + std::to_string(o.seed) + " --size " + std::to_string(o.width) +
                       "x" + std::to_string(o.height);
    if (o.templateLevels) line += " --template-levels";
    if (o.offline) line += " --offline";
    // The mktemp call is left as text for the shell to run when the line is pasted, so each
    // reproduction gets a new empty directory.
    line += " --data-dir \"$(mktemp -d)\" --replay " + replay + " --check";
    return line;
}

}  // namespace

int benchCommand(const Options& o, const GameInstaller& install) {
    if (!o.benchJsonPath.empty()) {
        std::string error;
        if (!checkWritable(o.benchJsonPath, &error)) {
            std::cerr << "faceoff: " << error << "\n";
            // A path that cannot be written is bad input, hence 2; a write that fails after the
            // run returns 1.
            return 2;
        }
    }
    BenchConfig config;
    if (o.seconds) config.seconds = *o.seconds;
    // A short run shortens the home screen's share too, while a long one leaves it at its default:
    // with 0.5 seconds asked for, home gets at most 0.5.
    config.homeSeconds = std::min(config.homeSeconds, config.seconds);
    config.width = o.width;
    config.height = o.height;
    config.seed = o.seed;
    if (o.level) config.levels = {*o.level};  // one game, e.g. to profile it alone
    std::string error;
    auto report = runBench(config, install, std::cerr, &error);
    if (!report) {
        std::cerr << "faceoff: bench: " << error << "\n";
        return 1;
    }
    BenchTargets targets;
    printBenchTable(*report, targets, std::cout);
    if (!o.benchJsonPath.empty()) {
        std::string why;
        if (!writeJsonFile(o.benchJsonPath, benchJson(*report, targets), &why)) {
            std::cerr << "faceoff: " << why << "\n";
            return 1;
        }
        std::cout << "bench: figures written to " << o.benchJsonPath << "\n";
    }
    // A report can come together with an error. The table and the JSON are still written, and only
    // then does the command fail.
    if (!error.empty()) {
        std::cerr << "faceoff: bench: " << error << "\n";
        return 1;
    }
    return 0;
}

int monkeyCommand(const Options& options, const GameInstaller& install, const std::string& program) {
    // A copy, because the data directory may be filled in below and both the engine and the
    // reproduce line are built from the result.
    Options o = options;
    std::string error;
    // Must be noted before the next step fills the path in. It decides whether the directory is
    // deleted at the end, and one the user named must never be.
    bool ownDataDir = o.dataDir.empty();
    if (ownDataDir) {
        o.dataDir = freshDataDir(&error);
        if (o.dataDir.empty()) {
            std::cerr << "faceoff: " << error << "\n";
            return 1;
        }
    }
    MonkeyConfig config;
    config.events = o.monkeyEvents;
    config.seed = o.seed;
    config.keepReplay = !o.monkeyReplayPath.empty();
    // Without a path from the user the file goes to the working directory, for example
    // faceoff-monkey-5.replay for seed 5, and stays there only after a fault.
    config.replayPath = config.keepReplay ? o.monkeyReplayPath : "faceoff-monkey-" + std::to_string(o.seed) + ".replay";
    config.reproduce = reproduceLine(o, program, config.replayPath);
    // About ten progress lines for a long run, but never closer than 1000 events: 6000 events
    // report every 1000, a million every 100000.
    config.progressEvery = std::max<uint64_t>(1000, o.monkeyEvents / 10);

    auto engine = toolEngine(o, false, &error);
    if (!engine) {
        std::cerr << "faceoff: " << error << "\n";
        return 1;
    }
    install(*engine);
    // The clock starts after the engine is made and the game installed, so the time printed is
    // that of the run alone.
    auto t0 = Clock::now();
    MonkeyResult r = runMonkey(*engine, config, std::cerr);
    double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    if (r.couldNotStart) {
        std::cerr << "faceoff: " << r.fault << "\n";
        return 2;
    }
    printMonkeySummary(r, config, std::cout);
    std::cout << "monkey: " << seconds << " s of wall time\n";
    // The engine is destroyed before its data directory is removed, so that nothing it does on
    // closing meets a missing directory.
    engine.reset();
    // After a fault the directory is left in place for a look at what the run stored.
    if (ownDataDir && r.ok) {
        // The error code form does not throw for a file system error, so a failed clean-up leaves
        // the exit status as it was.
        std::error_code ec;
        std::filesystem::remove_all(o.dataDir, ec);
    }
    return r.ok ? 0 : 1;
}

int soakCommand(const Options& o, const GameInstaller& install) {
    std::string error;
    auto engine = toolEngine(o, false, &error);
    if (!engine) {
        std::cerr << "faceoff: " << error << "\n";
        return 1;
    }
    install(*engine);
    SoakConfig config;
    config.cycles = o.soakCycles;
    // Here the seconds option sets the play time of one cycle, not the length of the whole soak.
    if (o.seconds) config.playSeconds = *o.seconds;
    config.seed = o.seed;
    auto t0 = Clock::now();
    SoakResult r = runSoak(*engine, config, std::cout);
    double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    // A soak that fails before finishing a cycle has no samples, and both back() and the index
    // below need at least one.
    if (!r.samples.empty()) {
        const SoakSample& end = r.samples.back();
        // Cycles count from 1 and the vector from 0, so reference cycle 3 is sample 2. A reference
        // of 0 is raised to 1 and gives the first sample.
        const SoakSample& ref = r.samples[size_t(std::max(1, r.referenceCycle) - 1)];
        // The byte counts are made double before they are subtracted, so a process that shrank
        // from 50 to 48.5 MB prints -1.500 and does not wrap round.
        std::printf("soak: %d cycles in %.1f s; resident memory %.2f MB at cycle %d, %.2f MB at cycle %d (%+.3f MB)%s\n",
                    end.cycle, seconds, megabytes(ref.residentBytes), ref.cycle, megabytes(end.residentBytes), end.cycle,
                    (double(end.residentBytes) - double(ref.residentBytes)) / (1024.0 * 1024.0),
                    r.memoryJudged ? "" : " (not judged: AddressSanitizer build)");
        // Pushes the line out now, ahead of the verdict that follows through std::cout.
        std::fflush(stdout);
    }
    if (!r.ok) {
        std::cout << "soak: FAILED: " << r.failure << "\n";
        return 1;
    }
    std::cout << "soak: no growth\n";
    return 0;
}

int ladderCommand(const Options& o, const GameInstaller& install) {
    if (!o.ladderJsonPath.empty()) {
        std::string error;
        if (!checkWritable(o.ladderJsonPath, &error)) {
            std::cerr << "faceoff: " << error << "\n";
            return 2;
        }
    }
    LadderConfig config;
    config.level = o.level;
    config.matches = o.ladderMatches;
    config.seed = o.seed;
    config.jobs = o.jobs;
    config.width = o.width;
    config.height = o.height;
    config.offline = o.offline;
    std::string error;
    auto report = runLadder(config, install, std::cerr, &error);
    if (!report) {
        std::cerr << "faceoff: ladder: " << error << "\n";
        // No report at all is treated as bad input here, unlike in the benchmark, where it is a
        // failed run.
        return 2;
    }
    printLadder(*report, std::cout);
    if (!o.ladderJsonPath.empty()) {
        std::string why;
        if (!writeJsonFile(o.ladderJsonPath, ladderJson(*report), &why)) {
            std::cerr << "faceoff: " << why << "\n";
            return 1;
        }
        std::cout << "ladder: table written to " << o.ladderJsonPath << "\n";
    }
    // Decided last, so the table and the JSON are complete even when a match could not be played.
    return anyFailed(*report) ? 1 : 0;
}

HeadlessResult checkedReplay(Engine& engine, const Options& options, const ReplayScript& script) {
    for (const std::string* p : {&options.dumpPath, &options.screenshotPath}) {
        std::string error;
        if (!p->empty() && !checkWritable(*p, &error)) return {2, error};
    }
    // Made before the first frame and used by reference in the callback, so it has to live until
    // the script has finished.
    InvariantChecker checker(engine);
    HeadlessResult r =
        runScriptByFrame(engine, script, options.seconds, [&](uint64_t frame, double wall, bool fingersUp) {
            // An empty string lets the replay go on; any other text ends it and becomes the error
            // of the result.
            std::string fault = checker.afterFrame(wall, fingersUp);
            return fault.empty() ? fault : "frame " + std::to_string(frame) + ": " + fault;
        });
    // A fault returns before the dump and the screenshot, so those two are written only for a
    // replay that ran to its end.
    if (r.exitCode != 0) return r;
    std::string error;
    if (!options.dumpPath.empty() && !writeJsonFile(options.dumpPath, engine.dump(), &error)) return {2, error};
    if (!options.screenshotPath.empty() && !engine.screenshot(options.screenshotPath, &error)) return {2, error};
    return {0, {}};
}

}  // namespace fo::tools
