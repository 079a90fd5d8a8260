// Sequences: where each piece lands on the timeline, in what order things happen, loops,
// nesting, building mistakes, and parts whose targets go away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tests/tween_world.hpp"

namespace fo {
namespace {

using test::TweenWorld;
using Events = std::vector<std::string>;

// Writes "what@frame" into a list, for checking order and timing together.
struct Timeline : TweenWorld {
    Events events;
    // The frame number is read when the callback runs, not when note() is called. The text is
    // captured by value because the argument is gone by then.
    std::function<void()> note(const std::string& what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(rt.time().frameCount)); };
    }
};

// Frames last 1/60 s, so a time of 0.1 s falls on frame 6. append places a piece at the current
// end of the timeline, join at the start of the last tween, and insert at a given time. B outlasts
// A, so the interval begins at 0.2, not at 0.1.
TEST_F(Timeline, PiecesRunInOrderAtTheirTimes) {
    GameObject& a = make("a");
    GameObject& b = make("b");
    float xWhenCStarted = -1;
    SequenceHandle s =
        tween::sequence(a)
            .append(tween::moveX(a, 1, 0.1f).setEase(Ease::Linear).onComplete(note("A")))  // 0 .. 0.1
            .join(tween::moveY(a, 2, 0.2f).onComplete(note("B")))                          // 0 .. 0.2
            .appendInterval(0.1f)                                                          // 0.2 .. 0.3
            .appendCallback(note("cb1"))                                                   // 0.3
            .append(tween::moveX(a, 5, 0.1f)                                               // 0.3 .. 0.4
                        .setEase(Ease::Linear)
                        .onStart([&] { xWhenCStarted = x(a); })
                        .onComplete(note("C")))
            .insert(0.05f, tween::scaleTo(b, 2.0f, 0.1f).onStart(note("D+")).onComplete(note("D")))  // 0.05 .. 0.15
            .insertCallback(0.15f, note("cb2"))
            .onComplete(note("seq"));
    EXPECT_FLOAT_EQ(s.length(), 0.4f);
    // 21 frames are 0.35 s, halfway through the move from 1 to 5, hence 3.
    frames(21);
    EXPECT_NEAR(x(a), 3.0f, 1e-4f);
    frames(3);
    // D and cb2 both fall due at 0.15 s. D's tween comes first because its entry starts at 0.05,
    // and entries are walked by start time, not by when they end.
    EXPECT_EQ(events, (Events{"D+@3", "A@6", "D@9", "cb2@9", "B@12", "cb1@18", "C@24", "seq@24"}));
    EXPECT_EQ(xWhenCStarted, 1.0f) << "the later move starts from where the first one ended";
    EXPECT_EQ(a.transform().position(), (Vec3{5, 2, 0}));
    EXPECT_EQ(tweens->liveCount(), 0u);
}

// The sequence is 0.2 s long, so a step of 0.25 s passes its end in one go. Each part must be
// finished before the next one starts; if the second move read its start value too early it would
// see 0 instead of 5.
TEST_F(Timeline, OneLongFrameOrCompleteStillPlaysEverythingInOrder) {
    for (bool viaComplete : {false, true}) {
        SCOPED_TRACE(viaComplete ? "complete()" : "one long frame");
        events.clear();
        GameObject& a = make("a");
        float startOfSecond = -1;
        SequenceHandle s = tween::sequence(a)
                               .append(tween::moveX(a, 5, 0.1f).onComplete(note("first")))
                               .append(tween::moveX(a, 10, 0.1f)
                                           .onStart([&] { startOfSecond = x(a); })
                                           .onComplete(note("second")))
                               .appendCallback(note("cb"))
                               .onComplete(note("seq"));
        // complete() runs between frames and its events carry the current frame number, while
        // step() first moves on to the next frame.
        uint64_t f = rt.time().frameCount + (viaComplete ? 0 : 1);
        if (viaComplete) {
            s.complete();
        } else {
            rt.step(0.25f);
        }
        std::string at = "@" + std::to_string(f);
        EXPECT_EQ(events, (Events{"first" + at, "second" + at, "cb" + at, "seq" + at}));
        EXPECT_EQ(startOfSecond, 5.0f);
        EXPECT_EQ(x(a), 10.0f);
        EXPECT_FALSE(s.isActive());
    }
}

