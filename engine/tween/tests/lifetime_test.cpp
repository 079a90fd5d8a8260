// Tweens against the rest of the frame: targets going away, killing, time scale, and
// callbacks that kill or start tweens while the tween pass runs.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/tween/tests/tween_world.hpp"

namespace fo {
namespace {

using test::kFrame;
using test::Tint;
using test::TweenWorld;

// Three frames are 0.05 s of 0.5 s, so all three tweens are still under way at the first kill. The
// flag decides what happens then: with true each tween lands on its end value and fires
// onComplete, without it the object stays where it was.
TEST_F(TweenWorld, KillTweensOfStopsOnlyThatTargetAndCanCompleteThemFirst) {
    GameObject& a = make("a");
    GameObject& b = make("b");
    int aDone = 0, bDone = 0;
    tween::moveX(a, 5, 0.5f).onComplete([&] { ++aDone; });
    tween::scaleTo(a, 3.0f, 0.5f).onComplete([&] { ++aDone; });
    tween::moveX(b, 5, 0.5f).onComplete([&] { ++bDone; });
    frames(3);
    EXPECT_EQ(tween::liveCountOf(a), 2u);
    EXPECT_EQ(tween::killTweensOf(a, true), 2u);
    EXPECT_EQ(x(a), 5.0f);
    EXPECT_EQ(a.transform().localScale, (Vec3{3, 3, 3}));
    EXPECT_EQ(aDone, 2);
    EXPECT_EQ(tween::liveCountOf(a), 0u);
    EXPECT_TRUE(tween::isTweening(b));

    tween::moveX(a, -5, 0.5f).onComplete([&] { ++aDone; });
    frames(3);
    float there = x(a);
    EXPECT_EQ(tween::killTweensOf(a), 1u);
    // 60 frames are 1 s, twice the tween's length: a killed tween that still ran would show, and
    // b's tween has time to complete.
    frames(60);
    EXPECT_EQ(x(a), there);
    EXPECT_EQ(aDone, 2) << "a plain kill skips onComplete";
    EXPECT_EQ(bDone, 1);
}

// The tween killed by id gets no completion, so of the three onComplete callbacks just the two
// covered by killAll(true) count.
TEST_F(TweenWorld, KillByIdAndKillAll) {
    GameObject& g = make("g");
    int done = 0;
    TweenHandle one = tween::moveX(g, 1, 0.5f).onComplete([&] { ++done; });
    tween::moveY(g, 1, 0.5f).onComplete([&] { ++done; });
    tween::scaleTo(g, 2.0f, 0.5f).onComplete([&] { ++done; });
    EXPECT_TRUE(tweens->kill(one.id()));
    EXPECT_FALSE(tweens->kill(one.id())) << "already gone";
    EXPECT_EQ(tweens->liveCount(), 2u);
    EXPECT_EQ(tweens->killAll(true), 2u);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(tweens->liveCount(), 0u);
}

// Writes through a pointer the test frees: ASan reports any touch after the target dies.
struct Probe : Component {
    // The counter is shared, so the test can still read it after the component has been freed.
    std::shared_ptr<int> touches = std::make_shared<int>(0);
    float value = 0;
};

TEST_F(TweenWorld, ADestroyedTargetIsNeverTouchedAgain) {
    GameObject& g = make("doomed");
    Handle<GameObject> gone = g.handle();
    Probe& p = g.addComponent<Probe>();
    auto touches = p.touches;
    int callbacks = 0;
    // Both lambdas hold a reference to the component, which dangles once the object is freed; a
    // single call after that would read freed memory.
    tween::to<float>(p, [&p] { return p.value; }, [&p](float v) { p.value = v; ++*p.touches; }, 1.0f, 0.5f)
        .onUpdate([&] { ++callbacks; })
        .onComplete([&] { ++callbacks; });
    tween::moveX(g, 3, 0.5f).onComplete([&] { ++callbacks; });
    frames(3);
    int before = *touches, callbacksBefore = callbacks;
    rt.scene().destroy(g);  // freed at the end of the next frame; dead for tweens at once
    frames(1);
    EXPECT_EQ(*touches, before);
    EXPECT_EQ(callbacks, callbacksBefore);
    EXPECT_EQ(tweens->liveCount(), 0u);
    EXPECT_EQ(tween::killTweensOf(gone), 0u);
    // 40 more frames go past the 0.5 s at which both tweens would have completed.
    frames(40);
    EXPECT_EQ(*touches, before);
    EXPECT_EQ(rt.log().errorCount(), 0u);
}

// The fade is bound to the component and the move to its object, so destroying the component alone
// must end the first and leave the second running.
TEST_F(TweenWorld, ADestroyedComponentTakesItsTweensButNotItsObjects) {
    // Colour through virtual calls, as an interface would give it.
    struct Coloured {
        virtual ~Coloured() = default;
        virtual Color getColor() const = 0;
        virtual void setColor(Color) = 0;
    };
    // The colour interface is a second base beside Component, so the tween has to reach it through
    // the concrete type while its lifetime follows the component.
    struct CountingTint : Component, Coloured {
        std::shared_ptr<int> writes = std::make_shared<int>(0);
        Color getColor() const override { return Colors::white; }
        void setColor(Color) override { ++*writes; }
    };
    GameObject& g = make("sprite");
    auto& tint = g.addComponent<CountingTint>();
    auto writes = tint.writes;
    TweenHandle fade = tween::fadeTo(tint, 0.0f, 0.5f);
    TweenHandle move = tween::moveX(g, 1, 0.5f);
    frames(2);
    int before = *writes;
    rt.scene().destroy(tint);
    frames(1);
    EXPECT_FALSE(fade.isActive());
    EXPECT_TRUE(move.isActive());
    EXPECT_EQ(*writes, before);
}

// The board covers 3 of its 6 frames before the freeze and so stands at 0.5. The panel ignores
// timeScale and turns once every 6 frames: 3 + 60 = 63 frames make 10 full turns. Three frames at
// normal scale then finish the board's move.
TEST_F(TweenWorld, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    GameObject& board = make("board");
    GameObject& panel = make("loading panel");
    tween::moveX(board, 1, 0.1f).setEase(Ease::Linear);
    int spins = 0;
    tween::rotateZ(panel, 360, 0.1f).setRelative().setLoops(-1).setUpdate(true).onStepComplete([&] { ++spins; });
    frames(3);
    rt.time().timeScale = 0;
    frames(60);
    EXPECT_NEAR(x(board), 0.5f, 1e-4f);
    EXPECT_EQ(spins, 10);
    rt.time().timeScale = 1;
    frames(3);
    EXPECT_EQ(x(board), 1.0f);
}

// The tween pass comes after start() in the same frame, so one frame of 1/60 s out of 0.1 s
// already covers a sixth of the way to 6, which is 1.
TEST_F(TweenWorld, ATweenStartedInUpdateMovesThatSameFrame) {
    struct Starter : Component {
        void start() override { tween::moveX(gameObject(), 6, 0.1f).setEase(Ease::Linear); }
    };
    GameObject& g = make("g");
    g.addComponent<Starter>();
    frames(1);
    EXPECT_NEAR(x(g), 1.0f, 1e-4f);
}

TEST_F(TweenWorld, ACallbackMayKillItsOwnTween) {
    GameObject& g = make("g");
    int updates = 0, completes = 0;
    // Declared before the tween is made because the callback captures it by reference; it is
    // assigned by the time the first frame runs.
    TweenHandle h;
    h = tween::moveX(g, 6, 0.1f).setEase(Ease::Linear).onUpdate([&] {
        if (++updates == 3) h.kill();
    }).onComplete([&] { ++completes; });
    frames(10);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completes, 0);
    // The third update comes at 0.05 s of 0.1 s, halfway to 6, and the kill leaves the object
    // there.
    EXPECT_NEAR(x(g), 3.0f, 1e-4f);
    EXPECT_EQ(tweens->liveCount(), 0u);
}

// complete() is called from inside an update and renders the end, which fires onUpdate once more.
// That nested update calls complete() again, which must do nothing, and the outer render must stop
// when control returns to it; otherwise updates or completes would be higher.
TEST_F(TweenWorld, ACallbackMayCompleteItsOwnTweenWithoutRunningItTwice) {
    GameObject& g = make("g");
    int updates = 0, completes = 0;
    TweenHandle h;
    h = tween::moveX(g, 6, 0.1f).onUpdate([&] {
        ++updates;
        h.complete();
    }).onComplete([&] { ++completes; });
    frames(5);
    EXPECT_EQ(x(g), 6.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 2) << "the frame's update, then the one completing renders";
}

// In the first half the chained tween is killed before it ever starts, so it adds nothing to
// seenAtStart. In the second it is left alive: the first move ends at 0 on frame 6, the new one
// starts from there a frame later, and three linear frames take it halfway to 3, which is 1.5.
TEST_F(TweenWorld, ACallbackMayChainANewTweenWhichStartsNextFrame) {
    GameObject& g = make("g");
    std::vector<float> seenAtStart;
    tween::moveX(g, 1, 0.1f).onComplete([&] {
        tween::moveX(g, 2, 0.1f).setEase(Ease::Linear).onStart([&] { seenAtStart.push_back(x(g)); });
        // A kill of the target's tweens covers everything live at the call, new ones too.
        tween::killTweensOf(g);
    });
    frames(6);
    EXPECT_EQ(x(g), 1.0f);
    EXPECT_EQ(tweens->liveCount(), 0u) << "the chained tween was killed with the rest";

    tween::moveX(g, 0, 0.1f).onComplete([&] {
        tween::moveX(g, 3, 0.1f).setEase(Ease::Linear).onStart([&] { seenAtStart.push_back(x(g)); });
    });
    frames(6);
    EXPECT_EQ(x(g), 0.0f) << "made during the pass: not moved in it";
    frames(3);
    EXPECT_EQ(seenAtStart, (std::vector<float>{0.0f}));
    EXPECT_NEAR(x(g), 1.5f, 1e-4f);
}

// The pass runs tweens in the order they were made, so moveX kills moveY before its first update.
// The pass must cope with its tweens being killed while it walks them.
TEST_F(TweenWorld, KillAllFromACallbackStopsTheRestOfThePass) {
    GameObject& g = make("g");
    int laterUpdates = 0;
    tween::moveX(g, 1, 0.1f).onUpdate([&] { tweens->killAll(); });
    tween::moveY(g, 1, 0.1f).onUpdate([&] { ++laterUpdates; });
    frames(3);
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_EQ(tweens->liveCount(), 0u);
}

// The two kinds of failure end differently. A throw from onComplete is logged and the other tween
// still reaches its end, while a throw from a setter also kills the tween, which is why none is
// live after one frame of a 0.1 s tween.
TEST_F(TweenWorld, AThrowingCallbackIsLoggedAndTheRestCarryOn) {
    GameObject& g = make("g");
    tween::moveX(g, 1, 0.05f).onComplete([] { throw std::runtime_error("rule broke"); });
    tween::moveY(g, 1, 0.05f);
    frames(3);
    EXPECT_TRUE(logged("onComplete threw: rule broke"));
    EXPECT_EQ(g.transform().position().y, 1.0f);

    float v = 0;
    tween::to<float>(g, [&] { return v; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 0.1f);
    frames(1);
    EXPECT_TRUE(logged("bad setter; the tween is killed"));
    EXPECT_EQ(tweens->liveCount(), 0u);
}

// The handle outlives the runtime that made its tween. Queries must then give plain defaults, and
// a chain of setters must still return something to call on.
TEST_F(TweenWorld, HandlesGoInertWhenTheSystemIsGone) {
    TweenHandle h;
    {
        Runtime other;
        other.addSystem<TweenSystem>();
        other.registerScene("s", [](Scene&) {});
        other.loadScene("s");
        h = tween::moveX(other.scene().createObject("g"), 1, 1.0f);
        EXPECT_TRUE(h.isActive());
    }
    EXPECT_FALSE(h.isActive());
    h.kill(true);
    h.setDelay(1).onComplete([] {}).complete();
    EXPECT_EQ(h.progress(), 0.0f);
}

TEST_F(TweenWorld, AMissingSystemIsReportedWithTheFix) {
    Runtime bare;
    bare.registerScene("s", [](Scene&) {});
    bare.loadScene("s");
    // Without a tween system the call still returns a handle, an inactive one, and the log says
    // what to add.
    TweenHandle h = tween::moveX(bare.scene().createObject("g"), 1, 1.0f);
    EXPECT_FALSE(h.isActive());
    EXPECT_TRUE(bare.log().contains("error", "add one with rt.addSystem<TweenSystem>()"));
}

TEST_F(TweenWorld, LoadingASceneDropsTheOldScenesTweensAtOnce) {
    GameObject& g = make("g");
    tween::moveX(g, 1, 1.0f);
    int ticks = 0;
    // Bound to the runtime and not to an object, so no scene takes it along. It loops forever,
    // which is why the test has to kill it; 60 frames are 1 s and make one step.
    SequenceHandle keeper = tween::sequence(rt).appendInterval(1.0f).setLoops(-1).onStepComplete([&] { ++ticks; });
    rt.registerScene("next", [](Scene&) {});
    rt.loadScene("next");
    // Read before any frame has run: the old scene's tween goes during loadScene, not in the next
    // pass.
    EXPECT_EQ(tweens->liveCount(), 1u) << "only the unbound sequence is left";
    frames(60);
    EXPECT_EQ(ticks, 1);
    keeper.kill();
    EXPECT_EQ(tweens->liveCount(), 0u);
}

TEST_F(TweenWorld, DumpListsLiveTweens) {
    GameObject& g = make("piece");
    tween::moveX(g, 1, 0.5f).setDelay(0.2f).setEase(Ease::OutBack);
    tween::sequence(g).append(tween::scaleTo(g, 2.0f, 0.1f)).appendCallback([] {});
    nlohmann::json out;
    tweens->dump(out);
    // The scale tween was handed to the sequence and is listed among its children, so just two
    // tweens count as live. No frame has run, which is why the first one still reports its delay.
    ASSERT_EQ(out["tweens"]["live"], 2);
    const auto& first = out["tweens"]["list"][0];
    EXPECT_EQ(first["kind"], "moveX");
    EXPECT_EQ(first["target"], "piece");
    EXPECT_EQ(first["state"], "delayed");
    EXPECT_EQ(first["ease"], "OutBack");
    const auto& seq = out["tweens"]["list"][1];
    EXPECT_EQ(seq["kind"], "sequence");
    ASSERT_EQ(seq["children"].size(), 2u);
    EXPECT_EQ(seq["children"][1]["kind"], "callback");
}

}  // namespace
}  // namespace fo
