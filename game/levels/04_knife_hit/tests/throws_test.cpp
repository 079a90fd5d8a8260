// Throwing, sticking and clashing: what a throw is refused, what a knife does on its first
// contact, and the twentieth stick.
#include <functional>

#include "game/levels/04_knife_hit/tests/knife_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace knife;

struct Refusal {
    const char* name;
    bool red;
    std::function<void(KnifeTest&)> setUp;
};

class Refusals : public KnifeTest, public ::testing::WithParamInterface<Refusal> {};

// Each setting leaves a knife the side would throw (or none), and its button and key do
// nothing: no knife leaves a spawner.
TEST_P(Refusals, NoKnifeLeaves) {
    GetParam().setUp(*this);
    const int before = thrownKnives();
    throwKey(GetParam().red);
    tapSide(GetParam().red);
    step(3);
    EXPECT_EQ(thrownKnives(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Throws, Refusals,
    ::testing::Values(
        Refusal{"BeforeTheMode", true, [](KnifeTest& t) { t.open(); }},
        Refusal{"InTheCountdown", true,
                [](KnifeTest& t) {
                    t.open();
                    t.chooseMode(false);
                    t.wait(0.5f);
                }},
        Refusal{"KnifeInFlight", true,
                [](KnifeTest& t) {
                    t.play(false);
                    t.throwKey(true);
                }},
        Refusal{"LogChanging", true,
                [](KnifeTest& t) {
                    t.play(false);
                    t.game().isReseting = true;
                }},
        Refusal{"OutOfKnives", true,
                [](KnifeTest& t) {
                    t.play(false);
                    t.stillLog();
                    t.left(true) = 0;
                    t.throwAndLand(true);
                }},
        Refusal{"BlueAgainstTheComputer", false,
                [](KnifeTest& t) {
                    t.play(true);
                    t.ai().stopActivity();
                }}),
    [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

TEST_F(KnifeTest, ButtonsShowOnlyForThoseWhoPlay) {
    open();
    EXPECT_FALSE(shown(game().RedBtnToThrow));
    chooseMode(true);
    EXPECT_TRUE(shown(game().RedBtnToThrow));
    EXPECT_FALSE(shown(game().BlueBtnToThrow));
}

TEST_F(KnifeTest, AStickTurnsWithTheLogAndCounts) {
    play(false);
    throwAndLand(true);
    EXPECT_EQ(wins(true), 1);
    EXPECT_EQ(game().redWinText.get()->text, "1");
    EXPECT_EQ(dot(true, kKnivesPerLog - 1), game().greenColor);
    ASSERT_EQ(stuckKnives(), 1);
    Level_04_Knife* stuck = nullptr;
    for (Level_04_Knife* k : knives())
        if (k->stuck()) stuck = k;
    const Vec2 at = stuck->transform().position2D();
    wait(0.5f);
    const Vec2 later = stuck->transform().position2D();
    EXPECT_GT(Vec2::distance(at, later), 0.1f) << "it turns with the log";
    EXPECT_NEAR(later.length(), at.length(), 1e-3f) << "at the same distance from the middle";
    EXPECT_TRUE(waiting(true)) << "the next knife waits";
}

// A knife on a knife bounces back towards its own end at 2, is lost, goes 2 s later, and
// its side's next knife waits.
TEST_F(KnifeTest, AKnifeOnAKnifeBouncesOffAndIsLost) {
    play(false);
    stillLog();
    throwAndLand(true);
    ASSERT_EQ(wins(true), 1);
    Level_04_Knife* second = waiting(true);
    throwKey(true);
    ASSERT_TRUE(waitFor([&] { return !second->isActive; }, 2));
    EXPECT_NEAR(second->rb.get()->velocity().y, -kBounceSpeed, 0.4f);
    EXPECT_EQ(wins(true), 1);
    EXPECT_EQ(dot(true, kKnivesPerLog - 2), game().noneColor);
    EXPECT_TRUE(logged("sound", "bounce"));
    EXPECT_TRUE(waiting(true));
    Handle<GameObject> gone = second->gameObject().handle();
    wait(kRemoveAfter - 0.1f);
    EXPECT_TRUE(gone.get());
    wait(0.2f);
    EXPECT_FALSE(gone.get());
}

TEST_F(KnifeTest, TwoKnivesMeetingInFlightAreBothLost) {
    play(false);
    game().mainLogOriginal.get()->transform().localPosition.x = 20;  // nothing between them
    Level_04_Knife* red = waiting(true);
    Level_04_Knife* blue = waiting(false);
    key("space", true);
    key("return", true);
    step();
    key("space", false);
    key("return", false);
    ASSERT_TRUE(waitFor([&] { return !red->isActive && !blue->isActive; }, 1));
    EXPECT_LT(red->rb.get()->velocity().y, 0);
    EXPECT_GT(blue->rb.get()->velocity().y, 0);
    EXPECT_EQ(dot(true, kKnivesPerLog - 1), game().noneColor);
    EXPECT_EQ(dot(false, kKnivesPerLog - 1), game().noneColor);
    EXPECT_TRUE(waiting(true) && waiting(false));
}

class Twentieth : public KnifeTest, public ::testing::WithParamInterface<bool> {};

// The twentieth stick ends the match at that stick: the count reads 20, the win screen
// comes once, and nothing changes after: no knife is prepared or thrown, a knife still in
// flight scores nothing, the log does not change, a restart is ignored.
TEST_P(Twentieth, EndsTheMatchAtThatStick) {
    const bool red = GetParam();
    play(false);
    stillLog();
    wins(red) = kKnivesToWin - 1;
    // The other side's knife sets off towards the far side of the log, away from the win.
    game().mainLogOriginal.get()->transform().localPosition.x = 0;
    throwKey(!red);
    throwKey(red);
    ASSERT_TRUE(waitFor([&] { return decided(); }, 1));
    EXPECT_EQ(wins(red), kKnivesToWin);
    EXPECT_EQ((red ? game().redWinText : game().blueWinText).get()->text, "20");
    EXPECT_TRUE(shown(red ? ui().RedWinScreen : ui().BlueWinScreen));
    EXPECT_FALSE(waiting(red)) << "no knife is prepared after the decision";
    const int other = wins(!red), thrown = thrownKnives();
    game().RestartGame();
    throwKey(true);
    throwKey(false);
    wait(2.5f);
    EXPECT_EQ(wins(red), kKnivesToWin);
    EXPECT_EQ(wins(!red), other) << "a knife landing behind the win screen scores nothing";
    EXPECT_EQ(thrownKnives(), thrown);
    EXPECT_FALSE(game().isReseting);
    EXPECT_EQ(winScreens(), 1);
}

INSTANTIATE_TEST_SUITE_P(EitherSide, Twentieth, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Red" : "Blue"; });

}  // namespace
}  // namespace fo::game::testing