// Each prepend shifts what is already there. The final timeline is an empty 0 to 0.05, then moveY
// from 0.05 to 0.1 and moveX from 0.1 to 0.2, so the starts fall on frames 3 and 6.
TEST_F(Timeline, PrependPushesEverythingLater) {
    GameObject& a = make("a");
    SequenceHandle s = tween::sequence(a)
                           .append(tween::moveX(a, 1, 0.1f).onStart(note("late")))
                           .prepend(tween::moveY(a, 1, 0.05f).onStart(note("early")))
                           .prependInterval(0.05f);
    EXPECT_FLOAT_EQ(s.length(), 0.2f);
    frames(12);
    EXPECT_EQ(events, (Events{"early@3", "late@6"}));
}

// The first part takes up its delay plus both loops, 0.05 + 2 * 0.05 = 0.15 s, so the next begins
// on frame 9 and the total is 0.2 s. Its onStart waits for its own delay, until frame 3.
TEST_F(Timeline, APartsOwnDelayAndLoopsTakeTheirPlaceOnTheTimeline) {
    GameObject& a = make("a");
    SequenceHandle s = tween::sequence(a)
                           .append(tween::moveX(a, 1, 0.05f)
                                       .setDelay(0.05f)
                                       .setLoops(2, LoopType::Yoyo)
                                       .onStart(note("bob+"))
                                       .onComplete(note("bob")))
                           .append(tween::moveY(a, 1, 0.05f).onStart(note("next")));
    EXPECT_FLOAT_EQ(s.length(), 0.2f);
    frames(6);
    // Frame 6 is the yoyo's turning point, 0.05 s of delay plus one full loop. The second loop
    // then takes x back to 0.
    EXPECT_EQ(x(a), 1.0f);
    frames(6);
    EXPECT_EQ(events, (Events{"bob+@3", "bob@9", "next@9"}));
    EXPECT_EQ(a.transform().position(), (Vec3{0, 1, 0}));
}

TEST_F(Timeline, RestartRewindsEverythingAndWaitsOutTheDelayAgain) {
    GameObject& a = make("a");
    SequenceHandle s = tween::sequence(a)
                           .appendCallback(note("go"))
                           .append(tween::moveX(a, 1, 0.1f))
                           .append(tween::moveX(a, 2, 0.1f))
                           .setDelay(0.05f)
                           .onComplete(note("done"));
    // 12 frames are 0.2 s, less 0.05 s of delay: 0.15 s into the timeline, with the second move
    // half done.
    frames(12);
    EXPECT_GT(x(a), 1.0f);
    s.restart();
    EXPECT_EQ(x(a), 0.0f) << "both moves rewound, the later one first, so the first one's start shows";
    // Two frames are still inside the three-frame delay, so "go" must not have run a second time
    // yet.
    frames(2);
    EXPECT_EQ(events, (Events{"go@3"}));
    frames(13);
    // Counted from the restart on frame 12: three frames of delay give 15, and 0.2 s of moves, 12
    // more frames, give 27.
    EXPECT_EQ(events, (Events{"go@3", "go@15", "done@27"}));
    EXPECT_EQ(x(a), 2.0f);
}

// Expected x after the given number of frames, and how often the callback at the end of the
// timeline runs over both passes.
struct SequenceLoopCase {
    LoopType type;
    float xAt12, xAt13, xAt15, xAtEnd;
    int callbacks;
};

class SequenceLoops : public TweenWorld, public ::testing::WithParamInterface<SequenceLoopCase> {};

