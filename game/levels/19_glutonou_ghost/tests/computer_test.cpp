// The computer at each difficulty: it reaches for every food, arriving in its window after
// the food appears, never while its hand is still busy; and a whole match against a person
// of steady reactions goes to a decision, which a harder computer wins more often.
#include <algorithm>

#include "game/levels/19_glutonou_ghost/tests/food_grab_fixture.hpp"

namespace fo::game::testing {
namespace {

constexpr float kFrame = Engine::kHeadlessFrame;

class ComputerTest : public FoodGrabTest, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(ComputerTest, ArrivesInItsWindowForEveryFood) {
    Level19& g = play(true, GetParam());
    const ReachDelay d = Level19_AI::delayFor(GetParam());
    const float lead = food::kComputerLookSeconds + food::kReachSeconds;
    FoodHand& h = hand(false);
    float earliest = 10, latest = 0;
    for (int serving = 0; serving < 8; ++serving) {
        g.pickFood = [serving](int) { return serving % 4; };
        const float servedAt = untilServed();
        ASSERT_GT(servedAt, 0) << serving;
        const int before = h.grabs + h.slaps;
        ASSERT_TRUE(waitFor([&] { return h.grabs + h.slaps > before; }, 3)) << "no reach for food " << serving;
        const float arrived = now() - servedAt;
        earliest = std::min(earliest, arrived);
        latest = std::max(latest, arrived);
        EXPECT_EQ(h.grabs, serving + 1) << "alone at the table, it takes every food";
    }
    EXPECT_GE(earliest, d.min + lead - kFrame);
    EXPECT_LE(latest, d.max + lead + 2 * kFrame);
    EXPECT_EQ(ai().reaches, 8);
    EXPECT_EQ(g.bluePoint, 1 + 2 + 3 + 4 + 1 + 2 + 3 + 4);
    EXPECT_EQ(scoreText(false), std::to_string(g.bluePoint));
}

// Red takes the food first and the computer is slapped; with three foods the next food
// comes while it is still stunned, and it lets that one go rather than reach mid-stun.
TEST_P(ComputerTest, LetsAFoodGoWhileItsHandIsStunned) {
    boot(FoodGrabScene{{1, 2, 3}});
    Level19& g = play(true, GetParam());
    serveAlways(0);
    const float servedAt = untilServed();
    touchToArrive(true, servedAt + 0.1f);
    FoodHand& h = hand(false);
    ASSERT_TRUE(waitFor([&] { return h.slaps == 1; }, 2));
    ASSERT_GT(untilServed(), 0);
    ASSERT_TRUE(waitFor([&] { return logged("debug", "the hand is still busy"); }, 2));
    EXPECT_EQ(ai().reaches, 1);
    ASSERT_TRUE(waitFor([&] { return handAtRest(false); }, 5));
    EXPECT_NEAR(h.transform().localScale.x, food::kRestScale, 1e-4f);
    EXPECT_EQ(g.bluePoint, 0);
}

// Red reaches every food to arrive a second after it appears. Easy's computer arrives
// later than that nine times in ten and loses; Hard's always earlier and wins.
TEST_P(ComputerTest, AWholeMatchAgainstASteadyPlayerIsDecided) {
    Level19& g = play(true, GetParam());
    int served = 0;
    while (!g.isWinnerDecided && served < 60) {
        g.pickFood = [served](int) { return served % 4; };
        const float servedAt = untilServed();
        ASSERT_GT(servedAt, 0);
        ++served;
        until(servedAt + 1.0f - food::kReachSeconds);
        if (!hand(true).busy()) touch(true);
        waitFor([&] { return !g.randomSpriteSelected; }, 3);
    }
    ASSERT_TRUE(g.isWinnerDecided) << "no decision after " << served << " servings";
    ASSERT_TRUE(waitFor([&] { return shown(ui().RedWinScreen) || shown(ui().BlueWinScreen); }, 3));
    const bool redWon = shown(ui().RedWinScreen);
    if (GetParam() == Difficulty::Easy) {
        EXPECT_TRUE(redWon);
    }
    if (GetParam() == Difficulty::Hard) {
        EXPECT_FALSE(redWon);
        EXPECT_EQ(g.redPoint, 0) << "Hard's computer is always there first";
    }
    std::printf("%s: red %d, computer %d after %d servings\n", std::string(difficultyName(GetParam())).c_str(),
                g.redPoint, g.bluePoint, served);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerTest,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(difficultyName(info.param)); });

}  // namespace
}  // namespace fo::game::testing
