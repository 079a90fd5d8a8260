/*
 * Plays the game headless but with rendering on, and reports how long updates, whole frames,
 * reloads and start-up take and how much memory is resident. runBench times start-up, drives the
 * game to its home screen, measures that, then measures the requested levels one after another;
 * printBenchTable and benchJson turn the finished report into text or JSON. The rows share one
 * engine and one process, so they depend on their order: a level's memory figure includes whatever
 * earlier rows left behind. Input is simulated and game time advances in fixed steps, while the
 * costs are taken from the steady clock.
 */
#include "app/tools/bench.hpp"

#include <chrono>
#include <cstdio>

#include "app/tools/frame_timer.hpp"
#include "app/tools/game_view.hpp"
#include "app/tools/match_driver.hpp"
#include "app/tools/process_memory.hpp"
#include "engine/core/runtime.hpp"
#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/base/game_context.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::tools {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// The two lists grow together, one entry per recorded frame, so frame.size() doubles as the count
// of frames measured.
struct Samples {
    std::vector<double> update, frame;
    void add(const FrameSplit& s) {
        update.push_back(s.updateMs);
        frame.push_back(s.frameMs);
    }
};

// From a reload call to the end of the first frame of the fresh home screen.
double timeReload(Engine& engine) {
    auto t0 = Clock::now();
    std::string name = engine.runtime().scene().name();  // the load frees the old scene
    engine.runtime().loadScene(name);
    // Kept inside the timed span: the figure covers drawing the new screen, not just the load
    // call.
    engine.frame(Engine::kHeadlessFrame);
    return msSince(t0);
}

// The home screen, with a finger flicking the list now and then.
BenchRow benchHome(Engine& engine, FrameTimer& timer, const BenchConfig& config) {
    BenchRow row;
    row.key = "home";
    row.title = "home screen";
    row.mode = "-";
    Samples s;
    // Keeps its default when the UI, its list or the transform is not found. The list.h checks
    // below then skip the finger, and the home screen is measured without touches.
    Rect list;
    if (game::UIManager* ui = uiManager(engine))
        if (ScrollView* v = ui->_contentTransform.get())
            if (auto* r = v->gameObject().getComponent<RectTransform>()) list = r->screenRect();
    // Adding 0.5 rounds to the nearest whole frame, so a quotient that lands just under a whole
    // number does not lose one.
    const int frames = static_cast<int>(config.homeSeconds / Engine::kHeadlessFrame + 0.5f);
    const Vec2 c = list.center();
    for (int f = 0; f < frames; ++f) {
        // A fling every two seconds, alternately down and up the list.
        int phase = f % 120;
        // Frames 0 to 119 drag one way, 120 to 239 the other, so the list does not simply run to
        // one end and stay there.
        float dir = (f / 120) % 2 ? -1.0f : 1.0f;
        if (list.h > 0 && phase == 0) engine.input().pointerDown(1, c);
        // Offsets are taken from the centre, not from the last position: 5% of the list's height
        // at phase 1, 40% at phase 8. The release at phase 9 leaves 110 frames without a touch
        // before the next fling.
        if (list.h > 0 && phase > 0 && phase <= 8) engine.input().pointerMove(1, c + Vec2{0, dir * list.h * 0.05f * float(phase)});
        if (list.h > 0 && phase == 9) engine.input().pointerUp(1);
        s.add(timer.frame());
    }
    row.frames = s.frame.size();
    row.update = spreadOf(s.update);
    row.frame = spreadOf(s.frame);
    // Taken after the spreads, with its own clock, so the reload does not count as a slow frame.
    // Memory is read after it here, whereas benchLevel reads memory before its reload.
    row.reloadMs = timeReload(engine);
    row.rssMb = megabytes(readProcessMemory().residentBytes);
    return row;
}