// One pass takes 0.2 s, or 12 frames, so frame 12 is the turn and frame 24 the end. On frame 13
// Restart is a sixth of the way out from 0, while Yoyo has come back a sixth from 2, to 1 + 5/6.
// On frame 15 both are halfway through a move: 0.5 and 1.5.
TEST_P(SequenceLoops, TwoPassesFollowTheLoopType) {
    const SequenceLoopCase& c = GetParam();
    GameObject& a = make("a");
    int calls = 0, steps = 0, completes = 0;
    tween::sequence(a)
        .append(tween::moveX(a, 1, 0.1f).setEase(Ease::Linear))
        .append(tween::moveX(a, 2, 0.1f).setEase(Ease::Linear))
        .appendCallback([&] { ++calls; })
        .setLoops(2, c.type)
        .onStepComplete([&] { ++steps; })
        .onComplete([&] { ++completes; });
    frames(12);
    EXPECT_NEAR(x(a), c.xAt12, 1e-4f);
    // The first step is reported on the very frame that ends the pass, although x already shows
    // the start of the second one.
    EXPECT_EQ(steps, 1);
    frames(1);
    EXPECT_NEAR(x(a), c.xAt13, 1e-4f);
    frames(2);
    EXPECT_NEAR(x(a), c.xAt15, 1e-4f);
    frames(9);
    EXPECT_EQ(x(a), c.xAtEnd);
    EXPECT_EQ(calls, c.callbacks);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
}

INSTANTIATE_TEST_SUITE_P(Types, SequenceLoops,
                         ::testing::Values(
                             // Restart rewinds both moves as the second pass begins: back
                             // to 0, then out again.
                             SequenceLoopCase{LoopType::Restart, 0.0f, 1.0f / 6, 0.5f, 2.0f, 2},
                             // Yoyo plays the moves backwards; callbacks run one way only.
                             SequenceLoopCase{LoopType::Yoyo, 2.0f, 1 + 5.0f / 6, 1.5f, 0.0f, 1}),
                         [](const auto& info) { return std::string(loopTypeName(info.param.type)); });

// The inner sequence counts with both of its loops, 2 * 0.05 = 0.1 s, so moveY runs from 0.1 to
// 0.2. The inner one turns on frame 3 and is back at 0 on frame 6, and it reports its own steps
// from inside the outer one.
TEST_F(Timeline, ASequenceCanHoldALoopingSequence) {
    GameObject& a = make("a");
    SequenceHandle inner =
        tween::sequence(a).append(tween::moveX(a, 1, 0.05f).setEase(Ease::Linear)).setLoops(2, LoopType::Yoyo)
            .onStepComplete(note("bounce"));
    SequenceHandle outer = tween::sequence(rt).append(inner).append(tween::moveY(a, 1, 0.1f)).onComplete(note("all"));
    EXPECT_FLOAT_EQ(outer.length(), 0.2f);
    frames(3);
    EXPECT_EQ(x(a), 1.0f);
    frames(3);
    EXPECT_EQ(x(a), 0.0f);
    frames(6);
    EXPECT_EQ(a.transform().position().y, 1.0f);
    EXPECT_EQ(events, (Events{"bounce@3", "bounce@6", "all@12"}));
}

// message is a fragment of the expected log text, not the whole line. The cases share one world,
// so each needs wording that no other case would produce.
struct BuildMistake {
    const char* name;
    std::function<void(TweenWorld&, GameObject&)> act;
    const char* message;
};

