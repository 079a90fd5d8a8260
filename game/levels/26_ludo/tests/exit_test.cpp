// The exit button pressed while the in-level ad that a six offers is still on its way: the
// ad service refuses to start the exit's own ad flow then, so a plain exit would be lost
// and, the match being marked as left, the player stuck in the game for good.
#include "game/levels/26_ludo/tests/ludo_fixture.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game::testing {
namespace {

TEST_F(LudoTest, AnExitPressedWhileASixsAdIsPendingLeavesOnceTheAdIsOver) {
    wait(16.0f);  // past the quiet start, when no ad is offered at all
    play(false);
    tapDie(true);
    wait(1.0f + Level_26_Dice::kReportDelay + 0.05f);  // the six is offered, and so is an ad
    AdsManager& ads = *AdsManager::instance(rt());
    ASSERT_NE(ads.flow(), AdsManager::Flow::None);
    const uint64_t loads = rt().sceneLoadCount();

    press(ui().resetButton);
    EXPECT_TRUE(game()->exitPending());
    EXPECT_EQ(countOf("ad", "AdCallTimer(false) ignored"), 0) << "the exit is not spent on a refusal";
    wait(8.0f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(shown(ui().HomeSCreen));
}

TEST_F(LudoTest, AnExitWithNoAdFlowRunningLeavesAtOnce) {
    play(false);
    const uint64_t loads = rt().sceneLoadCount();
    press(ui().resetButton);
    EXPECT_FALSE(game()->exitPending());
    EXPECT_EQ(countOf("ad", "AdCallTimer(false)"), 1);
    wait(5.0f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
}

}  // namespace
}  // namespace fo::game::testing
