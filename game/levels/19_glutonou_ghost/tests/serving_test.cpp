// The servings follow one another through one scheduler: after a grab at any moment of
// the food's two seconds (the last half second included) or after an untaken food, exactly
// one next serving starts, at its fixed time, and nothing from an older serving touches it.
#include "game/levels/19_glutonou_ghost/tests/food_grab_fixture.hpp"

namespace fo::game::testing {
namespace {

constexpr float kFrame = Engine::kHeadlessFrame;

struct TimelineCase {
    const char* name;
    float arriveAfterShown;  // negative: nobody reaches
};

class ServingTimeline : public FoodGrabTest, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(ServingTimeline, OneNextServingAtItsTime) {
    const TimelineCase& c = GetParam();
    Level19& g = play(false);
    serveAlways(2);
    const float servedAt = untilServed();
    ASSERT_GT(servedAt, 0);
    const uint64_t id = g.servingId();
    float expectedNext;
    if (c.arriveAfterShown >= 0) {
        touchToArrive(true, servedAt + c.arriveAfterShown);
        ASSERT_TRUE(waitFor([&] { return hand(true).grabs == 1; }, 1));
        const float arrived = now();
        EXPECT_FALSE(g.randomSpriteSelected) << "the grab closes the serving at once";
        EXPECT_FALSE(g.sprites[2].get()->shown());
        expectedNext = arrived + food::kAfterGrabSeconds;
    } else {
        expectedNext = servedAt + food::kFoodShownSeconds + food::kAfterUntakenSeconds;
    }
    EXPECT_TRUE(waitFor([&] { return g.servingId() == id + 1; }, 6)) << "no next serving";
    EXPECT_NEAR(now(), expectedNext, 2.5f * kFrame);
    EXPECT_TRUE(g.servingRunning());
    EXPECT_FALSE(g.nextServingPending()) << "a second serving is queued behind it";
    // That serving shows its food after its flicker, and only one serving starts meanwhile.
    const float next = untilServed();
    EXPECT_NEAR(next - expectedNext, 5 * 5 * g.cycleDelay + g.randomDelay, 6 * kFrame);
    EXPECT_EQ(g.servingId(), id + 1);
    EXPECT_EQ(countOf("debug", "no serving was coming"), 0) << "the hand's call had to start one";
}

INSTANTIATE_TEST_SUITE_P(Grabs, ServingTimeline,
                         ::testing::Values(TimelineCase{"Early", 0.1f}, TimelineCase{"Mid", 1.0f},
                                           TimelineCase{"InTheLastHalfSecond", 1.8f},
                                           TimelineCase{"Untaken", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// With three foods the flicker is shorter than an old serving's wait, which once cleared
// the food of the serving after it: a food stays grabbable its whole two seconds however
// many servings went before.
TEST_F(FoodGrabTest, WithThreeFoodsTheFoodStaysGrabbableItsWholeTwoSeconds) {
    boot(FoodGrabScene{{1, 2, 3}});
    Level19& g = play(false);
    serveAlways(1);
    for (int serving = 0; serving < 3; ++serving) {
        const float servedAt = untilServed();
        ASSERT_GT(servedAt, 0) << serving;
        if (serving < 2) continue;  // untaken
        touchToArrive(true, servedAt + 1.95f);
        ASSERT_TRUE(waitFor([&] { return hand(true).grabs + hand(true).slaps > 0; }, 1));
    }
    EXPECT_EQ(hand(true).grabs, 1);
    EXPECT_EQ(g.redPoint, 2);
}

TEST_F(FoodGrabTest, ATableWithoutFoodsEndsItsServingWithALine) {
    boot(FoodGrabScene{{}});
    Level19& g = play(false);
    wait(2);
    EXPECT_TRUE(logged("debug", "no foods on the table"));
    EXPECT_FALSE(g.randomSpriteSelected);
    touch(true);
    wait(0.5f);
    EXPECT_EQ(hand(true).slaps, 1) << "a reach to an empty table is slapped";
}

}  // namespace
}  // namespace fo::game::testing
