// The frame stepper runs what a replay would run, frame for frame, and what it records
// replays to the same game: the monkey's replay files depend on both.
#include "app/tools/frame_stepper.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "app/tools/tests/tool_fixture.hpp"
#include "engine/harness/dump.hpp"

namespace fo::tools::testing {
namespace {

// The parts of a dump that are the game's state (the systems' part says how it was drawn).
nlohmann::json state(Engine& e) {
    nlohmann::json d = e.dump();
    d.erase("systems");
    return d;
}

ReplayScript parsed(const std::string& text) {
    std::string error;
    auto s = parseReplay(text, "case", &error);
    EXPECT_TRUE(s) << error;
    return s ? *s : ReplayScript{};
}

struct ScriptCase {
    const char* name;
    const char* text;
    std::optional<float> seconds;
};

class ScriptByFrame : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptByFrame, EndsOnTheSameFrameInTheSameStateAsTheHarness) {
    const ScriptCase& c = GetParam();
    ReplayScript script = parsed(c.text);
    auto whole = makeEngine(), byFrame = makeEngine();
    installTemplateGame(*whole);
    installTemplateGame(*byFrame);
    Options o;
    o.headless = true;
    o.seconds = c.seconds;
    HeadlessResult a = runHeadless(*whole, o, &script);
    ASSERT_EQ(a.exitCode, 0) << a.error;
    uint64_t calls = 0;
    HeadlessResult b = runScriptByFrame(*byFrame, script, c.seconds, [&](uint64_t frame, double, bool) {
        EXPECT_EQ(frame, calls++);
        return std::string();
    });
    ASSERT_EQ(b.exitCode, 0) << b.error;
    EXPECT_EQ(calls, whole->runtime().time().frameCount);
    EXPECT_EQ(state(*byFrame), state(*whole));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptByFrame,
    ::testing::Values(ScriptCase{"Empty", "", std::nullopt}, ScriptCase{"OnlyAWait", "wait 0.5\n", std::nullopt},
                      ScriptCase{"ZeroWaitsShareAFrame", "down 1 100 700\nwait 0\nmove 1 120 690\nwait 0.1\nup 1\n",
                                 std::nullopt},
                      ScriptCase{"IntoAMatch",
                                 "wait 0.05\npress Canvas/HomeSCreen/LevelList/Content/Level 3\nwait 0.2\n"
                                 "press Canvas/choicePanel/Card/pvpBtn\nwait 1.7\ntap 200 720\nwait 0.1\n",
                                 std::nullopt},
                      ScriptCase{"CutShortBySeconds",
                                 "wait 0.05\npress Canvas/HomeSCreen/LevelList/Content/Level 3\nwait 0.2\n"
                                 "press Canvas/choicePanel/Card/pvpBtn\nwait 2\n",
                                 0.25f},
                      ScriptCase{"RunOnPastTheScript", "tap 270 480\n", 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptByFrameChecks, SaysWhenEveryFingerIsUp) {
    auto e = makeEngine();
    installTemplateGame(*e);
    ReplayScript s = parsed("down 1 10 10\ndown 2 20 20\nwait 0.05\nup 1\nwait 0.05\nup 2\nwait 0.05\ntap 5 5\n");
    std::vector<bool> up;
    runScriptByFrame(*e, s, std::nullopt, [&](uint64_t, double, bool fingersUp) {
        up.push_back(fingersUp);
        return std::string();
    });
    // Three frames with two fingers, three with one, three with none, then the tap's frame.
    EXPECT_EQ(up, (std::vector<bool>{false, false, false, false, false, false, true, true, true, false}));
}

TEST(ScriptByFrameChecks, AFaultStopsTheRunOnItsFrame) {
    auto e = makeEngine();
    installTemplateGame(*e);
    HeadlessResult r = runScriptByFrame(*e, parsed("wait 1\n"), std::nullopt, [](uint64_t frame, double, bool) {
        return frame == 12 ? std::string("broken") : std::string();
    });
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.error, "broken");
    EXPECT_EQ(e->runtime().time().frameCount, 13u);
}

TEST(WaitLines, CountExactFramesForAnyLength) {
    for (uint64_t frames : {0ull, 1ull, 7ull, 60ull, 3601ull, 123457ull, 9999991ull}) {
        ReplayScript s = parsed(waitLines(frames));
        uint64_t total = 0;
        for (const ReplayCommand& c : s.commands)
            total += static_cast<uint64_t>(std::llround(c.seconds / Engine::kHeadlessFrame));
        EXPECT_EQ(total, frames);
    }
}

// A stepper's record, replayed by the harness on a fresh engine, ends in the same state on
// the same frame, whatever mix of busy and idle frames made it.
TEST(Record, ReplaysToTheSameGame) {
    auto live = makeEngine(), replayed = makeEngine();
    installTemplateGame(*live);
    installTemplateGame(*replayed);
    std::ostringstream record;
    FrameStepper stepper(*live, &record);
    auto idle = [&](int n) {
        for (int i = 0; i < n; ++i) ASSERT_EQ(stepper.frame().exitCode, 0);
    };
    // Into level 3 through its home-screen row and the two-player button, then play.
    idle(2);
    auto row = live->screenPositionOf("Canvas/HomeSCreen/LevelList/Content/Level 3");
    ASSERT_TRUE(row);
    stepper.down(0, *row);
    idle(1);
    stepper.up(0);
    idle(12);
    auto pvp = live->screenPositionOf("Canvas/choicePanel/Card/pvpBtn");
    ASSERT_TRUE(pvp);
    stepper.down(2, *pvp);
    idle(2);
    stepper.up(2);
    idle(100);
    stepper.down(1, {123.456f, 700.04f});  // read back rounded, and run as read back
    stepper.down(3, {300, 200});
    idle(1);
    stepper.move(1, {150, 690});
    stepper.up(3);
    idle(3);
    stepper.up(1);
    idle(37);  // trailing idle frames belong to the record too
    stepper.finishRecord();

    ReplayScript script = parsed(record.str());
    Options o;
    o.headless = true;
    HeadlessResult r = runHeadless(*replayed, o, &script);
    ASSERT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(replayed->runtime().time().frameCount, stepper.frames());
    EXPECT_EQ(state(*replayed), state(*live)) << record.str();
}

// An exception a system lets out of the frame is a failure of the run, not a crash of it.
struct ThrowingSystem : System {
    int frames = 0;
    void beginFrame(Runtime&) override {
        if (++frames == 3) throw std::runtime_error("boom");
    }
};

TEST(Record, AnExceptionEscapingTheFrameIsAFailure) {
    auto e = makeEngine();
    installTemplateGame(*e);
    e->runtime().addSystem<ThrowingSystem>();
    FrameStepper stepper(*e, nullptr);
    EXPECT_EQ(stepper.frame().exitCode, 0);
    EXPECT_EQ(stepper.frame().exitCode, 0);
    HeadlessResult r = stepper.frame();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.error, "an exception escaped the frame: boom");
}

}  // namespace
}  // namespace fo::tools::testing
