// One decision per race: whichever side clears its grid first wins at once, and nothing
// the other side or the computer still had pending (a settle, an attempt) counts after it.
#include <ostream>

#include "game/levels/24_card_pairs/tests/card_pairs_fixture.hpp"

namespace fo::game::testing {
namespace {

class DecisionTest : public CardPairsTest {
protected:
    // Pairs 0 to 2 of a side found, one after the other.
    void clearAllButOne(bool red) {
        for (int nth = 0; nth < 3; ++nth) {
            tapPair(red, pair(red, nth));
            wait((red ? Level24::kRedSettle : Level24::kBlueSettle) + 0.05f);
        }
    }
    int wins(const char* side) { return prefs().getInt(std::string("CardPairs_") + side); }
};

struct LastPairs {
    const char* name;
    float redLead;  // red's last card this long before blue's
    bool redWins;
};
void PrintTo(const LastPairs& c, std::ostream* os) { *os << c.name; }

class LastPairsTest : public DecisionTest, public ::testing::WithParamInterface<LastPairs> {};

TEST_P(LastPairsTest, TheFirstGridClearedWinsAndTheOthersPendingPairCountsForNothing) {
    const LastPairs& c = GetParam();
    Level24& g = race(false);
    clearAllButOne(true);
    clearAllButOne(false);
    const auto red = pair(true, 3), blue = pair(false, 3);
    tapCard(true, red.first);
    tapCard(false, blue.first);
    tapCard(true, red.second);
    wait(c.redLead);
    tapCard(false, blue.second);
    wait(Level24::kRedSettle + 0.5f);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_TRUE(g.isWinnerDecided);
    EXPECT_TRUE(shown(c.redWins ? ui().RedWinScreen : ui().BlueWinScreen));
    EXPECT_FALSE(shown(c.redWins ? ui().BlueWinScreen : ui().RedWinScreen));
    EXPECT_EQ(wins("Red"), c.redWins ? 1 : 0);
    EXPECT_EQ(wins("Blue"), c.redWins ? 0 : 1);
    EXPECT_FALSE(logged("debug", "ShowWinner ignored")) << "the loser's pair never reached the win test";
    EXPECT_EQ(c.redWins ? g.blueSetCount : g.RedSetCount, 1) << "the loser's last pair was not removed";
}

INSTANTIATE_TEST_SUITE_P(Close, LastPairsTest,
                         ::testing::Values(
                             // Blue's quarter second beats red's half second from two frames behind.
                             LastPairs{"BlueTwoFramesBehindWins", 2 * kFrame, false},
                             LastPairs{"BlueAFifthOfASecondBehindWins", 0.2f, false},
                             LastPairs{"RedWellAheadWins", 0.35f, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DecisionTest, RedClearingDuringAHardRecallStopsTheComputerBehindTheWinScreen) {
    Level24& g = race(true, Difficulty::Hard);
    Level24_AI& computer = ai();
    clearAllButOne(true);
    // A recall attempt (the first, third, ...) with its first card up.
    ASSERT_TRUE(waitFor([&] { return computer.count % 2 == 1 && computer.cardsInHand.size() == 1; }, 10.0f));
    const int foundBefore = computer.blue;
    tapPair(true, pair(true, 3));
    wait(Level24::kRedSettle + 0.05f);
    ASSERT_TRUE(g.isWinnerDecided);
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_FALSE(computer.busy()) << "the decision stops the computer";
    const int up = cardsUp(false), setCount = g.blueSetCount;
    wait(2.5f);  // the win screen stays three seconds
    EXPECT_EQ(cardsUp(false), up) << "no card turned behind the win screen";
    EXPECT_EQ(computer.blue, foundBefore);
    EXPECT_EQ(g.blueSetCount, setCount);
    EXPECT_EQ(wins("Red"), 1);
    EXPECT_EQ(wins("Blue"), 0);
    EXPECT_FALSE(logged("debug", "ShowWinner ignored"));
}

TEST_F(DecisionTest, TheComputersLastPairWinsForBlueAsPlayerTwo) {
    Level24& g = race(true, Difficulty::Hard);
    ASSERT_TRUE(waitFor([&] { return g.isWinnerDecided; }, 40.0f));
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    EXPECT_EQ(ai().blue, 4);
    EXPECT_EQ(score(false), "4");
    EXPECT_EQ(wins("Blue"), 1);
    EXPECT_EQ(cardsInPlay(false), 0);
}

}  // namespace
}  // namespace fo::game::testing
