/*
 * Checks delayed calls, routines and physics step timing through a real Runtime advanced in frames
 * of 1/60 s. The fixture supplies one object with a plain component as the owner, and run() turns
 * seconds into whole frames. Tests start calls or routines that bump counters or append to logs,
 * advance the time, and compare. Since time moves in whole frames, the durations are picked to
 * fall clearly before or after the moment being checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/runtime.hpp"

namespace fo {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Sched : ::testing::Test {
    Runtime rt;
    Component* owner = nullptr;
    GameObject* object = nullptr;
    void SetUp() override {
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
        object = &rt.scene().createObject("owner");
        owner = &object->addComponent<Component>();
    }
    void run(float seconds) {
        // Rounds to the nearest frame: 0.49 s is 29.4 frames and runs 29, and 0.12 s is 7.2 and
        // runs 7.
        int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) rt.step(kFrame);
    }
};

TEST_F(Sched, InvokeFiresOnceAtItsTimeAndCancelsByName) {
    int made = 0, other = 0;
    owner->invoke("_MakeMove", 0.5f, [&] { ++made; });
    owner->invoke("_Other", 0.5f, [&] { ++other; });
    EXPECT_TRUE(owner->isInvoking("_MakeMove"));
    // 29 frames reach about 0.483 s, just short of 0.5; the three frames run later reach 0.533 and
    // cross it.
    run(0.49f);
    EXPECT_EQ(made, 0);
    owner->cancelInvoke("_Other");
    EXPECT_FALSE(owner->isInvoking("_Other"));
    run(0.05f);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(owner->isInvoking());
    run(1.0f);
    EXPECT_EQ(made, 1);
}

TEST_F(Sched, InvokeDiesWithItsComponentButSurvivesDeactivation) {
    int fired = 0;
    owner->invoke("a", 0.1f, [&] { ++fired; });
    object->setActive(false);
    run(0.2f);
    EXPECT_EQ(fired, 1) << "delayed calls keep running on inactive objects";
    owner->invoke("b", 0.1f, [&] { ++fired; });
    // The object goes at the end of the next frame, well before b is due at 0.1 s, so the call
    // finds its owner gone and is dropped.
    rt.scene().destroy(*object);
    run(0.2f);
    EXPECT_EQ(fired, 1);
}

// Has no end of its own, so it runs until stopped. The counter is held by reference and must
// outlive the last resume.
Routine Blink(int& count, float every) {
    while (true) {
        ++count;
        co_await wait(every);
    }
}

TEST_F(Sched, RoutineRunsAtOnceThenStopsWhenItsObjectIsDeactivated) {
    int count = 0;
    owner->startRoutine(Blink(count, 0.25f));
    EXPECT_EQ(count, 1) << "a routine runs at once up to its first wait";
    run(0.5f);
    // One count at the start, then one at 0.25 s and one at 0.5 s.
    EXPECT_EQ(count, 3);
    object->setActive(false);
    EXPECT_EQ(owner->runningRoutines(), 0u);
    object->setActive(true);
    run(1.0f);
    EXPECT_EQ(count, 3) << "a stopped routine does not come back on reactivation";
    // Ids are handed out in sequence from 1 and not reused, so the second routine gets 2 although
    // the first is long stopped.
    EXPECT_EQ(owner->startRoutine(Blink(count, 1)), 1 + 1u);
}

TEST_F(Sched, StopOneStopAllAndSelfStop) {
    int a = 0, b = 0;
    RoutineId ida = owner->startRoutine(Blink(a, 0.1f));
    owner->startRoutine(Blink(b, 0.1f));
    owner->stopRoutine(ida);
    run(0.3f);
    // Only the first step, run inside startRoutine, has counted; the stop came before any wait
    // could end.
    EXPECT_EQ(a, 1);
    EXPECT_GT(b, 1);
    owner->stopAllRoutines();
    int frozen = b;
    run(0.3f);
    EXPECT_EQ(b, frozen);

    // A routine that stops every routine of its owner, itself included, ends safely.
    struct SelfStopper : Component {
        int steps = 0;
        Routine Body() {
            ++steps;
            co_await nextFrame();
            ++steps;
            // The routine is in the middle of its step here, so it carries on to the next co_await
            // and is simply not resumed from there.
            stopAllRoutines();
            co_await nextFrame();
            ++steps;  // never reached
        }
    };
    auto& s = object->addComponent<SelfStopper>();
    s.startRoutine(s.Body());
    run(0.2f);
    EXPECT_EQ(s.steps, 2);
}

// A wait for the next physics step resumes in the first frame after one more step ran, so
// what the routine reads then has seen that step; with the time scale at 0 it waits on.
TEST_F(Sched, NextFixedStepResumesAfterTheNextPhysicsStep) {
    struct Stepper : Component {
        int fixedSteps = 0;
        std::vector<int> seen;  // the fixed steps counted when the routine woke
        void fixedUpdate() override { ++fixedSteps; }
        Routine Body() {
            for (int i = 0; i < 3; ++i) {
                // A 1/60 s frame is shorter than a 0.02 s step, so a frame runs at most one step
                // and the values seen rise by exactly one.
                co_await nextFixedStep();
                seen.push_back(fixedSteps);
            }
        }
    };
    auto& s = object->addComponent<Stepper>();
    rt.step(kFrame);  // starts it
    const int before = s.fixedSteps;
    s.startRoutine(s.Body());
    EXPECT_TRUE(s.seen.empty()) << "it never resumes on the step it began waiting in";
    // 1/60 s frames against 0.02 s steps: some frames run no step, and it waits through them.
    while (s.fixedSteps == before) {
        rt.step(kFrame);
        if (s.fixedSteps == before) {
            EXPECT_TRUE(s.seen.empty());
        }
    }
    ASSERT_EQ(s.seen.size(), 1u);
    // Physics runs before routines in a frame, so the routine wakes in the very frame that ran the
    // step and sees it counted.
    EXPECT_EQ(s.seen[0], before + 1);

    rt.time().timeScale = 0;
    run(0.2f);
    EXPECT_EQ(s.seen.size(), 1u) << "no physics step, no wake";
    rt.time().timeScale = 1;
    // 0.1 s holds about five steps, enough for the two waits that are left.
    run(0.1f);
    ASSERT_EQ(s.seen.size(), 3u);
    EXPECT_EQ(s.seen[1], before + 2);
    EXPECT_EQ(s.seen[2], before + 3);
    EXPECT_EQ(s.runningRoutines(), 0u);
}

// A routine that stops itself and starts its successor from inside (a round that begins the
// next round): it reads as stopped at once, finishes the step it is in, never runs again,
// and its frame is freed once that step has returned; the successor runs on its own.
TEST_F(Sched, ARoutineStopsItselfAndStartsItsSuccessorFromInside) {
    struct Rounds : Component {
        std::vector<std::string> log;
        RoutineId current = 0;
        bool stillRunningAfterStop = true;
        int framesAlive = 0;
        // Lives in the coroutine frame as a local, so the count drops exactly when that frame is
        // destroyed, whether the routine ended or was stopped.
        struct Alive {
            int& n;
            explicit Alive(int& count) : n(count) { ++n; }
            ~Alive() { --n; }
        };
        Routine Round(int n) {
            Alive alive(framesAlive);
            log.push_back("round " + std::to_string(n));
            co_await wait(0.1f);
            if (n < 3) {
                stopRoutine(current);
                stillRunningAfterStop = isRoutineRunning(current);
                // The successor runs to its first wait inside this call, so "round 2" is logged
                // before "after restart 1". It reads current only after that wait, by which time
                // the assignment has been made.
                current = startRoutine(Round(n + 1));
                log.push_back("after restart " + std::to_string(n));
            }
            co_await wait(0.1f);
            log.push_back("never after a restart " + std::to_string(n));
        }
    };
    auto& r = object->addComponent<Rounds>();
    r.current = r.startRoutine(r.Round(1));
    run(0.12f);
    EXPECT_FALSE(r.stillRunningAfterStop) << "stopping marks it at once";
    // Round 1 woke at about 0.1 s and started round 2, so two frames existed for a moment; the
    // tick then freed the stopped one.
    EXPECT_EQ(r.framesAlive, 1) << "the stopped round's frame is freed after its step";
    run(0.5f);
    // Round 3 does not restart, so it alone gets past its second wait and logs the last line.
    EXPECT_EQ(r.log, (std::vector<std::string>{"round 1", "round 2", "after restart 1", "round 3",
                                                "after restart 2", "never after a restart 3"}));
    EXPECT_EQ(r.framesAlive, 0);
    EXPECT_EQ(r.runningRoutines(), 0u);
    EXPECT_EQ(rt.scheduler().liveRoutines(), 0u);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await wait(0.1f);
    log.push_back("child end");
}
Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // The child runs at once up to its own wait, which is why "child start" is logged before
    // startRoutine returns.
    co_await Child(log);
    log.push_back("parent after child");
    // Four entries exist when this wait begins, so the routine stays blocked until the test pushes
    // a fifth.
    co_await waitUntil([&] { return log.size() >= 5; });
}

TEST_F(Sched, NestedRoutineResumesParentWhenItEnds) {
    std::vector<std::string> log;
    owner->startRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    run(0.12f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
    // Parent and child count as one routine, whichever of them is waiting.
    EXPECT_EQ(owner->runningRoutines(), 1u);
    log.push_back("unblock");
    run(0.05f);
    EXPECT_EQ(owner->runningRoutines(), 0u);
}

TEST_F(Sched, TimeScaleZeroFreezesScaledTimeOnly) {
    int scaled = 0, unscaled = 0, fixed = 0, scaledRoutine = 0, realRoutine = 0;
    struct Fixed : Component {
        int* n;
        void fixedUpdate() override { ++*n; }
    };
    object->addComponent<Fixed>().n = &fixed;
    owner->invoke("s", 0.2f, [&] { ++scaled; });
    owner->invoke("u", 0.2f, [&] { ++unscaled; }, true);
    // The counter is a parameter, not a capture: parameters are kept in the coroutine frame, while
    // captures would die with the temporary lambda at the end of this statement.
    owner->startRoutine([](int& n) -> Routine { co_await wait(0.2f); ++n; }(scaledRoutine));
    owner->startRoutine([](int& n) -> Routine { co_await waitRealtime(0.2f); ++n; }(realRoutine));
    // One frame at normal speed starts the Fixed component before time is frozen.
    rt.step(kFrame);
    int fixedBefore = fixed;
    rt.time().timeScale = 0;
    run(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(scaledRoutine, 0);
    EXPECT_EQ(fixed, fixedBefore) << "physics steps stop with scaled time";
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(realRoutine, 1);
    rt.time().timeScale = 1;
    // With the first frame's 1/60 s, scaled time reaches about 0.267 s, past the 0.2 s both scaled
    // waits need.
    run(0.25f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(scaledRoutine, 1);
    EXPECT_GT(fixed, fixedBefore);
}

TEST_F(Sched, FixedStepsFollowScaledTimeAndAStallCannotSpiral) {
    int fixed = 0;
    struct Fixed : Component {
        int* n;
        void fixedUpdate() override { ++*n; }
    };
    object->addComponent<Fixed>().n = &fixed;
    rt.step(kFrame);  // starts the component
    fixed = 0;
    run(1.0f);
    // One second holds 50 steps of 0.02 s; the tolerance of one allows for time carried over at
    // either end.
    EXPECT_NEAR(fixed, 50, 1);
    fixed = 0;
    rt.step(10.0f);  // a ten-second hitch
    // Ten seconds would need 500 steps; the cap keeps one long frame from causing another.
    EXPECT_LE(fixed, Time::kMaxFixedStepsPerFrame);
}

TEST_F(Sched, RepeatingInvokeAndExceptionsInCalls) {
    int n = 0;
    owner->invokeRepeating("tick", 0.1f, 0.1f, [&] { ++n; });
    run(0.55f);
    // Fires at 0.1, 0.2, 0.3, 0.4 and 0.5 s; the sixth would be due at 0.6.
    EXPECT_EQ(n, 5);
    owner->cancelInvoke("tick");
    // With a delay of 0 the call is due at the next tick. Its exception has to end up in the log
    // and not escape from step.
    owner->invoke("bad", 0, [] { throw std::runtime_error("bad call"); });
    run(0.05f);
    EXPECT_TRUE(rt.log().contains("error", "bad call"));
}

}  // namespace
}  // namespace fo