TEST_F(TweenWorld, BuildingMistakesAreReportedAndChangeNothing) {
    const BuildMistake cases[] = {
        {"append after start",
         [](TweenWorld& w, GameObject& g) {
             SequenceHandle s = tween::sequence(g).appendInterval(1);
             // One frame is enough to start the sequence, and its interval of 1 s keeps it alive
             // for the late append.
             w.frames(1);
             s.append(tween::moveX(g, 1, 0.1f));
         },
         "the sequence already started"},
        {"append a running tween",
         [](TweenWorld& w, GameObject& g) {
             TweenHandle t = tween::moveX(g, 1, 0.5f);
             // The tween must have started but not ended: one frame of 0.5 s does that.
             w.frames(1);
             tween::sequence(g).append(t);
         },
         "is already running"},
        {"append a forever tween",
         [](TweenWorld&, GameObject& g) { tween::sequence(g).append(tween::moveX(g, 1, 0.1f).setLoops(-1)); },
         "loops forever"},
        {"append a speed-based tween",
         [](TweenWorld&, GameObject& g) { tween::sequence(g).append(tween::moveX(g, 1, 3.0f).setSpeedBased()); },
         "is speed-based"},
        {"one tween in two sequences",
         [](TweenWorld&, GameObject& g) {
             TweenHandle t = tween::moveX(g, 1, 0.1f);
             tween::sequence(g).append(t);
             tween::sequence(g).append(t);
         },
         "is already in a sequence"},
        {"a sequence in itself",
         [](TweenWorld&, GameObject& g) {
             SequenceHandle s = tween::sequence(g);
             s.append(s);
         },
         "cannot contain itself"},
        {"a negative insert time",
         [](TweenWorld&, GameObject& g) { tween::sequence(g).insert(-1, tween::moveX(g, 1, 0.1f)); },
         "the time -1.000000 must be"},
        {"pausing a tween inside a sequence",
         [](TweenWorld&, GameObject& g) {
             TweenHandle t = tween::moveX(g, 1, 0.1f);
             tween::sequence(g).append(t);
             // The parent drives the time of a part, so the handle of a placed tween must refuse
             // to be paused by itself.
             t.pause();
         },
         "inside a sequence; control the sequence instead"},
        {"easing a sequence",
         [](TweenWorld&, GameObject& g) { TweenHandle(tween::sequence(g)).setEase(Ease::InQuad); },
         "a sequence runs on plain time"},
        {"looping a sequence incrementally",
         [](TweenWorld&, GameObject& g) { tween::sequence(g).setLoops(2, LoopType::Incremental); },
         "cannot loop incrementally"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& g = make(c.name);
        c.act(*this, g);
        EXPECT_TRUE(logged(c.message));
    }
}

// On frame 3 one part loses its target and another is killed through its own handle. Their entries
// keep their place on the timeline, so moveY still starts at 0.1 s and the sequence ends on frame
// 12 as planned. The part on b never reports completion, hence no "b" among the events.
TEST_F(Timeline, APartWhoseTargetGoesAwayGoesStillAndTheSequencePlaysOn) {
    GameObject& a = make("a");
    GameObject& b = make("b");
    GameObject& c = make("c");
    Handle<GameObject> bGone = b.handle();
    TweenHandle partC = tween::moveX(c, 1, 0.1f);
    tween::sequence(rt)
        .append(tween::moveX(a, 1, 0.1f))
        .join(tween::moveX(b, 1, 0.1f).onComplete(note("b")))
        .join(partC)
        .append(tween::moveY(a, 1, 0.1f))
        .appendCallback(note("cb"))
        .onComplete(note("seq"));
    frames(3);
    rt.scene().destroy(b);
    partC.kill();
    float cStill = x(c);
    EXPECT_EQ(tween::liveCountOf(bGone), 0u);
    frames(9);
    EXPECT_EQ(x(c), cStill);
    EXPECT_EQ(a.transform().position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(events, (Events{"cb@12", "seq@12"}));
}

// The part belongs to a sequence bound to a, yet it is found by its own target b and counts as one
// kill. The sequence itself is not killed and completes on frame 6.
TEST_F(Timeline, KillTweensOfStillsItsPartsInOtherSequences) {
    GameObject& a = make("a");
    GameObject& b = make("b");
    tween::sequence(a).append(tween::moveX(a, 1, 0.1f)).join(tween::moveX(b, 1, 0.1f)).onComplete(note("seq"));
    frames(3);
    float bStill = x(b);
    EXPECT_EQ(tween::killTweensOf(b), 1u);
    frames(3);
    EXPECT_EQ(x(b), bStill);
    EXPECT_EQ(x(a), 1.0f);
    EXPECT_EQ(events, (Events{"seq@6"}));
}

// The binding of the sequence decides here. The moved object is still alive, but its tween stops
// with the sequence: 13 frames run in all where 6 would have finished the move, and x stays below
// 1.
TEST_F(Timeline, ASequenceDiesWithItsTargetWithoutRunningItsCallbacks) {
    GameObject& a = make("a");
    GameObject& other = make("other");
    SequenceHandle s = tween::sequence(a)
                           .append(tween::moveX(other, 1, 0.1f))
                           .appendCallback(note("cb"))
                           .onComplete(note("seq"));
    frames(3);
    rt.scene().destroy(a);
    frames(10);
    EXPECT_FALSE(s.isActive());
    EXPECT_TRUE(events.empty());
    EXPECT_LT(x(other), 1.0f);
}

}  // namespace
}  // namespace fo
