// What a reach finds: the served food scores its value (the toadstool takes five away and
// points may go below nought); a reach during the flicker or after the food is gone is
// slapped; of two hands arriving together only one takes the food. A stunned hand ignores
// touches until its touch area is back, and one tap is one reach however the hand is wired.
#include "game/levels/19_glutonou_ghost/tests/food_grab_fixture.hpp"

namespace fo::game::testing {
namespace {

enum class When { Flicker, Shown, AfterHiding };

struct OutcomeCase {
    const char* name;
    When when;
    int foodIndex;
    int points;         // red's points after the reach
    const char* popup;  // what the popup says at once, empty for none
};

class GrabOutcome : public FoodGrabTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(GrabOutcome, ScoresOrSlaps) {
    const OutcomeCase& c = GetParam();
    Level19& g = play(false);
    serveAlways(c.foodIndex);
    const float servedAt = untilServed();
    ASSERT_GT(servedAt, 0);
    if (c.when == When::Flicker) {
        // Into the next serving's flicker, where food pictures show but none is served.
        ASSERT_TRUE(waitFor([&] { return g.servingRunning() && !g.randomSpriteSelected; }, 6));
        wait(0.5f);
        touch(true);
    } else {
        touchToArrive(true, servedAt + (c.when == When::Shown ? 0.5f : 2.2f));
    }
    ASSERT_TRUE(waitFor([&] { return hand(true).grabs + hand(true).slaps > 0; }, 1));
    const bool grabbed = hand(true).grabs == 1;
    EXPECT_EQ(grabbed, c.popup[0] != 0);
    EXPECT_EQ(g.redPoint, c.points);
    EXPECT_EQ(scoreText(true), std::to_string(c.points));
    EXPECT_EQ(popupText(true), c.popup);
    if (grabbed) {
        EXPECT_TRUE(shown(hand(true).fist)) << "the hand lifts its food";
        EXPECT_EQ(countOf("sound", "coin"), 1);
        wait(1.05f);
        EXPECT_EQ(popupText(true), "") << "the popup goes after a second";
    } else {
        EXPECT_TRUE(waitFor([&] { return countOf("sound", "hit") == 1; }, 0.3f)) << "the spatula slaps";
        EXPECT_TRUE(shown(hand(true).slapEffect));
    }
}

INSTANTIATE_TEST_SUITE_P(Reaches, GrabOutcome,
                         ::testing::Values(OutcomeCase{"DuringTheFlicker", When::Flicker, 0, 0, ""},
                                           OutcomeCase{"TheShownFood", When::Shown, 2, 3, "+3"},
                                           OutcomeCase{"ThePenaltyFood", When::Shown, 4, -5, "-5"},
                                           OutcomeCase{"AfterHiding", When::AfterHiding, 1, 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoodGrabTest, TwoHandsArrivingTogetherLeaveOneGrabAndOneSlap) {
    Level19& g = play(false);
    serveAlways(3);
    const float servedAt = untilServed();
    until(servedAt + 0.4f);
    touch(true);
    touch(false);
    ASSERT_TRUE(waitFor([&] { return hand(true).grabs + hand(true).slaps + hand(false).grabs + hand(false).slaps == 2; }, 1));
    EXPECT_EQ(hand(true).grabs + hand(false).grabs, 1);
    EXPECT_EQ(hand(true).slaps + hand(false).slaps, 1);
    EXPECT_EQ(g.redPoint + g.bluePoint, 4);
}

TEST_F(FoodGrabTest, AStunnedHandIgnoresTouchesUntilItsTouchAreaIsBack) {
    play(false);
    touch(true);  // nothing served yet: slapped
    ASSERT_TRUE(waitFor([&] { return hand(true).slaps == 1; }, 1));
    const float slapped = now();
    FoodHand& h = hand(true);
    // At the table, on the way home, and under the stars: every touch finds nothing.
    for (float at : {0.5f, 1.2f, 2.0f, 4.0f}) {
        until(slapped + at);
        touch(true);
        step();
        EXPECT_TRUE(h.busy()) << at;
        EXPECT_FALSE(h.touchArea.get()->enabled()) << at;
    }
    EXPECT_TRUE(shown(h.stars));
    ASSERT_TRUE(waitFor([&] { return !h.busy(); }, 1));
    EXPECT_NEAR(now() - slapped, food::kStunAtTableSeconds + food::kReachSeconds + food::kStarsSeconds,
                3 * Engine::kHeadlessFrame);
    EXPECT_FALSE(shown(h.stars));
    EXPECT_EQ(h.slaps, 1) << "no touch made a second reach";
    EXPECT_TRUE(handAtRest(true));
    touch(true);
    EXPECT_TRUE(h.busy()) << "back in play";
}

// A scene that puts two controllers on each hand still turns one tap into one reach; so
// does the side's key.
TEST_F(FoodGrabTest, OneTapOrOneKeyPressIsOneReach) {
    boot(FoodGrabScene{.twoControllersPerHand = true});
    Level19& g = play(false);
    serveAlways(0);
    const float servedAt = untilServed();
    until(servedAt + 0.2f);
    touch(true);
    key("return", true);
    step();
    key("return", false);
    ASSERT_TRUE(waitFor([&] { return !hand(true).busy() && !hand(false).busy(); }, 6));
    EXPECT_EQ(hand(true).grabs + hand(true).slaps, 1);
    EXPECT_EQ(hand(false).grabs + hand(false).slaps, 1);
    EXPECT_EQ(g.redPoint, 1) << "red's tap came first";
    EXPECT_TRUE(logged("debug", "a second controller on"));
}

}  // namespace
}  // namespace fo::game::testing
