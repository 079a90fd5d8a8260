// Whole races against the computer, from the home screen back to it: at every difficulty
// a red player who remembers nothing plays to a decision, and the computer alone clears its
// grid sooner at Hard than at Easy.
#include <cstdio>
#include <random>

#include "game/levels/24_card_pairs/tests/card_pairs_fixture.hpp"

namespace fo::game::testing {
namespace {

class WholeMatchTest : public CardPairsTest, public ::testing::WithParamInterface<Difficulty> {
protected:
    // Red turns two of its face-down cards at random whenever it may, until the decision.
    void playForgetfulRed(Level24& g, unsigned seed, float limit) {
        std::mt19937 pick(seed);
        const float until = now() + limit;
        while (!g.isWinnerDecided && now() < until) {
            std::vector<int> down;
            for (int i = 0; i < 8; ++i)
                if (card(true, i).gameObject().activeSelf() && !card(true, i).isUp()) down.push_back(i);
            if (g.RedTurnCount < 2 && !down.empty()) tapCard(true, down[pick() % down.size()]);
            else step();
        }
    }
};

TEST_P(WholeMatchTest, ARaceReachesItsDecisionAndTheHomeScreenCountsIt) {
    Level24& g = race(true, GetParam());
    const uint64_t loads = rt().sceneLoadCount();
    playForgetfulRed(g, 7, 120.0f);
    ASSERT_TRUE(g.isWinnerDecided) << "no decision in two minutes";
    const bool redWon = g.RedSetCount == 0;
    EXPECT_NE(redWon, g.blueSetCount == 0) << "exactly one side cleared its grid";
    ASSERT_TRUE(waitFor([&] { return rt().sceneLoadCount() > loads && shown(ui().HomeSCreen); }, 10.0f));
    EXPECT_EQ(prefs().getInt(redWon ? "CardPairs_Red" : "CardPairs_Blue"), 1);
    EXPECT_EQ(prefs().getInt(redWon ? "CardPairs_Blue" : "CardPairs_Red"), 0);
    EXPECT_EQ(countOf("event", "CardPairs_" + std::string(difficultyName(GetParam()))), 1);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WholeMatchTest,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(difficultyName(info.param)); });

TEST_F(CardPairsTest, HardClearsItsGridSoonerThanEasy) {
    auto alone = [&](Difficulty d, uint64_t seed) {
        boot(seed);
        Level24& g = race(true, d);
        const float start = now();
        EXPECT_TRUE(waitFor([&] { return g.isWinnerDecided; }, 120.0f));
        return now() - start;
    };
    float easy = 0, hard = 0;
    for (uint64_t seed : {1, 2, 3, 4}) {
        easy += alone(Difficulty::Easy, seed);
        hard += alone(Difficulty::Hard, seed);
    }
    RecordProperty("easy_mean_seconds", std::to_string(easy / 4));
    RecordProperty("hard_mean_seconds", std::to_string(hard / 4));
    std::printf("computer alone, mean of 4: Easy %.1f s, Hard %.1f s\n", easy / 4, hard / 4);
    EXPECT_LT(hard * 1.5f, easy);
}

}  // namespace
}  // namespace fo::game::testing