// Returns nothing when the level cannot be opened and started; the reason goes to the log and
// runBench carries on with the next level.
std::optional<BenchRow> benchLevel(Engine& engine, FrameTimer& timer, const BenchConfig& config, int level,
                                   std::ostream& log) {
    // May be null for a number that is not on the list; key and title then both fall back to
    // levelKey.
    const game::LevelEntry* entry = game::levelListOf(engine.runtime()).at(level);
    BenchRow row;
    row.level = level;
    row.key = entry ? entry->key : levelKey(engine, level);
    row.title = entry ? entry->title : row.key;
    Samples s;
    bool record = false;
    // The driver advances the game through this callback, so its frames pass through the timer
    // whether or not they are kept. It captures s and record by reference, and both must outlive
    // the driver. Adding the level to the seed gives a level the same seed whatever else is run
    // beside it.
    MatchDriver d(engine, config.seed + uint64_t(level), [&] {
        FrameSplit split = timer.frame();
        if (record) s.add(split);
    });
    const size_t target = static_cast<size_t>(config.seconds / Engine::kHeadlessFrame + 0.5f);
    // Matches may end on their own and go home: open again until the time is played, but
    // give up on a mini-game that keeps the clock from reaching it.
    const size_t guard = target * 3 + 600;
    // Two limits: enough recorded frames, or too many passes. With a target of 600 the guard is
    // 600 * 3 + 600 = 2400 passes, so a game that keeps leaving its level ends with fewer frames
    // instead of looping forever.
    for (size_t f = 0; s.frame.size() < target && f < guard; ++f) {
        // True at the first pass when the level starts from home, and again whenever a match has
        // ended and gone back there; matches counts both.
        if (homeShown(engine)) {
            if (!d.open(level) || !d.chooseMode()) {
                log << "bench: " << row.key << " could not be opened and started from the home screen\n";
                return std::nullopt;
            }
            row.mode = d.vsComputer() ? "computer" : "two players";
            ++row.matches;
        }
        // Decided anew before each playFrame: the frame counts when this level is open and the
        // home screen is not showing.
        record = openLevel(engine) == level && !homeShown(engine);
        d.playFrame();
    }
    // Switched off before idling, so the closing frames stay out of the spreads computed next.
    record = false;
    d.idle(1);
    row.frames = s.frame.size();
    row.update = spreadOf(s.update);
    row.frame = spreadOf(s.frame);
    row.rssMb = megabytes(readProcessMemory().residentBytes);
    // The reload a player waits through, with this mini-game built and open.
    if (homeShown(engine)) {
        d.open(level);
        d.chooseMode();
    }
    row.reloadMs = timeReload(engine);
    d.idle(2);
    return row;
}

// A value equal to the target still passes.
const char* verdict(double value, double target) { return value <= target ? "ok" : "MISS"; }

nlohmann::json spreadJson(const Spread& s) { return {{"p50", s.p50}, {"p99", s.p99}, {"max", s.max}}; }

}  // namespace

// An empty result means the engine could not be created or home was not reached. A level that
// fails only loses its row: the report is still returned and error is set, so a caller has to look
// at error even when it gets a report.
std::optional<BenchReport> runBench(const BenchConfig& config, const std::function<void(Engine&)>& install,
                                    std::ostream& log, std::string* error) {
    BenchReport report;
    report.config = config;
    // Started before the engine exists, so the first-frame figure includes creating it and
    // installing the game.
    auto t0 = Clock::now();
    EngineConfig ec;
    ec.headless = true;
    ec.render = true;
    ec.width = config.width;
    ec.height = config.height;
    ec.seed = config.seed;
    ec.memoryStore = true;
    std::unique_ptr<Engine> engine = Engine::create(ec, error);
    if (!engine) return std::nullopt;
    install(*engine);
    engine->frame(Engine::kHeadlessFrame);
    report.firstFrameMs = msSince(t0);
    report.startupMs = report.firstFrameMs;
    // Through a splash, if the game starts on one, pressing on past a first run's welcome.
    Runtime& rt = engine->runtime();
    // The scene count after the first frame is the mark for "still on the splash": it stays the
    // same until another scene is loaded.
    const uint64_t firstScene = rt.sceneLoadCount();
    MatchDriver toHome(*engine, config.seed, [&] {
        bool before = rt.sceneLoadCount() == firstScene;
        auto f0 = Clock::now();
        engine->frame(Engine::kHeadlessFrame);
        // A frame is left out of start-up only if no load happened before or during it. If 90
        // frames pass on the splash and the 91st loads the game, splashFrames is 90 and the 91st
        // and later ones are added to startupMs.
        if (before && rt.sceneLoadCount() == firstScene) ++report.splashFrames;
        else report.startupMs += msSince(f0);
    });
    // When home is up after the first frame, the driver is not used and startupMs equals
    // firstFrameMs.
    if (!homeShown(*engine) && !toHome.reachHome(60)) {
        if (error) *error = "the home screen did not come up within 60 s of game time";
        return std::nullopt;
    }
    FrameTimer timer(*engine);
    report.rows.push_back(benchHome(*engine, timer, config));
    // An empty list stands for all built levels, not for none.
    std::vector<int> levels = config.levels.empty() ? builtLevels(*engine) : config.levels;
    for (int level : levels) {
        // Flushed so the name shows before the level's long run, not after it.
        log << "bench: " << levelKey(*engine, level) << " ...\n" << std::flush;
        if (auto row = benchLevel(*engine, timer, config, level, log)) report.rows.push_back(*row);
        else if (error) *error = "a mini-game could not be benchmarked (see above)";
    }
    report.peakRssMb = megabytes(readProcessMemory().peakResidentBytes);
    return report;
}

