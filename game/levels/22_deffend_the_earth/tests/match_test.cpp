// The requirement in both modes, what a decided match still does (nothing), the draw and
// its restart, and whole matches against the computer to their decision.
#include "game/levels/22_deffend_the_earth/planet_rules.hpp"
#include "game/levels/22_deffend_the_earth/tests/planet_fixture.hpp"

namespace fo::game::testing {
namespace {

struct NeedCase {
    const char* name;
    bool vsComputer;
    Difficulty difficulty;
    int need;
};

class Requirement : public PlanetTest, public ::testing::WithParamInterface<NeedCase> {};

TEST_P(Requirement, OneShortDecidesNothingAndTheLastBlockWins) {
    const NeedCase c = GetParam();
    open();
    // The two-player match follows the dropdown as well.
    ui().aiDifficultyDropdown.get()->setValue(static_cast<int>(c.difficulty));
    chooseMode(c.vsComputer, c.difficulty);
    wait(kPastTheCountdown);
    earth().StopLaunching();
    earth().ClearMissiles();
    EXPECT_EQ(game().winRequirement, c.need);
    if (c.vsComputer) ai().Halt();
    aim(false, 90);
    blocks(true) = c.need - 2;
    fireAndLand(180);
    EXPECT_EQ(blocks(true), c.need - 1);
    EXPECT_FALSE(decided());
    fireAndLand(180);
    EXPECT_TRUE(decided());
    EXPECT_EQ(winScreens(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, Requirement,
    ::testing::Values(NeedCase{"EasyComputer", true, Difficulty::Easy, 30},
                      NeedCase{"MediumComputer", true, Difficulty::Medium, 40},
                      NeedCase{"HardComputer", true, Difficulty::Hard, 60},
                      NeedCase{"EasyTwoPlayers", false, Difficulty::Easy, 30},
                      NeedCase{"HardTwoPlayers", false, Difficulty::Hard, 60}),
    [](const ::testing::TestParamInfo<NeedCase>& i) { return std::string(i.param.name); });

TEST_F(PlanetTest, AfterTheDecisionNothingScoresTurnsLaunchesOrDecidesAgain) {
    play(true, Difficulty::Easy);
    blocks(false) = 29;
    aim(false, 0);
    earth().StopLaunching();
    earth().ClearMissiles();
    step();
    // One in the air toward red's arm when blue's last block lands.
    ASSERT_TRUE(earth().launchAt(190, 4.5f));
    fireAndLand(0, 2.9f, 0.5f);
    ASSERT_TRUE(decided());
    const int launched = earth().launched;
    EXPECT_FALSE(hand(true).canMove);
    EXPECT_FALSE(ai().canMakeMove);
    // Later blocks, planet hits and the timed check change nothing and show no second winner.
    ASSERT_TRUE(earth().launchAt(270, 3));
    wait(1.2f);  // the win screen stays three seconds
    EXPECT_EQ(missilesInTheAir(), 2);
    EXPECT_EQ(blocks(true), 0);
    EXPECT_EQ(blocks(false), 30);
    EXPECT_FALSE(earth().isInvoking("InitiateRocket"));
    EXPECT_FALSE(game().isInvoking("CheckWinCondition"));
    EXPECT_EQ(earth().launched, launched + 1);  // only the one sent by hand
    key("a", true);
    step(2);
    EXPECT_FLOAT_EQ(hand(true).rotationChange, 0);
    key("a", false);
    game().CheckWinCondition();
    game().RestartGame();
    EXPECT_TRUE(decided());
    EXPECT_EQ(winScreens(), 1);
}

TEST_F(PlanetTest, ALevelFinishIsADrawAndPlayGoesOnUnlessTheMatchIsDecidedMeanwhile) {
    quietPlay(false);
    const int n = game().winRequirement;
    blocks(true) = blocks(false) = n;
    game().CheckWinCondition();
    EXPECT_FALSE(decided());
    EXPECT_EQ(ui().resultText.get()->text, "Draw!");
    wait(1.2f);
    EXPECT_EQ(blocks(true) + blocks(false), 0);
    wait(kPastTheCountdown);
    EXPECT_TRUE(hand(true).canMove);

    // A draw whose restart comes after a win leaves the win screen alone.
    blocks(true) = blocks(false) = n;
    game().CheckWinCondition();
    blocks(true) = n + 1;
    game().CheckWinCondition();
    ASSERT_TRUE(decided());
    wait(1.5f);
    EXPECT_TRUE(decided());
    EXPECT_EQ(blocks(true), n + 1);
    EXPECT_EQ(winScreens(), 1);
}

// The 45 s check decides nothing below the requirement: play goes on.
TEST_F(PlanetTest, TheTimedCheckDecidesNothingBelowTheRequirement) {
    quietPlay(false);
    blocks(true) = 5;
    wait(46);
    EXPECT_FALSE(decided());
    EXPECT_TRUE(hand(true).canMove);
}

// Red leaves its arm where it is; the computer plays to its requirement at every
// difficulty, and blocks a larger share of the missiles at Hard than at Easy.
TEST_F(PlanetTest, MatchesAgainstTheComputerReachTheirDecisionAndHardBlocksMore) {
    double share[3] = {0, 0, 0};
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        boot(7);
        play(true, d);
        ASSERT_TRUE(waitFor([&] { return decided(); }, 400)) << "undecided at difficulty " << int(d);
        EXPECT_EQ(blocks(false), defence::requirementFor(d));
        EXPECT_EQ(winScreens(), 1);
        share[int(d)] = double(blocks(false)) / double(earth().launched);
        RecordProperty(std::string("blueShare") + std::to_string(int(d)), std::to_string(share[int(d)]));
        RecordProperty(std::string("matchSeconds") + std::to_string(int(d)), std::to_string(now()));
    }
    EXPECT_GT(share[2], share[0]);
}

}  // namespace
}  // namespace fo::game::testing
