/*
 * Drives a real Runtime frame by frame and checks an Animator from outside: its state, triggers,
 * events and the values its clips write to the object. The fixtures load an empty scene, put an
 * animator with its controller on an object, then set parameters and step before reading the
 * result, since a new state shows only after a step. Faults met while playing are looked for in
 * the runtime's log; mistakes in setting up must throw std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/color_target.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Names = std::vector<std::string>;

struct AnimatorTest : ::testing::Test {
    Runtime rt;
    void SetUp() override {
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
    }
    // The TextRenderer goes on the same object because the fade tests read the animated alpha back
    // from it as a Renderer2D. The returned reference belongs to an object owned by the scene.
    Animator& animated(const std::string& name, AnimatorController controller) {
        GameObject& g = rt.scene().createObject(name);
        g.addComponent<TextRenderer>().text = "0";
        auto& a = g.addComponent<Animator>();
        a.setController(std::move(controller));
        return a;
    }
    // Steps whole frames until the summed time reaches `seconds`, so a length that is no multiple
    // of the frame is rounded up: 0.25 s in 0.1 s frames takes 3 steps. The small slack stops
    // rounding in the sum from adding a frame.
    void run(float seconds, float frame = kFrame) {
        for (float t = 0; t < seconds - 1e-6f; t += frame) rt.step(frame);
    }
};

// The score text's reaction to a goal: "Zoom" pops it and it settles back.
AnimatorController scorePop(Names* heard = nullptr) {
    AnimatorController c;
    c.addState("Idle");
    AnimationClip pop = clips::pop("Pop");
    // The pointer only switches the event on; nothing is written through it here, so a caller that
    // passes it must also register a handler for "Peak". Without the switch, tests that do not
    // listen would get a missing-handler error in the log.
    if (heard) pop.event(0.15f, "Peak");
    c.addTriggeredClip("Zoom", std::move(pop));
    return c;
}

TEST_F(AnimatorTest, ZoomTriggerPopsTheScoreAndReturnsToIdle) {
    Names heard;
    Animator& a = animated("Score", scorePop(&heard));
    a.onEvent("Peak", [&] { heard.push_back("Peak"); });
    Transform& t = a.transform();
    // One step with no trigger set shows that the controller rests in Idle by itself.
    rt.step(kFrame);
    EXPECT_EQ(a.currentState(), "Idle");

    a.setTrigger("Zoom");
    rt.step(kFrame);
    EXPECT_EQ(a.currentState(), "Pop");
    EXPECT_FALSE(a.isTriggerSet("Zoom")) << "the transition uses the trigger up";

    float biggest = 0;
    int framesInPop = 0;
    // The step that entered Pop came before this loop, so the loop counts only the steps that play
    // the clip: 0.3 s at 60 Hz is 18. The limit of 100 turns a pop that never ends into a failed
    // count rather than a hang.
    while (a.isInState("Pop") && framesInPop < 100) {
        rt.step(kFrame);
        biggest = std::max(biggest, t.localScale.x);
        ++framesInPop;
    }
    EXPECT_NEAR(biggest, 1.3f, 0.02f);
    EXPECT_EQ(framesInPop, 18) << "the pop lasts 0.3 s: 18 frames at 60 Hz, not one more";
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_EQ(t.localScale, Vec3(1, 1, 1)) << "settles exactly at rest";
    EXPECT_EQ(heard, Names{"Peak"});

    run(1);
    EXPECT_EQ(a.currentState(), "Idle") << "no trigger, no second pop";
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AnimatorTest, ZoomDuringAPopStartsItOver) {
    Animator& a = animated("Score", scorePop());
    a.setTrigger("Zoom");
    // This leaves the 0.3 s pop about 0.6 of the way through. Playing on would give a higher value
    // after the next step, so a reading under half of it can only mean a restart.
    run(0.2f);
    ASSERT_TRUE(a.isInState("Pop"));
    float before = a.normalizedTime();
    a.setTrigger("Zoom");
    rt.step(kFrame);
    EXPECT_TRUE(a.isInState("Pop"));
    EXPECT_LT(a.normalizedTime(), before / 2) << "a second goal restarts the pop";
}

// Event timing: whatever the frame length, each event fires once per pass, in clip order.
struct EventCase {
    const char* name;
    float frame;
};

// Gives the AnimatorTest fixture a frame length, so each TEST_P below runs once for every entry of
// the FrameLengths suite.
class AnimatorEvents : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

// Hears events through the interface on the animator's own object, with no onEvent registration.
// The "handler:" prefix shows in the results which route an event took. `out` is used without a
// check, so it must be set before the first event arrives.
struct EventRecorder : Component, AnimationEventHandler {
    Names* out = nullptr;
    void onAnimationEvent(std::string_view name) override { out->push_back("handler:" + std::string(name)); }
};

TEST_P(AnimatorEvents, OneShotClipFiresEachEventOnceInOrder) {
    AnimatorController c;
    AnimationClip clip("CountDown", 1.0f);
    // The events are added out of time order on purpose: they must fire by time, and the two at
    // 0.2 s in the order they were added. "Start" at 0 and "End" at exactly the clip's length
    // cover both edges.
    clip.event(1.0f, "End").event(0.0f, "Start").event(0.2f, "Three").event(0.2f, "ThreeSound").event(0.5f, "Two");
    c.addClip(std::move(clip));
    c.addState("Count", "CountDown");
    Animator& a = animated("Timer", std::move(c));
    Names heard;
    // Each handler copies `n`, because it runs long after this loop variable is gone.
    for (const char* n : {"Start", "Three", "ThreeSound", "Two", "End"})
        a.onEvent(n, [&heard, n] { heard.push_back(n); });
    // The run goes half a second past the end of the clip, so an event fired again after the end
    // would show up as an extra entry.
    run(1.5f, GetParam().frame);
    EXPECT_EQ(heard, (Names{"Start", "Three", "ThreeSound", "Two", "End"}));
}

TEST_P(AnimatorEvents, LoopingClipFiresItsEventsEveryLoop) {
    AnimatorController c;
    c.addClip(AnimationClip("Tick", 0.5f, true).event(0.1f, "a").event(0.4f, "b"));
    c.addState("Ticking", "Tick");
    GameObject& g = rt.scene().createObject("Clock");
    Names heard;
    g.addComponent<EventRecorder>().out = &heard;
    g.addComponent<Animator>().setController(std::move(c));
    // About 1.2 s: moments 0.1, 0.4, 0.6, 0.9 and 1.1 have passed, 1.4 has not.
    int frames = int(std::ceil(1.2f / GetParam().frame - 1e-3f));
    // Counting frames as a whole number avoids a drifting time sum. At 60 Hz 1.2 s gives 72
    // frames, and the small amount taken off before rounding up keeps a quotient just above 72
    // from becoming 73.
    for (int i = 0; i < frames; ++i) rt.step(GetParam().frame);
    EXPECT_EQ(heard, (Names{"handler:a", "handler:b", "handler:a", "handler:b", "handler:a"}));
}

// Long frames are the hard case, as one step can pass several events or the end of a loop. With
// 0.1 s frames the moments 0.2, 0.5 and 1.0 also fall on frame boundaries, where an event could be
// lost or fired twice.
INSTANTIATE_TEST_SUITE_P(FrameLengths, AnimatorEvents,
                         ::testing::Values(EventCase{"SixtyHz", 1.0f / 60}, EventCase{"TenHz", 0.1f},
                                           EventCase{"LongestFrame", Time::kMaxDeltaTime}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, EventWithoutHandlerIsReportedOnceAndThrowingHandlerDoesNotStopTheRest) {
    AnimatorController c;
    c.addClip(AnimationClip("Beat", 0.2f, true).event(0.05f, "Nobody").event(0.1f, "Boom").event(0.15f, "After"));
    c.addState("Beating", "Beat");
    Animator& a = animated("Drum", std::move(c));
    int after = 0;
    a.onEvent("Boom", [] { throw std::runtime_error("speaker missing"); });
    a.onEvent("After", [&] { ++after; });
    // One second is five passes of the 0.2 s loop, the last "After" coming at 0.95 s. "Boom"
    // therefore throws five times, while "Nobody" is passed five times as well but adds a single
    // error.
    run(1.0f);
    EXPECT_EQ(after, 5);
    EXPECT_EQ(rt.log().count("error"), 1u + 5u) << "one missing-handler report, one per throw";
    EXPECT_TRUE(rt.log().contains("error", "'Nobody'"));
    EXPECT_TRUE(rt.log().contains("error", "speaker missing"));
}

// Transitions driven by parameters and exit times.
struct StateMachine : AnimatorTest {
    Animator* a = nullptr;
    void SetUp() override {
        // The base set-up has to come first, because it loads the scene in which animated()
        // creates its object.
        AnimatorTest::SetUp();
        AnimatorController c;
        c.addBool("Moving");
        c.addFloat("Speed");
        c.addBool("Wave");
        c.addTrigger("Jump");
        c.addClip(AnimationClip("RunCycle", 1.0f, true).position({{0, {0, 0}}, {0.5f, {0, 1}}, {1, {0, 0}}}));
        c.addClip(AnimationClip("JumpArc", 0.5f).position({{0, {0, 0}}, {0.25f, {0, 2}}, {0.5f, {0, 0}}}));
        c.addState("Idle");
        c.addState("Run", "RunCycle");
        // Shares the clip with Run and differs only in playing it at twice the speed.
        c.addState("Sprint", "RunCycle").speed = 2;
        c.addState("Wave");
        c.addState("Jump", "JumpArc");
        c.addTransition("Idle", "Run").ifSet("Moving");
        c.addTransition("Run", "Idle").ifNot("Moving");
        c.addTransition("Run", "Sprint").greater("Speed", 5);
        c.addTransition("Sprint", "Run").less("Speed", 5);
        // Both parts must hold: setting "Wave" is not enough until the loop next reaches its
        // half-way mark.
        c.addTransition("Run", "Wave").ifSet("Wave").exitAt(0.5f);
        // With no condition, the exit time alone ends the jump, once its clip has played through.
        c.addTransition("Jump", "Idle").exitAt(1);
        // Lets a jump start from whichever state is current. A transition from any state must
        // carry a condition; BadSetUpSaysWhatIsWrong checks that one with only an exit time is
        // refused.
        c.addTransition(std::string(kAnyState), "Jump").ifSet("Jump");
        a = &animated("Runner", std::move(c));
    }
};

TEST_F(StateMachine, BoolAndFloatConditionsPickTheState) {
    rt.step(kFrame);
    EXPECT_EQ(a->currentState(), "Idle");
    a->setBool("Moving", true);
    rt.step(kFrame);
    EXPECT_EQ(a->currentState(), "Run");
    a->setFloat("Speed", 5);
    rt.step(kFrame);
    EXPECT_EQ(a->currentState(), "Run") << "5 is not above 5";
    a->setFloat("Speed", 5.5f);
    rt.step(kFrame);
    EXPECT_EQ(a->currentState(), "Sprint");
    a->setFloat("Speed", 1);
    rt.step(kFrame);
    EXPECT_EQ(a->currentState(), "Run");
    a->setBool("Moving", false);
    rt.step(kFrame);
    EXPECT_EQ(a->currentState(), "Idle");
}

TEST_F(StateMachine, LoopingExitTimeWaitsForTheNextPassPoint) {
    a->setBool("Moving", true);
    rt.step(kFrame);
    ASSERT_EQ(a->currentState(), "Run");
    run(0.7f);  // past the first half of the loop
    a->setBool("Wave", true);
    run(0.7f);  // to about 1.4 loops: the next half-way mark, 1.5, is still ahead
    EXPECT_EQ(a->currentState(), "Run");
    // Brings the play time to about 1.55 loops, just past the mark at 1.5, so the waiting
    // transition can now be taken.
    run(0.15f);
    EXPECT_EQ(a->currentState(), "Wave");
}

TEST_F(StateMachine, OneShotExitTimeHoldsUntilTheClipEnds) {
    a->setTrigger("Jump");
    rt.step(kFrame);
    ASSERT_EQ(a->currentState(), "Jump");
    // The entry step starts the clip, so this reaches its middle key at 0.25 s, where y is 2. The
    // next two runs lead to about 0.45 s, still inside the 0.5 s clip, and then to 0.55 s, beyond
    // it.
    run(0.25f);
    EXPECT_NEAR(a->transform().localPosition.y, 2, 0.15f) << "the jump is at its top";
    run(0.2f);
    EXPECT_EQ(a->currentState(), "Jump");
    run(0.1f);
    EXPECT_EQ(a->currentState(), "Idle");
    // An exact comparison, because the pose of the frame before the end would still be a little
    // above the ground. The last key has to be applied when the state is left.
    EXPECT_EQ(a->transform().localPosition.y, 0) << "landed exactly";
}

TEST_F(AnimatorTest, UnscaledAnimatorKeepsPlayingWhileTheGameIsPaused) {
    auto fading = [] {
        AnimatorController c;
        c.addClip(clips::fadeOut("Out", 0.5f));
        c.addState("Fading", "Out");
        return c;
    };
    Animator& paused = animated("Board", fading());
    Animator& overlay = animated("PauseLabel", fading());
    overlay.updateMode = Animator::UpdateMode::Unscaled;
    // Stops scaled time only. The 0.6 s that follow outlast the 0.5 s fade, so the overlay must
    // reach exactly 0 while the paused one has not moved from 1.
    rt.time().timeScale = 0;
    run(0.6f);
    EXPECT_EQ(paused.gameObject().getComponent<Renderer2D>()->color.a, 1);
    EXPECT_EQ(overlay.gameObject().getComponent<Renderer2D>()->color.a, 0);
}

// A clip reaching into children: pose, a colour through ColorTarget, the active flag.
struct Tinted : Component, ColorTarget {
    // The struct is no Renderer2D, so a clip can reach this colour only through the ColorTarget
    // interface.
    Color c = Colors::white;
    Color getColor() const override { return c; }
    void setColor(Color v) override { c = v; }
};

TEST_F(AnimatorTest, ClipDrivesChildrenByPath) {
    GameObject& root = rt.scene().createObject("Banner");
    // Star hangs below Flag, and Flag below the animated object. Clip paths start at the
    // animator's children, hence "Flag/Star" without "Banner".
    GameObject& flag = rt.scene().createObject("Flag", &root);
    GameObject& star = rt.scene().createObject("Star", &flag);
    Tinted& tint = star.addComponent<Tinted>();
    AnimatorController c;
    c.addClip(AnimationClip("Wave", 1.0f)
                  .rotation({{0, 0.0f}, {1, 90.0f}}, "Flag")
                  .position({{0, {0, 0}}, {1, {2, 4}}}, "Flag/Star")
                  .color({{0, Colors::white}, {1, Colors::red}}, "Flag/Star")
                  .active({{0, true}, {0.5f, false}}, "Flag/Star")
                  .scale({{0, {1, 1}}, {1, {2, 2}}}, "Flag/Missing"));
    c.addState("Waving", "Wave");
    Animator& a = root.addComponent<Animator>();
    a.setController(std::move(c));
    // A quarter of the 1 s clip gives a quarter of each change: 90 degrees becomes 22.5, an x of 2
    // becomes 0.5, and green is three parts white to one part red. The tolerances leave room for
    // rounding by a frame.
    run(0.25f);
    EXPECT_NEAR(flag.transform().localRotationZ(), 22.5f, 1.0f);
    EXPECT_NEAR(star.transform().localPosition.x, 0.5f, 0.05f);
    EXPECT_NEAR(tint.c.g, 0.75f + 0.25f * Colors::red.g, 0.02f);
    EXPECT_TRUE(star.activeSelf());
    // Takes the clip to about 0.55 s, past the key at 0.5. The active flag has no values in
    // between, so it holds true up to that key and then switches.
    run(0.3f);
    EXPECT_FALSE(star.activeSelf()) << "stepped off at half way";
    EXPECT_EQ(rt.log().count("error"), 1u) << "the missing child is reported once";
    EXPECT_TRUE(rt.log().contains("error", "Flag/Missing"));
}

TEST_F(AnimatorTest, BadSetUpSaysWhatIsWrong) {
    struct Case {
        const char* expected;
        std::function<void(Animator&)> act;
    };
    // Each case pairs an action with a piece of the message it must throw. The first three need
    // the controller with "Zoom" and "Pop" that is set below, so they stay ahead of the cases that
    // pass in a controller of their own. The last two call validate() on a clip directly and need
    // no animator.
    const std::vector<Case> cases = {
        {"no such parameter", [](Animator& a) { a.setTrigger("Zom"); }},
        {"it is a trigger, not a bool", [](Animator& a) { a.setBool("Zoom", true); }},
        {"play('Gone'): no such state", [](Animator& a) { a.play("Gone"); }},
        {"leads to a missing state",
         [](Animator& a) {
             AnimatorController c;
             c.addState("Idle");
             c.addTransition("Idle", "Nowhere").exitAt(1);
             a.setController(std::move(c));
         }},
        {"needs a condition",
         [](Animator& a) {
             AnimatorController c;
             c.addState("Idle");
             c.addTransition(std::string(kAnyState), "Idle").exitAt(1);
             a.setController(std::move(c));
         }},
        {"tests 'Speed' in a way its type does not allow",
         [](Animator& a) {
             AnimatorController c;
             c.addFloat("Speed");
             c.addState("Idle");
             c.addState("Run");
             // An equality test on a float parameter is refused when the controller is set, not
             // when the transition is added.
             c.addTransition("Idle", "Run").equals("Speed", 3);
             a.setController(std::move(c));
         }},
        {"outside 0..0.3",
         [](Animator&) { AnimationClip("Late", 0.3f).alpha({{0, 1.0f}, {0.5f, 0.0f}}).validate(); }},
        {"keys out of time order",
         [](Animator&) { AnimationClip("Back", 1).alpha({{0.5f, 1.0f}, {0.2f, 0.0f}}).validate(); }},
    };
    Animator& a = animated("Score", scorePop());
    for (const Case& c : cases) {
        try {
            c.act(a);
            // Reached only when the action did not throw. An exception of another type is not
            // caught below and fails the test too.
            ADD_FAILURE() << "no error for: " << c.expected;
        } catch (const std::invalid_argument& ex) {
            EXPECT_NE(std::string(ex.what()).find(c.expected), std::string::npos) << ex.what();
        }
    }
}

}  // namespace
}  // namespace fo