void printBenchTable(const BenchReport& r, const BenchTargets& t, std::ostream& out) {
    char line[256];
    std::snprintf(line, sizeof line, "faceoff benchmark: %dx%d, %.0f s of game time per mini-game, software render\n",
                  r.config.width, r.config.height, r.config.seconds);
    out << line;
    std::snprintf(line, sizeof line, "%-3s %-16s %-11s %6s %3s | %-22s | %-22s | %7s %6s\n", "lvl", "mini-game", "mode",
                  "frames", "mt", "update p50/p99/max ms", "frame p50/p99/max ms", "reload", "RSS MB");
    out << line;
    for (const BenchRow& row : r.rows) {
        // A negative level marks the home screen's row, which has no number; benchJson writes null
        // for it.
        std::string lvl = row.level < 0 ? "-" : std::to_string(row.level);
        // The mark after each group judges the p99 alone, so a single slow frame shows up in max
        // without a '!'. A space takes its place otherwise, keeping the columns in line.
        std::snprintf(line, sizeof line,
                      "%-3s %-16s %-11s %6llu %3d | %6.3f %6.3f %7.3f%s | %6.2f %6.2f %7.2f%s | %5.1fms %6.1f\n",
                      lvl.c_str(), row.key.c_str(), row.mode.c_str(), static_cast<unsigned long long>(row.frames),
                      row.matches, row.update.p50, row.update.p99, row.update.max,
                      row.update.p99 <= t.updateP99Ms ? " " : "!", row.frame.p50, row.frame.p99, row.frame.max,
                      row.frame.p99 <= t.frameP99Ms ? " " : "!", row.reloadMs, row.rssMb);
        out << line;
    }
    if (r.rows.size() <= 1) out << "(no mini-game is built yet: only the home screen was measured)\n";
    std::snprintf(line, sizeof line, "start-up to the first frame      %7.1f ms\n", r.firstFrameMs);
    out << line;
    std::snprintf(line, sizeof line, "start-up to the first home frame %7.1f ms   (target <= %.0f ms: %s)\n",
                  r.startupMs, t.startupMs, verdict(r.startupMs, t.startupMs));
    out << line;
    // Converted at 60 frames a second: 90 splash frames print as 1.50 s.
    if (r.splashFrames > 0) {
        std::snprintf(line, sizeof line,
                      "  (without the splash's own %llu frames, %.2f s, that it shows before loading the game)\n",
                      static_cast<unsigned long long>(r.splashFrames), double(r.splashFrames) / 60.0);
        out << line;
    }
    std::snprintf(line, sizeof line, "peak resident memory             %7.1f MB   (target <= %.0f MB: %s)\n", r.peakRssMb,
                  t.peakRssMb, verdict(r.peakRssMb, t.peakRssMb));
    out << line;
    std::snprintf(line, sizeof line, "targets per mini-game: p99 update <= %.1f ms, p99 frame <= %.0f ms ('!' marks a miss)\n",
                  t.updateP99Ms, t.frameP99Ms);
    out << line;
}

// Carries the targets beside the measured numbers but no verdicts, so a reader of the JSON
// compares them itself.
nlohmann::json benchJson(const BenchReport& r, const BenchTargets& t) {
    nlohmann::json rows = nlohmann::json::array();
    for (const BenchRow& row : r.rows) {
        nlohmann::json j = {{"key", row.key},       {"title", row.title},          {"mode", row.mode},
                            {"frames", row.frames}, {"matches", row.matches},      {"updateMs", spreadJson(row.update)},
                            {"frameMs", spreadJson(row.frame)}, {"reloadMs", row.reloadMs}, {"rssMb", row.rssMb}};
        j["level"] = row.level < 0 ? nlohmann::json(nullptr) : nlohmann::json(row.level);
        rows.push_back(std::move(j));
    }
    return {{"size", {r.config.width, r.config.height}},
            {"secondsPerGame", r.config.seconds},
            {"firstFrameMs", r.firstFrameMs},
            {"startupMs", r.startupMs},
            {"splashFrames", r.splashFrames},
            {"peakRssMb", r.peakRssMb},
            {"targets",
             {{"startupMs", t.startupMs}, {"updateP99Ms", t.updateP99Ms}, {"frameP99Ms", t.frameP99Ms},
              {"peakRssMb", t.peakRssMb}}},
            {"rows", rows}};
}

}  // namespace fo::tools
