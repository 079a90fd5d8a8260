// Single tweens: timing to the frame, delays, loops, from / relative / speed-based, the
// named tweens and the controls.
#include <gtest/gtest.h>

#include "engine/tween/tests/tween_world.hpp"

namespace fo {
namespace {

using test::kFrame;
using test::Tint;
using test::TweenWorld;

// Half a second is 30 frames. Frame 15 is half way, so x is 1 + 2 / 2 = 2; frame 29 must still be
// short of the end, and frame 30 must land on it.
TEST_F(TweenWorld, MoveEndsExactlyOnItsLastFrameAndCompletesOnce) {
    GameObject& g = make("piece", {1, 1, 0});
    int completes = 0;
    TweenHandle h = tween::moveTo(g, {3, -1, 0}, 0.5f).setEase(Ease::Linear).onComplete([&] { ++completes; });
    frames(15);
    EXPECT_NEAR(x(g), 2.0f, 1e-4f);
    frames(14);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(h.isActive());
    EXPECT_LT(x(g), 3.0f);
    frames(1);  // frame 30 = 0.5 s
    EXPECT_EQ(g.transform().position(), (Vec3{3, -1, 0})) << "the end value itself, not a rounding step short";
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(tweens->liveCount(), 0u);
    // Extra frames after the end show that the finished tween is gone and cannot complete again.
    frames(10);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenWorld, DefaultEaseIsOutQuadAndProgressFollowsTime) {
    GameObject& g = make("piece");
    TweenHandle h = tween::moveX(g, 4, 0.2f);
    frames(6);  // half way in time
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, while progress() below reports plain time
    // and stays at 0.5.
    EXPECT_NEAR(x(g), 4 * 0.75f, 1e-4f);
    EXPECT_NEAR(h.elapsed(), 0.1f, 1e-5f);
    EXPECT_NEAR(h.progress(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(h.duration(), 0.2f);
}

TEST_F(TweenWorld, DelayWaitsAndTheStartValueIsReadWhenItStarts) {
    GameObject& g = make("piece");
    int starts = 0;
    // The delay and the duration are six frames each.
    tween::moveX(g, 10, 0.1f).setEase(Ease::Linear).setDelay(0.1f).onStart([&] { ++starts; });
    frames(3);
    EXPECT_EQ(x(g), 0.0f);
    // Had the start value been read when the tween was created, this move would be lost and the
    // piece would jump back to 0.
    g.transform().localPosition.x = 4;  // the game moves it during the delay
    frames(2);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(x(g), 4.0f);
    frames(1);  // 0.1 s: starts, from where the piece is now
    EXPECT_EQ(starts, 1);
    // The sixth frame uses up the delay exactly, leaving no time to play, so the tween has started
    // but not moved.
    EXPECT_EQ(x(g), 4.0f);
    frames(3);
    // Three of six frames from 4 to 10 is 4 + 3 = 7.
    EXPECT_NEAR(x(g), 7.0f, 1e-4f);
    frames(3);
    EXPECT_EQ(x(g), 10.0f);
    EXPECT_EQ(starts, 1);
}

struct LoopCase {
    LoopType type;
    // A cycle is six frames, so frame 8 is two frames into the second: Restart shows 1/3, Yoyo 1 -
    // 1/3 and Incremental 1 + 1/3.
    float atFrame8;  // a third into the second cycle
    // Yoyo plays its second cycle backwards and so finishes at the start value, 0; Incremental
    // adds the distance twice and finishes at 2.
    float atEnd;
};

class Loops : public TweenWorld, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, TwoCyclesFollowTheLoopType) {
    const LoopCase& c = GetParam();
    GameObject& g = make("piece");
    int steps = 0, completes = 0;
    tween::moveX(g, 1, 0.1f)
        .setEase(Ease::Linear)
        .setLoops(2, c.type)
        .onStepComplete([&] { ++steps; })
        .onComplete([&] { ++completes; });
    frames(6);
    EXPECT_EQ(steps, 1);
    frames(2);
    EXPECT_NEAR(x(g), c.atFrame8, 1e-4f);
    // Frame 11 of 12, so completion one frame early would be caught here.
    frames(3);
    EXPECT_EQ(completes, 0);
    frames(1);
    EXPECT_EQ(x(g), c.atEnd);
    // The last cycle counts as a step as well, in the same frame as the completion.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
}

// Names each case after its loop type, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(Types, Loops,
                         ::testing::Values(LoopCase{LoopType::Restart, 1.0f / 3, 1.0f},
                                           LoopCase{LoopType::Yoyo, 2.0f / 3, 0.0f},
                                           LoopCase{LoopType::Incremental, 4.0f / 3, 2.0f}),
                         [](const auto& info) { return std::string(loopTypeName(info.param.type)); });

TEST_F(TweenWorld, ForeverLoopsUntilKilled) {
    GameObject& g = make("pulse");
    int steps = 0, completes = 0;
    TweenHandle h = tween::scaleTo(g, 2.0f, 0.1f)
                        .setLoops(-1, LoopType::Yoyo)
                        .onStepComplete([&] { ++steps; })
                        .onComplete([&] { ++completes; });
    frames(600);
    // 600 frames at six per cycle; small errors in adding up frame times must not lose or add a
    // cycle.
    EXPECT_EQ(steps, 100);
    EXPECT_TRUE(h.isActive());
    // Stops in mid-cycle, so the check below shows that kill leaves the scale where it was rather
    // than jumping to either end.
    frames(3);
    h.kill();
    Vec3 frozen = g.transform().localScale;
    frames(10);
    EXPECT_EQ(g.transform().localScale, frozen);
    // Neither endless looping nor kill may count as completion.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(tweens->liveCount(), 0u);
}

// An endless scroll: each cycle moves by the relative offset again from where the last one
// ended, with one callback per cycle, and a cycle's callback may end the tween it belongs to.
TEST_F(TweenWorld, AnEndlessRelativeIncrementalLoopKeepsGoingOneCallbackPerCycle) {
    GameObject& g = make("strip", {1, 0, 0});
    int steps = 0;
    TweenHandle h = tween::moveX(g, -2, 0.1f)
                        .setRelative()
                        .setEase(Ease::Linear)
                        .setLoops(-1, LoopType::Incremental)
                        .onStepComplete([&] { ++steps; });
    frames(60);  // ten cycles
    EXPECT_EQ(steps, 10);
    // Ten cycles of -2 from a start of 1 give -19.
    EXPECT_NEAR(x(g), 1 - 20.0f, 1e-3f);
    frames(3);
    EXPECT_NEAR(x(g), 1 - 21.0f, 1e-3f) << "half way through the eleventh cycle";
    EXPECT_TRUE(h.isActive());

    // Ended from its own callback, it moves no further and is never called again.
    GameObject& once = make("once");
    int calls = 0;
    // Declared ahead of the tween so that the callback can capture it by reference. The callback
    // first runs during a later frame, when the handle has been assigned.
    TweenHandle self;
    self = tween::moveX(once, 1, 0.1f)
               .setRelative()
               .setEase(Ease::Linear)
               .setLoops(-1, LoopType::Incremental)
               .onStepComplete([&] {
                   ++calls;
                   self.kill();
               });
    // Long enough for two cycles, so a tween that ignored the kill would reach 2 and call back
    // twice.
    frames(12);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(self.isActive());
    EXPECT_NEAR(x(once), 1.0f, 1e-3f);
}

// A delayed endless tween: nothing moves and no onStart runs until the delay is over; the
// start runs once, before the first movement, however many cycles follow.
TEST_F(TweenWorld, ADelayedEndlessLoopStartsOnceAfterItsDelay) {
    GameObject& g = make("rocket", {3, 0, 0});
    std::vector<float> seenAtStart;
    int steps = 0;
    tween::moveX(g, -1, 0.1f)
        .setRelative()
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Incremental)
        .setDelay(0.5f)
        .onStart([&] { seenAtStart.push_back(x(g)); })
        .onStepComplete([&] { ++steps; });
    // A delay of 0.5 s is 30 frames, so frame 29 is the last on which nothing may have happened.
    frames(29);
    EXPECT_TRUE(seenAtStart.empty());
    EXPECT_EQ(x(g), 3.0f);
    frames(1);
    ASSERT_EQ(seenAtStart.size(), 1u);
    EXPECT_EQ(seenAtStart[0], 3.0f);
    // The starting frame used no play time, so these 60 frames hold ten whole cycles: 3 - 10 = -7.
    frames(60);
    EXPECT_EQ(seenAtStart.size(), 1u);
    EXPECT_EQ(steps, 10);
    EXPECT_NEAR(x(g), 3 - 10.0f, 1e-3f);
}

TEST_F(TweenWorld, FromShowsTheGivenStartAtOnceAndGoesToTheCurrentValue) {
    GameObject& card = make("card");
    // Here the given 0 is the start and the card's current scale of 1 is the end. The start is
    // applied during the call, with no frame stepped.
    tween::scaleTo(card, 0.0f, 0.1f).setEase(Ease::Linear).setDelay(0.5f).from();
    EXPECT_EQ(card.transform().localScale, (Vec3{0, 0, 0})) << "no flash at full size during the delay";
    // Thirty frames of delay, then three of the six playing frames, which is half way from 0 to 1.
    frames(30 + 3);
    EXPECT_NEAR(card.transform().localScale.x, 0.5f, 1e-4f);
    frames(3);
    EXPECT_EQ(card.transform().localScale, (Vec3{1, 1, 1}));

    GameObject& g = make("piece", {5, 0, 0});
    // With true the start is an offset from the current position: 5 + 2 = 7, and the tween then
    // comes back to 5.
    tween::moveX(g, 0, 0.1f).from(2.0f, true);  // from 2 to the right of here, back to here
    EXPECT_EQ(x(g), 7.0f);
    frames(6);
    EXPECT_EQ(x(g), 5.0f);
}

TEST_F(TweenWorld, RelativeEndIsAnOffsetFromTheValueAtStart) {
    GameObject& g = make("piece", {1, 0, 0});
    // The delay takes three frames and the move six, so the ten frames below cover both with one
    // to spare. The end is 5 + 2 = 7, not 1 + 2 = 3, because the offset is applied to the value at
    // the start.
    tween::moveX(g, 2, 0.1f).setRelative().setDelay(0.05f);
    frames(1);
    g.transform().localPosition.x = 5;
    frames(9);
    EXPECT_EQ(x(g), 7.0f);
}

TEST_F(TweenWorld, SpeedBasedTakesItsDurationFromTheDistance) {
    GameObject& g = make("puck", {0, 0, 0});
    int completes = 0;
    // The third argument is read as units per second here. The distance from (0, 0) to (3, 4) is
    // 5, so 10 per second takes 0.5 s, or 30 frames.
    TweenHandle h = tween::moveTo(g, {3, 4, 0}, 10.0f).setSpeedBased().onComplete([&] { ++completes; });
    EXPECT_EQ(h.duration(), 0.0f) << "unknown until it has read where it starts";
    frames(1);
    EXPECT_NEAR(h.duration(), 0.5f, 1e-6f);  // 5 units at 10 per second
    frames(28);
    EXPECT_EQ(completes, 0);
    frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(g.transform().position(), (Vec3{3, 4, 0}));
}

TEST_F(TweenWorld, RotateZTurnsTheShortWayUnlessToldOtherwise) {
    GameObject& a = make("a");
    a.transform().setRotationZ(170);
    tween::rotateZ(a, -170, 0.2f).setEase(Ease::Linear);
    frames(6);
    // The short way is 20 degrees, and half of it ends on 180. The absolute value is taken because
    // 180 and -180 are the same angle and rounding may give either.
    EXPECT_NEAR(std::fabs(a.transform().rotationZ()), 180.0f, 1e-2f) << "170 -> -170 passes 180, not 0";

    GameObject& b = make("b");
    tween::rotateZ(b, 540, 0.2f, RotateMode::Beyond360).setEase(Ease::Linear);
    frames(6);
    // Angles read back lie within half a turn of zero, so 270 shows as -90.
    EXPECT_NEAR(b.transform().rotationZ(), -90.0f, 1e-2f) << "half of 540 is 270";

    GameObject& c = make("c");
    tween::rotateZ(c, 360, 0.2f).setRelative().setEase(Ease::Linear);
    frames(3);
    // Three of twelve frames is a quarter of 360. Taking the short way would give no turn at all,
    // since 360 degrees ends where it began.
    EXPECT_NEAR(c.transform().rotationZ(), 90.0f, 1e-2f) << "a relative turn is taken literally";
}

TEST_F(TweenWorld, QuaternionRotateFollowsTheArc) {
    GameObject& g = make("die");
    tween::rotateTo(g, Quat::axisAngle({0, 0, 1}, 90), 0.2f).setEase(Ease::Linear);
    frames(6);
    // Half of a 90 degree arc; turning at an even rate along the arc gives 45.
    EXPECT_NEAR(g.transform().rotationZ(), 45.0f, 1e-2f);
    frames(6);
    EXPECT_NEAR(g.transform().rotationZ(), 90.0f, 1e-3f);
}

TEST_F(TweenWorld, ColourTweensStayInRangeWhenTheEaseOvershoots) {
    GameObject& g = make("sprite");
    Tint& tint = g.addComponent<Tint>();
    tint.color = Color{0.2f, 0.2f, 0.2f, 0.5f};
    // OutBack runs past its end before settling, which would push red above 1 and green below 0 if
    // the colour were not limited.
    tween::colorTo(tint, Color{1, 0, 0, 1}, 0.2f).setEase(Ease::OutBack);
    float maxRed = 0, minGreen = 1;
    // Steps one frame at a time and keeps the extremes, because a look at the final colour alone
    // would miss an overshoot on the way.
    for (int i = 0; i < 12; ++i) {
        frames(1);
        maxRed = std::max(maxRed, tint.color.r);
        minGreen = std::min(minGreen, tint.color.g);
    }
    // Exact on purpose: one frame beyond the range would make the maximum greater than 1 or the
    // minimum less than 0.
    EXPECT_EQ(maxRed, 1.0f);
    EXPECT_EQ(minGreen, 0.0f);
    EXPECT_EQ(tint.color, (Color{1, 0, 0, 1}));

    tween::fadeTo(tint, 0.0f, 0.1f).setEase(Ease::Linear);
    frames(3);
    EXPECT_EQ(tint.color.r, 1.0f) << "a fade leaves the other channels alone";
    EXPECT_NEAR(tint.color.a, 0.5f, 1e-4f);
}

TEST_F(TweenWorld, FillAndCameraSizeGoThroughTheirSetters) {
    GameObject& hud = make("hud");
    float fill = 1.0f, size = 5.0f;
    // The value is reached through a getter and a setter, while hud serves as the object the tween
    // belongs to.
    tween::fillTo(hud, [&] { return fill; }, [&](float v) { fill = v; }, 0.0f, 0.1f).setEase(Ease::InBack);
    tween::cameraSizeTo(hud, [&] { return size; }, [&](float v) { size = v; }, 8.0f, 0.1f).setEase(Ease::Linear);
    frames(1);
    // One sixth of the way in, InBack is slightly negative, so going from 1 to 0 would put the
    // fill above 1 without a limit.
    EXPECT_EQ(fill, 1.0f) << "InBack pulls the wrong way first; the fill stays within 0..1";
    frames(5);
    EXPECT_EQ(fill, 0.0f);
    EXPECT_EQ(size, 8.0f);

    // A size of 0 is refused outright: the handle has id 0 and no tween is created.
    EXPECT_EQ(tween::cameraSizeTo(hud, [&] { return size; }, [&](float v) { size = v; }, 0.0f, 0.1f).id(), 0u);
    EXPECT_TRUE(logged("size 0.000000 must be above 0"));
    // Unlike the camera size, a fill end outside the range is reported but still played, and it
    // ends at the limit of 1.
    tween::fillTo(hud, [&] { return fill; }, [&](float v) { fill = v; }, 1.5f, 0.1f);
    EXPECT_TRUE(logged("fill amount 1.500000 is outside 0..1"));
    frames(6);
    EXPECT_EQ(fill, 1.0f);
}

TEST_F(TweenWorld, GenericTweensAnimateAnyValue) {
    GameObject& g = make("thing");
    Vec2 v{0, 0};
    Color c = Colors::black;
    // The same template serves types with different arithmetic, each with its own getter, setter
    // and end value.
    tween::to<Vec2>(g, [&] { return v; }, [&](Vec2 n) { v = n; }, Vec2{2, 4}, 0.1f).setEase(Ease::Linear);
    tween::to<Color>(g, [&] { return c; }, [&](Color n) { c = n; }, Colors::white, 0.1f).setEase(Ease::Linear);
    frames(3);
    EXPECT_NEAR(v.x, 1.0f, 1e-4f);
    EXPECT_NEAR(v.y, 2.0f, 1e-4f);
    EXPECT_NEAR(c.g, 0.5f, 1e-4f);
    frames(3);
    EXPECT_EQ(v, (Vec2{2, 4}));
    EXPECT_EQ(c, Colors::white);
}

TEST_F(TweenWorld, PausePlayRestartAndComplete) {
    GameObject& g = make("piece");
    int starts = 0, completes = 0;
    TweenHandle h = tween::moveX(g, 6, 0.1f)
                        .setEase(Ease::Linear)
                        .onStart([&] { ++starts; })
                        .onComplete([&] { ++completes; });
    frames(3);
    h.pause();
    EXPECT_FALSE(h.isPlaying());
    // Paused frames must not count: x stays at 3 after three of six frames, and one more frame
    // after play gives 4.
    frames(10);
    EXPECT_NEAR(x(g), 3.0f, 1e-4f);
    h.play();
    frames(1);
    EXPECT_NEAR(x(g), 4.0f, 1e-4f);

    h.restart();
    EXPECT_EQ(x(g), 0.0f) << "back at the start value at once";
    // One frame fewer than the duration, so completing here would mean that time from before the
    // restart was kept.
    frames(5);
    EXPECT_EQ(completes, 0) << "the full duration again";
    EXPECT_EQ(starts, 1) << "start values are kept, so onStart does not run again";

    h.complete();
    EXPECT_EQ(x(g), 6.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.isActive());
    // The tween has ended, so both calls through the old handle must do nothing: no second
    // completion and no return to 0.
    h.complete();
    h.restart();
    frames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(x(g), 6.0f) << "an ended tween's handle is inert";
}

// No frame is stepped, so everything happens inside complete(). It has to read the start value
// before it can work out the relative end, 1 + 2 = 3, and onStart must come before onComplete.
TEST_F(TweenWorld, CompletingDuringTheDelayStartsItFirst) {
    GameObject& g = make("piece", {1, 0, 0});
    std::vector<std::string> order;
    tween::moveX(g, 2, 0.3f)
        .setRelative()
        .setDelay(1.0f)
        .onStart([&] { order.push_back("start"); })
        .onComplete([&] { order.push_back("complete"); })
        .complete();
    EXPECT_EQ(x(g), 3.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenWorld, CompletingAForeverTweenEndsTheCycleUnderWay) {
    GameObject& g = make("piece");
    int completes = 0;
    TweenHandle h = tween::moveX(g, 1, 0.1f).setLoops(-1, LoopType::Incremental).onComplete([&] { ++completes; });
    // 15 frames is two and a half cycles. An endless tween has no last cycle to jump to, so it
    // finishes the third, at 3.
    frames(15);  // in the third cycle
    h.complete();
    EXPECT_EQ(x(g), 3.0f);
    EXPECT_EQ(completes, 1);
}

struct BadSetting {
    const char* name;
    std::function<void(TweenHandle)> apply;
    // A fragment of the expected error, long enough to tell which setting was refused.
    const char* message;
};

TEST_F(TweenWorld, BadSettingsAreReportedByNameAndLeaveAWorkingTween) {
    const BadSetting cases[] = {
        {"negative delay", [](TweenHandle h) { h.setDelay(-1); }, "setDelay(-1.000000): the delay must be"},
        {"zero loops", [](TweenHandle h) { h.setLoops(0); }, "setLoops(0): the count must be 1 or more"},
        {"wrong from type", [](TweenHandle h) { h.from(Vec2{1, 1}); }, "from() was given a value of another type"},
        {"zero speed", [](TweenHandle h) { h.setSpeedBased(); }, "setSpeedBased needs a speed above 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& g = make(c.name);
        int completes = 0;
        // Zero duration lets one frame finish the tween, which shows that the refused setting left
        // nothing behind. For the setSpeedBased case the same 0 is the speed that gets refused.
        TweenHandle h = tween::moveX(g, 1, 0.0f).onComplete([&] { ++completes; });
        c.apply(h);
        EXPECT_TRUE(logged(c.message));
        EXPECT_TRUE(logged(std::string("moveX of ") + c.name)) << "the error names the tween and its target";
        frames(1);
        EXPECT_EQ(x(g), 1.0f);
        EXPECT_EQ(completes, 1);
    }

    GameObject& g = make("late");
    TweenHandle h = tween::moveX(g, 1, 0.5f);
    // One frame is enough to start a tween without a delay, after which a delay can no longer be
    // set.
    frames(1);
    h.setDelay(0.2f);
    EXPECT_TRUE(logged("setDelay after it started"));

    TweenHandle neg = tween::moveX(g, 1, -2.0f);
    EXPECT_TRUE(logged("duration -2.000000 must be a finite number of seconds >= 0; using 0"));
    // A negative duration is replaced by 0 and the tween still exists, unlike the call below
    // without a target, which yields id 0.
    EXPECT_TRUE(neg.isActive());

    float v = 0;
    EXPECT_EQ(tweens->to<float>(TweenTarget{}, [&] { return v; }, [&](float n) { v = n; }, 1.0f, 0.1f).id(), 0u);
    EXPECT_TRUE(logged("needs a target"));
}

// A cycle that takes no time would fit into a frame without end. The loop request is reported
// instead, and the tween completes once.
TEST_F(TweenWorld, ZeroLengthTweenCannotLoopForever) {
    GameObject& g = make("piece");
    int completes = 0;
    tween::moveX(g, 1, 0.0f).setLoops(-1).onComplete([&] { ++completes; });
    frames(1);
    EXPECT_TRUE(logged("cannot loop forever"));
    EXPECT_EQ(completes, 1);
}

}  // namespace
}  // namespace fo
