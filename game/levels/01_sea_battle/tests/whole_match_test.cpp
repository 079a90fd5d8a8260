// Whole matches against the computer, from the home screen back to it: red lays out at
// random, saves, and fires at the blue grid in a seeded order each time its cannon may;
// every difficulty plays to one decision without stalling. And the difficulties measured
// against each other: the shots the computer needs to sink a fleet that never hits back.
#include <numeric>

#include "engine/core/random.hpp"
#include "game/levels/01_sea_battle/tests/sea_fixture.hpp"

namespace fo::game::testing {
namespace {

class WholeMatchTest : public SeaBattleTest, public ::testing::WithParamInterface<Difficulty> {
protected:
    // Red's shots until the match is decided or `seconds` of play have passed; red fires at
    // a ship cell only when `hits`, else only at empty cells.
    bool playOut(Level_01& g, float seconds, bool hits, uint64_t seed = 3) {
        Random order(seed);
        const float end = now() + seconds;
        while (now() < end && g.currentState != GameState::GameOver) {
            if (!g.firing(true) || cannon(true).isHit) {
                step();
                continue;
            }
            std::vector<Level_01_Cell*> open = hits ? unfired(false, true) : unfired(false, false);
            if (hits)
                for (Level_01_Cell* c : unfired(false, false)) open.push_back(c);
            if (open.empty()) return false;
            tapCell(**order.pick(open));
        }
        return g.currentState == GameState::GameOver;
    }
};

TEST_P(WholeMatchTest, AgainstTheComputerTheMatchEndsInOneDecisionAndGoesHome) {
    prefs().setInt("RateUs", 1);  // the ad's way home rather than the prompt's
    opensByItsButton = true;
    Level_01& g = play(true, GetParam());
    layOut(true);
    ASSERT_TRUE(waitFor([&] { return g.fightStarted; }, 3.0f)) << "the computer never laid out its fleet";
    const uint64_t loads = rt().sceneLoadCount();
    ASSERT_TRUE(playOut(g, 900, true)) << "no decision in a quarter of an hour of play";
    EXPECT_TRUE(g.redWins == 18 || g.blueWins == 18);
    const bool blue = g.blueWins == 18;
    ASSERT_TRUE(waitFor([&] { return shown(blue ? ui().BlueWinScreen : ui().RedWinScreen); }, 1.0f));
    ASSERT_TRUE(waitFor([&] { return rt().sceneLoadCount() > loads && shown(ui().HomeSCreen); }, 10.0f));
    EXPECT_EQ(countOf("event", "lvl_SeaBattle_comp"), 1);
    EXPECT_EQ(prefs().getInt(blue ? "SeaBattle_Blue" : "SeaBattle_Red"), 1);
    EXPECT_EQ(prefs().getInt(blue ? "SeaBattle_Red" : "SeaBattle_Blue"), 0);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WholeMatchTest,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(difficultyName(info.param)); });

class DifficultyTest : public WholeMatchTest {};

TEST_F(DifficultyTest, HardSinksAFleetInFarFewerShotsThanEasyAndMediumLiesBetween) {
    std::map<Difficulty, double> shots;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        std::vector<int> needed;
        for (uint64_t seed : {1u, 2u, 3u}) {
            boot(seed);
            Level_01& g = toTheFight(true, d);
            ASSERT_TRUE(playOut(g, 900, false, seed));
            ASSERT_EQ(g.blueWins, 18);
            needed.push_back(ai().shotsFired);
        }
        shots[d] = std::accumulate(needed.begin(), needed.end(), 0.0) / double(needed.size());
        RecordProperty(std::string(difficultyName(d)) + "Shots", int(shots[d]));
    }
    EXPECT_LT(shots[Difficulty::Hard], 0.7 * shots[Difficulty::Easy]);
    EXPECT_LT(shots[Difficulty::Medium], shots[Difficulty::Easy]);
    EXPECT_LT(shots[Difficulty::Hard], shots[Difficulty::Medium]);
}

}  // namespace
}  // namespace fo::game::testing
