// Twenty points win, once: the winner's screen two seconds later, one statistic, and no
// touch, serving or restart after it. A restart mid-match puts everything back and leaves
// exactly one serving coming.
#include "game/levels/19_glutonou_ghost/tests/food_grab_fixture.hpp"

namespace fo::game::testing {
namespace {

TEST_F(FoodGrabTest, TheTwentiethPointWinsOnceAndNothingActsAfter) {
    Level19& g = play(false);
    g.redPoint = 18;  // the win is under test, not the first eighteen points
    serveAlways(2);
    const float servedAt = untilServed();
    touchToArrive(true, servedAt + 0.3f);
    ASSERT_TRUE(waitFor([&] { return g.isWinnerDecided; }, 1));
    const float decided = now();
    EXPECT_EQ(g.redPoint, 21);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_FALSE(g.servingRunning() || g.nextServingPending()) << "no serving after the win";
    wait(0.5f);
    touch(false);
    touch(true);
    press("Canvas/inGamePanel/restartButton");
    EXPECT_FALSE(hand(false).busy()) << "touches are ignored after the win";
    EXPECT_EQ(g.redPoint, 21) << "and so is the restart";
    ASSERT_TRUE(waitFor([&] { return shown(ui().RedWinScreen); }, 2));
    EXPECT_NEAR(now() - decided, food::kWinnerDelay, 2.5f * Engine::kHeadlessFrame);
    EXPECT_FALSE(shown(ui().BlueWinScreen));
    wait(1);
    EXPECT_EQ(countOf("sound", "win"), 1);
    EXPECT_EQ(prefs().getInt("GlutonouGhost_Red"), 1);
    EXPECT_EQ(prefs().getInt("GlutonouGhost_Blue"), 0);
}

TEST_F(FoodGrabTest, ARestartPutsEverythingBackAndLeavesOneServing) {
    Level19& g = play(false);
    serveAlways(3);
    float servedAt = untilServed();
    touchToArrive(true, servedAt + 0.2f);  // red takes it
    touch(false);                       // blue is slapped
    ASSERT_TRUE(waitFor([&] { return hand(false).slaps == 1 && hand(true).grabs == 1; }, 1));
    const uint64_t id = g.servingId();
    press("Canvas/inGamePanel/restartButton");
    const float restarted = now();
    EXPECT_EQ(g.redPoint, 0);
    EXPECT_EQ(scoreText(true), "0");
    EXPECT_EQ(popupText(true), "");
    for (bool red : {true, false}) {
        EXPECT_TRUE(handAtRest(red)) << red;
        EXPECT_TRUE(hand(red).touchArea.get()->enabled());
        EXPECT_FALSE(shown(hand(red).stars));
        EXPECT_FALSE(shown(hand(red).slapEffect));
        EXPECT_FALSE(shown(hand(red).fist));
    }
    for (const auto& f : g.sprites) EXPECT_FALSE(f.get()->shown());
    ASSERT_TRUE(waitFor([&] { return g.servingId() != id; }, 2));
    EXPECT_NEAR(now() - restarted, food::kFirstServingSeconds, 2.5f * Engine::kHeadlessFrame);
    EXPECT_EQ(g.servingId(), id + 1);
    // The old serving's restart call and its stunned hand's timers are gone: the new
    // serving runs its whole course alone and its food can be taken late.
    servedAt = untilServed();
    touchToArrive(true, servedAt + 1.9f);
    ASSERT_TRUE(waitFor([&] { return hand(true).grabs == 1; }, 1));
    EXPECT_EQ(g.redPoint, 4);
    EXPECT_EQ(g.servingId(), id + 1);
}

}  // namespace
}  // namespace fo::game::testing
