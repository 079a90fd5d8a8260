// The monkey, the soak and the benchmark over the template mini-game: they run clean on a
// sound game, they catch a planted fault or leak and say where, and the monkey's replay
// brings the same game back.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/tools/bench.hpp"
#include "app/tools/monkey.hpp"
#include "app/tools/soak.hpp"
#include "app/tools/tests/tool_fixture.hpp"
#include "app/tools/tool_runs.hpp"
#include "engine/core/routine.hpp"
#include "engine/harness/replay.hpp"

namespace fo::tools::testing {
namespace {

namespace fs = std::filesystem;

std::string tempPath(const std::string& name) { return (fs::temp_directory_path() / name).string(); }

// The game's state in a dump: without what drawing leaves behind (the systems' figures,
// the font size a label was last drawn at), which a run without drawing never has.
nlohmann::json state(Engine& e) {
    // Two dumps can be compared with == once this returns, as the recording test does with a run
    // that never drew and one that did.
    nlohmann::json d = e.dump();
    d.erase("systems");
    // Both loops take references, so the erase edits d itself; with copies the font sizes would
    // stay in the result.
    for (auto& o : d["objects"])
        for (auto& c : o["components"])
            if (c["type"] == "Label") c["fields"].erase("shownFontSize");
    return d;
}

// Throws in its update on one frame of the run.
struct Landmine : Component {
    // Compared with the frame count seen inside update, which is already 1 on the first frame. The
    // default 400 therefore goes off in the frame whose index is 399.
    uint64_t onFrame = 400;
    void update() override {
        if (time().frameCount == onFrame) throw std::runtime_error("stepped on at frame " + std::to_string(onFrame));
    }
    std::string typeName() const override { return "Landmine"; }
};

// Keeps one more endless routine for every scene it lives through.
struct Hoarder : Component {
    // The scene load count at which the last routine was started.
    uint64_t seen = 0;
    // Static, so the coroutine holds no pointer to the component that started it. The loop never
    // ends, so each call adds one live routine for good.
    static Routine forever() {
        while (true) co_await wait(10.0f);
    }
    void update() override {
        // One routine for each new scene count; without this return a routine would be started
        // every frame, and the growth would no longer follow the soak's cycles.
        if (runtime().sceneLoadCount() == seen) return;
        seen = runtime().sceneLoadCount();
        startRoutine(forever());
    }
    std::string typeName() const override { return "Hoarder"; }
};

// With keep false a run without a fault leaves no file, but a faulty run still does; with true the
// file stays either way.
MonkeyConfig monkeyConfig(uint64_t events, uint64_t seed, const std::string& replay, bool keep) {
    MonkeyConfig c;
    c.events = events;
    c.seed = seed;
    c.replayPath = replay;
    c.keepReplay = keep;
    return c;
}

TEST(Monkey, ShortRunOverTheTemplateGamesFindsNothing) {
    auto e = makeEngine();
    installTemplateGame(*e);
    std::string replay = tempPath("faceoff-monkey-test-clean.replay");
    std::ostringstream log;
    MonkeyResult r = runMonkey(*e, monkeyConfig(6000, 5, replay, false), log);
    EXPECT_TRUE(r.ok) << r.fault << " at gesture " << r.faultGesture;
    EXPECT_GE(r.pointerCommands, 6000u);
    // The run stops on a gesture boundary, not on the exact event, so the count may pass 6000 by
    // the rest of the last gesture: 6000 to 6199 is accepted.
    EXPECT_LT(r.pointerCommands, 6000u + 200u) << "the last gesture is finished, no more";
    EXPECT_FALSE(fs::exists(replay)) << "a clean run leaves no replay behind";
    EXPECT_FALSE(r.levelOpens.empty()) << "the home screen's level buttons got pressed";
    EXPECT_GT(r.reloads, 0u) << "the flow went back home at least once";
    EXPECT_GT(r.homeFrames, 0u);
    // Each kind has to turn up at least once with this seed and length, so a change to the seed,
    // the event count or the odds of a gesture can fail this check while the game itself is sound.
    for (const char* kind :
         {"tap", "widget press", "drag", "long press", "several fingers", "list fling", "idle", "keys", "wheel"})
        EXPECT_GT(r.gestureKinds[kind], 0u) << kind;
}

// Recorded without drawing, replayed with it: the same game, frame for frame.
TEST(Monkey, ItsReplayPlaysTheSameGameWhenDrawn) {
    ToolEngineSetup small{.render = false, .width = 180, .height = 320, .seed = 9};
    auto live = makeEngine(small);
    installTemplateGame(*live);
    std::string replay = tempPath("faceoff-monkey-test-same.replay");
    std::ostringstream log;
    // The replay is kept because this run is expected to be clean, and a clean run would otherwise
    // leave nothing to load below.
    MonkeyResult r = runMonkey(*live, monkeyConfig(1200, 9, replay, true), log);
    ASSERT_TRUE(r.ok) << r.fault;
    ASSERT_TRUE(fs::exists(replay));
    {
        // Keys (names with spaces too), wheel turns and sticks are in it, so the replay
        // below brings them back.
        std::ifstream in(replay);
        // The extra parentheses around the first iterator matter: without them the line would
        // declare a function named text.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The newline in front ties a word to the start of a line, and the one behind ties it to
        // the end, so the same letters inside a key's name do not count.
        for (const char* line : {"\nkey ", " down\n", " up\n", "\nwheel ", "\nstick "})
            EXPECT_NE(text.find(line), std::string::npos) << line;
        EXPECT_GT(r.otherCommands, 0u);
    }

    // Only drawing changes. Seed and size stay those of the recording, so any difference in the
    // final state comes from drawing or from the replay itself.
    small.render = true;
    auto replayed = makeEngine(small);
    installTemplateGame(*replayed);
    std::string error;
    auto script = loadReplay(replay, &error);
    ASSERT_TRUE(script) << error;
    Options o;
    o.headless = true;
    HeadlessResult h = runHeadless(*replayed, o, &*script);
    ASSERT_EQ(h.exitCode, 0) << h.error;
    // The length is compared before the state: a replay that stops a frame early or late shows up
    // here as a plain number, not just as a large difference between two dumps.
    EXPECT_EQ(replayed->runtime().time().frameCount, r.frames);
    EXPECT_EQ(state(*replayed), state(*live));
    fs::remove(replay);
}

TEST(Monkey, AFaultNamesItsGestureAndFrameAndTheReplayReproducesIt) {
    // Both engines need the same extra piece: without it the replay would run past frame 400 with
    // no fault. It is made persistent so that a scene reload before that frame does not remove it.
    auto install = [](Engine& e) {
        installTemplateGame(e);
        persistent<Landmine>(e, "Landmine");
    };
    auto live = makeEngine();
    install(*live);
    std::string replay = tempPath("faceoff-monkey-test-fault.replay");
    std::ostringstream log;
    // A million events is far more than 400 frames can use up, so it is the fault that ends the
    // run. The replay is not asked for, which makes its presence below the work of the fault
    // alone.
    MonkeyResult r = runMonkey(*live, monkeyConfig(1000000, 3, replay, false), log);
    ASSERT_FALSE(r.ok);
    // The exception does not leave the engine: it is caught and logged, and the monkey reports the
    // logged error. The text holds the component's own count, 400, while faultFrame holds the
    // index, 399.
    const std::string fault = "an error was logged: update of Landmine on Landmine threw: stepped on at frame 400";
    EXPECT_EQ(r.fault, fault);
    EXPECT_EQ(r.faultFrame, 399u) << "frame indices count from 0; the frame count from 1";
    EXPECT_GT(r.faultGesture, 1u);
    EXPECT_LT(r.pointerCommands, 1000000u);
    ASSERT_TRUE(fs::exists(replay)) << "a fault keeps its replay";
    std::ifstream in(replay);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fault is noted inside the replay as a line starting with #, and the file must still load
    // with that line in it.
    EXPECT_NE(text.find("# fault at gesture " + std::to_string(r.faultGesture)), std::string::npos);

    auto again = makeEngine();
    install(*again);
    std::string error;
    auto script = loadReplay(replay, &error);
    ASSERT_TRUE(script) << error;
    Options o;
    o.headless = true;
    // checkedReplay puts the frame index in front of the checker's text, so the error expected is
    // the live run's fault with "frame 399: " before it.
    HeadlessResult h = checkedReplay(*again, o, *script);
    EXPECT_EQ(h.exitCode, 1);
    EXPECT_EQ(h.error, "frame 399: " + fault);
    fs::remove(replay);
}

TEST(Monkey, AnUnwritableReplayStopsBeforeAnything) {
    auto e = makeEngine();
    installTemplateGame(*e);
    std::ostringstream log;
    // The directory does not exist, so opening the replay fails. The frame count of 0 below shows
    // that the path is tried before the first frame is played.
    MonkeyResult r = runMonkey(*e, monkeyConfig(10, 1, "/nonexistent-dir/x.replay", false), log);
    EXPECT_TRUE(r.couldNotStart);
    EXPECT_EQ(r.fault, "/nonexistent-dir/x.replay: cannot write the replay file");
    EXPECT_EQ(e->runtime().time().frameCount, 0u);
}

TEST(Soak, CyclesThroughTheGamesWithNothingGrowing) {
    auto e = makeEngine();
    installTemplateGame(*e);
    SoakConfig c;
    c.cycles = 4;
    c.playSeconds = 1;
    std::ostringstream log;
    SoakResult r = runSoak(*e, c, log);
    ASSERT_TRUE(r.ok) << r.failure;
    // An ASSERT, because samples 0 and 3 are indexed below and a shorter list would be read out of
    // bounds.
    ASSERT_EQ(r.samples.size(), 4u);
    EXPECT_EQ(r.samples[0].level, "SeaBattle");
    EXPECT_EQ(r.samples[3].level, "KnifeHit") << "the built games in turn";
    // Cycles 1 and 4 play different level entries, yet must end with equal counts: anything one
    // game leaves behind would show as a difference.
    EXPECT_EQ(r.samples[3].objects, r.samples[0].objects);
    EXPECT_EQ(r.samples[3].routines, r.samples[0].routines);
    EXPECT_EQ(r.samples[3].pendingCalls, r.samples[0].pendingCalls);
    EXPECT_NE(log.str().find("objects"), std::string::npos) << "the counts are printed";
}

TEST(Soak, AGrowingCountFailsIt) {
    auto e = makeEngine();
    installTemplateGame(*e);
    // The component outlives every reload, so its routines pile up from cycle to cycle, which is
    // the growth the soak has to notice.
    persistent<Hoarder>(*e, "Hoarder");
    SoakConfig c;
    c.cycles = 10;
    c.playSeconds = 0.5f;
    std::ostringstream log;
    SoakResult r = runSoak(*e, c, log);
    EXPECT_FALSE(r.ok);
    // Cycles are numbered from 1, so the growth is measured from the first cycle, and the failure
    // text names the tenth and last.
    EXPECT_EQ(r.referenceCycle, 1);
    EXPECT_NE(r.failure.find("live routines grew from"), std::string::npos) << r.failure;
    EXPECT_NE(r.failure.find("(cycle 10)"), std::string::npos) << r.failure;
}

TEST(Soak, NothingBuiltIsSaidPlainly) {
    auto e = makeEngine();
    // The list has one entry with its last two fields empty, which counts as listed but not built,
    // so the soak has nothing to play.
    game::installGame(*e, game::LevelList({{"Only", "Only", {}, {}}}));
    std::ostringstream log;
    SoakResult r = runSoak(*e, SoakConfig{}, log);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.failure.find("no mini-game is built"), std::string::npos) << r.failure;
}

TEST(Bench, MeasuresTheHomeScreenAndEachMiniGame) {
    BenchConfig c;
    c.seconds = 0.5f;
    c.homeSeconds = 0.5f;
    c.width = 180;
    c.height = 320;
    c.levels = {3};
    std::ostringstream log;
    std::string error;
    auto report = runBench(c, installTemplateGame, log, &error);
    ASSERT_TRUE(report) << error;
    // Checked even though there is a report: runBench can return one and still set an error, and
    // benchCommand turns that into exit status 1.
    EXPECT_EQ(error, "");
    // One row for the home screen, which is measured even when levels are picked, and one for
    // level 3.
    ASSERT_EQ(report->rows.size(), 2u);
    const BenchRow& home = report->rows[0];
    const BenchRow& game = report->rows[1];
    EXPECT_EQ(home.key, "home");
    // Half a second of play in 30 frames is a step of 1/60 s, so the count follows game time and
    // not the speed of the machine.
    EXPECT_EQ(home.frames, 30u);
    EXPECT_EQ(game.key, "KnifeHit");
    EXPECT_EQ(game.frames, 30u);
    EXPECT_EQ(game.mode, "computer");
    EXPECT_EQ(game.matches, 1);
    for (const BenchRow& row : report->rows) {
        EXPECT_GT(row.update.p50, 0.0) << row.key;
        EXPECT_LE(row.update.p50, row.update.p99) << row.key;
        EXPECT_LE(row.update.p99, row.update.max) << row.key;
        // Strictly less, since a frame holds its drawing as well as its update.
        EXPECT_LT(row.update.p50, row.frame.p50) << row.key << ": a whole frame costs more than its update";
        EXPECT_GT(row.reloadMs, 0.0) << row.key;
    }
    EXPECT_GT(report->startupMs, 0.0);
    EXPECT_GT(report->peakRssMb, 1.0);

    nlohmann::json j = benchJson(*report, BenchTargets{});
    EXPECT_EQ(j["rows"][1]["key"], "KnifeHit");
    EXPECT_EQ(j["rows"][1]["level"], 3);
    // The home screen has no level number, so its row carries null where a game's row carries the
    // number.
    EXPECT_TRUE(j["rows"][0]["level"].is_null());
    EXPECT_DOUBLE_EQ(j["rows"][1]["frameMs"]["p99"].get<double>(), game.frame.p99);
    EXPECT_EQ(j["targets"]["frameP99Ms"], 4.0);
    std::ostringstream table;
    printBenchTable(*report, BenchTargets{}, table);
    EXPECT_NE(table.str().find("KnifeHit"), std::string::npos) << table.str();
    EXPECT_NE(table.str().find("start-up to the first home frame"), std::string::npos);
}

}  // namespace
}  // namespace fo::tools::testing
