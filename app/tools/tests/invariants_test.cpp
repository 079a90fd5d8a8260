// Each rule of the checker catches the fault it names, and a game played normally (an ad
// pause included) breaks none of them.
#include "app/tools/invariants.hpp"

#include <stdexcept>

#include "app/tools/tests/tool_fixture.hpp"
#include "engine/core/routine.hpp"
#include "engine/input/input_system.hpp"
#include "game/match/game_manager.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::tools::testing {
namespace {

// Throws on every update. The fault expected of it below is a logged error, so the exception has
// to be caught inside the frame; the text "boom" and this type name both appear in that message.
struct Bomb : Component {
    void update() override { throw std::runtime_error("boom"); }
    std::string typeName() const override { return "Bomb"; }
};

// Does nothing itself; it gives a test an owner for a routine, or an object to count, and its type
// name shows up in the fault text.
struct Idle : Component {
    std::string typeName() const override { return "Idle"; }
};

// Never finishes, so it is still live whenever the checker looks; the wait hands control back each
// time round, without which the loop would hang the frame.
Routine forever() {
    while (true) co_await wait(1.0f);
}

// An interstitial that shows until the test closes it.
struct HeldAd : game::AdNetwork {
    // Kept so that the test decides when the ad ends, by calling onClosed itself.
    game::InterstitialCallbacks shown;
    bool interstitialReady() const override { return true; }
    void showInterstitial(game::InterstitialCallbacks cb) override { shown = std::move(cb); }
    bool rewardedReady() const override { return false; }
    void showRewarded(game::RewardedCallbacks) override {}
};

class Checked : public ::testing::Test {
public:
    void SetUp() override {
        engine = makeEngine();
        installTemplateGame(*engine);
        // Made after the game is installed, since errors logged before a checker exists are not
        // held against the game.
        checker = std::make_unique<InvariantChecker>(*engine);
    }
    // The first fault over `frames` frames, every finger said to be up.
    std::string run(int frames) {
        // Stops at the first fault, leaving the remaining frames unrun; an empty string means none
        // was found. The wall time is a made-up 1 ms, so a slow machine cannot trip the frame-time
        // rule.
        for (int i = 0; i < frames; ++i) {
            engine->frame(Engine::kHeadlessFrame);
            if (std::string f = checker->afterFrame(0.001, true); !f.empty()) return f;
        }
        return {};
    }
    Runtime& rt() { return engine->runtime(); }
    void reload() {
        std::string name = rt().scene().name();
        rt().loadScene(name);
    }

    // Declared before the checker, so it is destroyed after it: the checker is built on this
    // engine.
    std::unique_ptr<Engine> engine;
    std::unique_ptr<InvariantChecker> checker;
};

struct BreakCase {
    const char* name;
    // A plain function pointer, so the lambdas below capture nothing and get the fixture and
    // engine as arguments.
    void (*breakIt)(Checked&, Engine&);
    const char* fault;
};

// Takes only the parameter interface, because Checked already derives from Test and TestWithParam
// would bring in a second Test base.
class EachRule : public Checked, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(EachRule, CatchesItsFault) {
    EXPECT_EQ(run(3), "") << "a fresh game breaks nothing";
    GetParam().breakIt(*this, *engine);
    // Matched as a part of the message, since some faults go on with figures that vary, as after
    // "grew from".
    std::string fault = run(10);
    EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EachRule,
    ::testing::Values(
        BreakCase{"ExceptionInAComponent",
                  [](Checked&, Engine& e) { persistent<Bomb>(e, "Bomb"); },
                  "an error was logged: update of Bomb on Bomb threw: boom"},
        BreakCase{"RoutineOfAnInactiveObject",
                  [](Checked&, Engine& e) {
                      Idle& idle = persistent<Idle>(e, "Sleeper");
                      idle.gameObject().setActive(false);
                      // Past the component's own refusal, as a faulty system might.
                      e.runtime().scheduler().startRoutine(&idle, forever());
                  },
                  "a routine of Idle on Sleeper is live while its object is inactive"},
        BreakCase{"PausedWithNoAd", [](Checked&, Engine& e) { e.runtime().time().timeScale = 0; },
                  "the time scale is 0 with no ad flow or question holding it"},
        BreakCase{"PointerNeverLifted", [](Checked&, Engine& e) { e.input().pointerDown(4, {20, 20}); },
                  "1 pointer(s) still held after every finger lifted"},
        BreakCase{"KeyNeverReleased", [](Checked&, Engine& e) { e.input().keyEvent("pad1 a", true); },
                  "key 'pad1 a' still held after every key was released"},
        BreakCase{"ObjectsPilingUpAcrossReloads",
                  [](Checked& t, Engine& e) {
                      // The first reload sets the baseline count, the 100 objects are added on top
                      // of it, and the second reload is judged by the frames the test body runs
                      // next.
                      t.reload();
                      EXPECT_EQ(t.run(1), "");  // the baseline: the first frame after a reload
                      for (int i = 0; i < 100; ++i) persistent<Idle>(e, "Leak");
                      t.reload();
                  },
                  "live objects after a reload grew from"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Checked, ErrorsOfStartUpAreNotFaults) {
    rt().log().error("prefs.sqlite3 was damaged; moved aside");
    // A new checker, because the fixture's own was already there when the error was logged.
    InvariantChecker fresh(*engine);
    engine->frame(Engine::kHeadlessFrame);
    EXPECT_EQ(fresh.afterFrame(0.001, true), "");
}

TEST_F(Checked, AFrameOverASecondIsAFault) {
    engine->frame(Engine::kHeadlessFrame);
    EXPECT_EQ(checker->afterFrame(0.5, true), "");
    EXPECT_EQ(checker->afterFrame(1.25, true), "a frame took 1.250 s of wall time (more than 1.0 s)");
}

TEST_F(Checked, AnAdPauseIsNoFaultButAPauseOutlivingItIs) {
    game::AdsManager& ads = *game::AdsManager::instance(rt());
    auto network = std::make_unique<HeldAd>();
    // Taken before the move; the move hands over ownership but leaves the object where it is, so
    // the reference still reaches it.
    HeldAd& held = *network;
    ads.setNetwork(std::move(network));
    EXPECT_EQ(run(2), "");  // the home screen's start sets the first minute's ad-free time
    // Has to follow the two frames above, or the home screen's start would overwrite it.
    ads.pacing().timeToShowAd = 0;
    ads.FirstTimeMinimunVal = 0;
    ASSERT_TRUE(game::GameManager::Instance(rt())->LoadLevelByHomeScreen(3));
    ads.AdInLevel(0.0f);
    EXPECT_EQ(run(30), "");
    // Shows that the 30 faultless frames really ended in a pause, so the ad flow is what excused
    // it.
    ASSERT_EQ(rt().time().timeScale, 0.0f) << "the interstitial holds the game";
    ASSERT_TRUE(held.shown.onClosed);
    held.shown.onClosed();
    EXPECT_EQ(run(30), "");
    EXPECT_EQ(rt().time().timeScale, 1.0f);
    // The same zero as during the ad, now with the ad closed, so one frame is enough for the
    // fault.
    rt().time().timeScale = 0;
    EXPECT_EQ(run(1), "the time scale is 0 with no ad flow or question holding it");
}

}  // namespace
}  // namespace fo::tools::testing
