// The computer's blue swords: one at a time, each thrown after its wait by difficulty; a
// sword broken at any step leaves nothing acting on it or on the next; a flight always ends
// with the sword gone and the next one coming; no finger takes the computer's sword; and
// whole matches against it reach their decision at every difficulty.
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "game/levels/15_sword_throw/tests/sword_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace sword;
constexpr float kFrame = Engine::kHeadlessFrame;

bool pointsAtRed(const GameObject& s) { return std::fabs(std::fabs(s.transform().rotationZ()) - 180) < 0.5f; }

class ComputerRhythm : public SwordTest, public ::testing::WithParamInterface<Difficulty> {};

// With red idle: never two computer swords at once; every sword but the match's first
// leaves its wait by difficulty (after the step's 0.15 s) once it points at red, and each
// flight scores.
TEST_P(ComputerRhythm, OneSwordAtATimeEachAfterItsWait) {
    const sword::DelayRange range = Level_15_AI::delayFor(GetParam());
    open();
    chooseMode(true, GetParam());
    // For each sword: when it came to point at red, and how long it waited there.
    std::vector<float> waits;
    Handle<GameObject> watched;
    float readyAt = -1;
    bool flying = false;
    for (float t = 0; t < 14; t += kFrame) {
        step();
        ASSERT_LE(computerSwords().size(), 1u) << "at " << t;
        GameObject* s = computerSword();
        if (!s) continue;
        if (s != watched.get()) {
            watched = s->handle();
            readyAt = -1;
            flying = false;
        }
        if (readyAt < 0 && pointsAtRed(*s)) readyAt = now();
        if (readyAt >= 0 && !flying && s->transform().position().y < game().finalBluePos.get()->transform().position().y - 0.01f) {
            flying = true;
            waits.push_back(now() - readyAt);
        }
    }
    // The match's first sword waited out the countdown too.
    ASSERT_FALSE(waits.empty());
    EXPECT_GT(waits.front(), 1.5f);
    waits.erase(waits.begin());
    ASSERT_GE(waits.size(), 4u);
    for (float w : waits) {
        EXPECT_GE(w, kAiStepAfter + range.min - kFrame);
        EXPECT_LE(w, kAiStepAfter + range.max + 2 * kFrame);
    }
    EXPECT_EQ(score(false), ai().throws - (computerSword() && game().AiTweenMove.isActive() ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerRhythm,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard));

enum class Step { SlidingIn, Turning, Waiting };
struct BreakCase {
    const char* name;
    Step step;
};
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class BrokenComputerSword : public SwordTest, public ::testing::WithParamInterface<BreakCase> {};

// A red sword breaks the computer's sword while it slides in, turns or waits to be thrown:
// nothing pending for it acts on it or on the next one. The next sword comes, is thrown
// once (one flight, one point) and is gone, and nothing goes wrong on the way.
TEST_P(BrokenComputerSword, LeavesNothingActingOnItOrOnTheNext) {
    const BreakCase& c = GetParam();
    open();
    chooseMode(true, Difficulty::Easy);
    step();
    ASSERT_TRUE(computerSword()) << "the computer takes its first sword at once";
    switch (c.step) {
        case Step::SlidingIn: ASSERT_FALSE(game().aI_Ready); break;
        case Step::Turning: ASSERT_TRUE(waitFor([&] { return game().aI_Ready; }, 0.2f)); break;
        case Step::Waiting:
            ASSERT_TRUE(waitFor([&] { return pointsAtRed(*computerSword()) && ai().busy(); }, 0.5f));
            wait(0.5f);
            break;
    }
    ASSERT_FALSE(pointsAtRed(*computerSword()) && c.step != Step::Waiting);
    const Handle<GameObject> first = computerSword()->handle();
    // Point first into its blade.
    const Vec2 at = first.get()->transform().position2D() + Vec2{0, c.step == Step::Waiting ? -3.0f : -2.5f};
    redSwordFlying(at, {0, 1});
    ASSERT_TRUE(waitFor([&] { return !first.get() || swordIsBroken(*first.get()); }, 0.2f));
    EXPECT_EQ(ai().throws, 0);

    // The next sword: it comes, is thrown once and its flight ends with it gone.
    ASSERT_TRUE(waitFor([&] { return computerSword() && computerSword() != first.get(); }, 1.0f));
    const Handle<GameObject> next = computerSword()->handle();
    for (float t = 0; t < 4 && next.get(); t += kFrame) {
        step();
        ASSERT_LE(computerSwords().size(), 1u);
        ASSERT_LE(ai().throws, 1) << "two flights for one sword";
    }
    EXPECT_FALSE(next.get());
    EXPECT_EQ(ai().throws, 1);
    EXPECT_EQ(score(false), 1);
    EXPECT_EQ(count("error"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Steps, BrokenComputerSword,
                         ::testing::Values(BreakCase{"WhileSlidingIn", Step::SlidingIn},
                                           BreakCase{"WhileTurning", Step::Turning},
                                           BreakCase{"WhileWaitingToBeThrown", Step::Waiting}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FarLineCase {
    const char* name;
    int height;       // of the screen, 540 wide
    bool farTrigger;  // the trigger at the far line takes part
};
void PrintTo(const FarLineCase& c, std::ostream* os) { *os << c.name; }

class FarLine : public SwordTest, public ::testing::WithParamInterface<FarLineCase> {};

// The computer's flight ends inside the trigger beyond red's edge, out of view: the sword is
// gone there and the next one comes. Should the trigger miss it, the flight's end does the
// same.
TEST_P(FarLine, EveryFlightEndsWithTheSwordGoneAndTheNextComing) {
    const FarLineCase& c = GetParam();
    MiniGameBoot b;
    b.height = c.height;
    boot(b);
    play(true, Difficulty::Hard);
    GameObject* far = game().gameObject().find("SworDestroyedTrigger");
    ASSERT_TRUE(far);
    const Rect zone = far->getComponent<BoxCollider2D>()->bounds();
    const Vec2 line = ai().minY_AiPos.get()->transform().position2D();
    EXPECT_TRUE(line.y > zone.y && line.y < zone.y + zone.h) << "the flight ends inside the trigger";
    const Camera* cam = Camera::main(rt().scene());
    EXPECT_LT(zone.y + zone.h, -cam->orthographicSize - kHeldLength) << "where no part of a sword shows";
    if (!c.farTrigger) far->getComponent<BoxCollider2D>()->setEnabled(false);

    for (int thrown = 1; thrown <= 3; ++thrown) {
        ASSERT_TRUE(waitFor([&] { return ai().throws == thrown; }, 3)) << "throw " << thrown;
        const Handle<GameObject> s = computerSword()->handle();
        ASSERT_TRUE(waitFor([&] { return !s.get(); }, 1.5f));
        EXPECT_GE(score(false), thrown);
    }
    EXPECT_EQ(count("error"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, FarLine,
                         ::testing::Values(FarLineCase{"NineBySixteen", 960, true},
                                           FarLineCase{"TallScreen", 1170, true},
                                           FarLineCase{"WithoutTheTrigger", 960, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The computer's sword carries no Sword: a finger on it takes nothing, and its hit counts
// once.
TEST_F(SwordTest, NoFingerTakesTheComputersSwordAndItsHitCountsOnce) {
    play(true, Difficulty::Easy);
    ASSERT_TRUE(waitFor([&] { return computerSword() && pointsAtRed(*computerSword()); }, 1));
    GameObject& s = *computerSword();
    EXPECT_EQ(s.getComponent<Sword>(), nullptr);
    const Vec2 onIt = s.transform().position2D() - Vec2{0, 2};
    swipe(kBlueFinger, onIt, onIt + Vec2{1.5f, -1.5f});
    EXPECT_NEAR(s.transform().position().x, 0, 1e-4f) << "the finger did not move it";
    ASSERT_TRUE(waitFor([&] { return ai().throws == 1; }, 3));
    ASSERT_TRUE(waitFor([&] { return score(false) == 1; }, 1.5f));
    wait(1);
    EXPECT_EQ(score(false), 1);
}

// --- Whole matches -------------------------------------------------------------------------

struct Outcome {
    bool decided = false;
    int red = 0, blue = 0;
    float seconds = 0;
};

class WholeMatches : public SwordTest {
public:
    // Against the computer at `d`: red throws a sword every `beat` seconds, up its half at a
    // random lean (or never, with a beat of 0), until the match is decided.
    Outcome playOut(Difficulty d, uint64_t seed, float beat) {
        MiniGameBoot b;
        b.seed = seed;
        boot(b);
        play(true, d);
        const float start = now();
        float next = beat;
        while (!decided() && now() - start < 120) {
            if (beat > 0 && now() - start >= next && waiting(true)) {
                const float lean = rt().random().range(-0.25f, 0.25f);
                throwSword(true, {lean, 1});
                next = now() - start + beat;
            }
            step();
        }
        Outcome o{decided(), score(true), score(false), now() - start};
        // The decision comes once, with its screen a second later, and the game goes home.
        wait(kWinnerAfter + 0.1f);
        EXPECT_EQ(wins(), o.decided ? 1 : 0);
        EXPECT_TRUE(shown(ui().RedWinScreen) || shown(ui().BlueWinScreen));
        return o;
    }
};

TEST_F(WholeMatches, AnIdleRedLosesToTheComputerAtEveryDifficulty) {
    float took[3] = {};
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        const Outcome o = playOut(d, 1, 0);
        ASSERT_TRUE(o.decided) << "difficulty " << int(d);
        EXPECT_EQ(o.blue, kPointsToWin);
        EXPECT_TRUE(shown(ui().BlueWinScreen));
        took[int(d)] = o.seconds;
    }
    std::printf("the computer's ten against an idle red: Easy %.1f s, Medium %.1f s, Hard %.1f s\n", took[0], took[1],
                took[2]);
    EXPECT_LT(took[2], took[0] * 0.85f) << "Hard scores its ten clearly faster";
}

// Red throwing on a steady beat: every match ends in one decision, and the computer does
// better the harder it plays.
TEST_F(WholeMatches, AThrowingRedMatchEndsAndHardDoesBetterThanEasy) {
    int margin[3] = {};
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            const Outcome o = playOut(d, seed, 0.9f);
            ASSERT_TRUE(o.decided) << "difficulty " << int(d) << " seed " << seed;
            EXPECT_TRUE(o.red == kPointsToWin || o.blue == kPointsToWin) << o.red << ":" << o.blue;
            margin[int(d)] += o.blue - o.red;
        }
    }
    std::printf("blue's margins over three matches: Easy %d, Medium %d, Hard %d\n", margin[0], margin[1], margin[2]);
    EXPECT_GT(margin[2], margin[0]);
}

}  // namespace
}  // namespace fo::game::testing
