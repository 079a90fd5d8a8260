// Knives that find nothing, the log change, a restart, and the guards on odd scene data.
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/levels/04_knife_hit/tests/knife_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace knife;

enum class Miss { NoContact, AWall };

class Lost : public KnifeTest, public ::testing::WithParamInterface<Miss> {};

// A knife that touches nothing, or something other than the log or a knife, is lost like a
// clashed one: its dot goes grey and its side's next knife waits.
TEST_P(Lost, AKnifeThatFindsNoLogStillBringsTheNext) {
    play(false);
    game().mainLogOriginal.get()->transform().localPosition.x = 20;
    if (GetParam() == Miss::AWall) {
        GameObject& wall = rt().scene().createObject("Wall");
        wall.transform().localPosition = {0, -1, 0};
        wall.addComponent<BoxCollider2D>().setSize({3, 0.2f});
    }
    Level_04_Knife* k = waiting(true);
    throwKey(true);
    ASSERT_TRUE(waitFor([&] { return !k->isActive; }, kLostAfter + 0.1f));
    EXPECT_EQ(dot(true, kKnivesPerLog - 1), game().noneColor);
    EXPECT_TRUE(waiting(true));
    EXPECT_EQ(wins(true), 0);
}

INSTANTIATE_TEST_SUITE_P(Misses, Lost, ::testing::Values(Miss::NoContact, Miss::AWall));

TEST_F(KnifeTest, AWaitingKnifeTakesNoHits) {
    play(false);
    game().mainLogOriginal.get()->transform().localPosition.x = 20;
    Level_04_Knife* red = waiting(true);
    throwKey(false);  // straight down through red's waiting knife
    wait(0.5f);
    EXPECT_EQ(waiting(true), red);
    EXPECT_TRUE(red->isActive && !red->thrown());
}

// Both sides' seven knives used: the log leaves with its knives and a fresh one comes in,
// seven dots each again; from the third log on it carries twice the changes before it in
// obstacle knives. The knives thrown are gone, the obstacle knives stay.
TEST_F(KnifeTest, LogChangesAfterBothSidesUsedTheirKnives) {
    play(false);
    for (int log = 1; log <= 3; ++log) {
        for (int i = 0; i < kKnivesPerLog; ++i) {
            throwAndLand(true);
            if (waiting(false)) throwAndLand(false);
            wait(0.35f);
        }
        EXPECT_FALSE(waiting(true) || waiting(false));
        ASSERT_TRUE(waitFor([&] { return game().isReseting; }, 2)) << "log " << log;
        ASSERT_TRUE(waitFor([&] { return !game().isReseting; }, 3)) << "log " << log;
        EXPECT_EQ(game().a, log);
        EXPECT_EQ(left(true), kKnivesPerLog - 1);
        EXPECT_EQ(left(false), kKnivesPerLog - 1);
        EXPECT_EQ(dot(true, 0), game().redColor);
        EXPECT_EQ(dot(false, 6), game().blueColor);
        EXPECT_EQ(stuckKnives(), 0);
        EXPECT_EQ(knives().size(), 2u) << "the two knives waiting";
        EXPECT_LE(game().obstaclesOn(), 2 * (log - 1));
        if (log == 3) {
            EXPECT_GE(game().obstaclesOn(), 1);
        }
    }
    game().CheckALlKnives();
    EXPECT_GE(game().obstaclesOn(), 1) << "the obstacle knives are not the thrown ones";
}

// A restart in the middle of a match puts everything back in the same mode: counts, dots,
// knives, the log and its obstacles, and the computer, which throws again after 1.75 s.
TEST_F(KnifeTest, RestartMidMatchIsAFullResetInTheSameMode) {
    play(true, Difficulty::Medium);
    throwAndLand(true);
    ASSERT_TRUE(waitFor([&] { return ai().throws >= 1; }, 3));
    game().a = 3;
    setActive(game().allDefaultKnives[0], true);
    press("Canvas/inGamePanel/restartButton");
    const float restarted = now();
    EXPECT_EQ(wins(true) + wins(false), 0);
    EXPECT_EQ(game().redWinText.get()->text, "0");
    EXPECT_EQ(dot(true, 6), game().redColor);
    EXPECT_EQ(game().a, 0);
    EXPECT_EQ(game().obstaclesOn(), 0);
    EXPECT_EQ(left(true), kKnivesPerLog - 1);
    step();
    EXPECT_EQ(knives().size(), 2u);
    EXPECT_TRUE(game().playsComputer());
    EXPECT_FALSE(shown(game().BlueBtnToThrow));
    const int before = ai().throws;
    ASSERT_TRUE(waitFor([&] { return ai().throws > before; }, 3));
    EXPECT_NEAR(now() - restarted, 1.75f, 0.06f);
    EXPECT_TRUE(motor().isRotate);
}

TEST_F(KnifeTest, OddSceneDataIsSkipped) {
    play(false);
    // A dot index past the end: nothing coloured, the next knife still comes.
    left(true) = kKnivesPerLog;
    game().ChangeMyDot(true, true);
    EXPECT_TRUE(logged("debug", "no dot 7"));
    // No obstacle knives and an empty pattern: the log change runs, and the log stays still.
    game().allDefaultKnives.clear();
    game().a = 2;
    stillLog();
    motor().StartRoutineByManually();
    wait(0.5f);
    EXPECT_FALSE(motor().isRotate);
    EXPECT_EQ(motor().angle(), 0);
    left(true) = left(false) = 0;
    game().cur_Red_Knife = {};
    game().cur_Blue_Knife = {};
    game().ResetLog();
    ASSERT_TRUE(waitFor([&] { return !game().isReseting; }, 3));
    EXPECT_EQ(game().a, 3);
}

}  // namespace
}  // namespace fo::game::testing
