// Turning cards and settling pairs, both sides at once: the input gate over the countdown
// and the preview, each side's settle time and what it leaves, blue's pair first when both
// wait, a third card refused while a pair settles, the keys, and a restart on the same deal.
#include <ostream>

#include "game/levels/24_card_pairs/tests/card_pairs_fixture.hpp"

namespace fo::game::testing {
namespace {

// A tap must be refused in two different phases, so the same check is made once in the countdown
// and once in the preview. The later taps on card 1 of each side are the counterpart: they repeat
// the refused taps exactly, which shows that timing alone made the difference.
TEST_F(CardPairsTest, NoCardTurnsDuringTheCountdownOrThePreviewAndOneTurnsRightAfter) {
    open();
    chooseMode(false);
    wait(1.0f);
    tapCard(true, 0);
    EXPECT_FALSE(card(true, 0).isUp()) << "still counting down";
    // One second of the countdown has already been waited, so this stops about a second into the
    // preview, while the faces are showing.
    wait(kPastTheCountdown - 1.0f + 1.0f);
    tapCard(true, 1);
    tapCard(false, 1);
    // The turn counts are read here instead of isUp, because the preview itself has the cards face
    // up.
    EXPECT_EQ(game()->RedTurnCount, 0) << "the preview shows the faces, it takes no taps";
    EXPECT_EQ(game()->blueTurnCount, 0);
    ASSERT_TRUE(waitFor([&] { return game()->canFlipCard; }, kPreview));
    EXPECT_EQ(cardsUp(true), 0) << "the preview ends face down";
    tapCard(true, 1);
    tapCard(false, 1);
    EXPECT_TRUE(card(true, 1).isUp());
    EXPECT_TRUE(card(false, 1).isUp());
    EXPECT_EQ(game()->RedTurnCount, 1);
    EXPECT_EQ(game()->blueTurnCount, 1);
}

// The checks sit two frames either side of each limit. The first wait ends two frames after the
// faces should appear, the second two frames before they should go, and the last four frames end
// two frames past that, when taps must also be open.
TEST_F(CardPairsTest, ThePreviewShowsEveryFaceForTwoPointNineSeconds) {
    play(false);
    wait(Level24::kFacesUpAfter + 2 * kFrame);
    EXPECT_EQ(cardsUp(true) + cardsUp(false), 16);
    wait(Level24::kFacesUpFor - 4 * kFrame);
    EXPECT_EQ(cardsUp(true) + cardsUp(false), 16);
    wait(4 * kFrame);
    EXPECT_EQ(cardsUp(true) + cardsUp(false), 0);
    EXPECT_TRUE(game()->canFlipCard);
}

// One side with either a pair or a mismatch. The seconds depend on the side alone: a pair and a
// mismatch of the same side settle in the same time.
struct Settle {
    const char* name;
    bool red, match;
    float seconds;
};
// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const Settle& s, std::ostream* os) { *os << s.name; }

class SettleTest : public CardPairsTest, public ::testing::WithParamInterface<Settle> {};

// Checks one settle just before and just after its end. A tap takes two frames, press and release,
// so the second card's release and the whole third tap put three frames on the clock before the
// first wait.
TEST_P(SettleTest, ThePairStaysUpItsSettleTimeThenGoesOrTurnsBack) {
    const Settle& c = GetParam();
    Level24& g = race(false);
    auto [a, b] = c.match ? pair(c.red, 2) : mismatch(c.red);
    tapPair(c.red, {a, b});
    // Pair 3 is used by neither case: a match takes pair 2 and a mismatch takes the first cards of
    // pairs 0 and 1. The third card is therefore face down and in play when it is tapped.
    const int other = pair(c.red, 3).first;
    tapCard(c.red, other);  // a third card while the pair settles
    EXPECT_FALSE(card(c.red, other).isUp()) << "two cards at a time";
    // The refused card must leave no trace, neither in the list of turned cards nor in the turn
    // count, or the settle would work on the wrong pair.
    EXPECT_EQ((c.red ? g.redCards : g.blueCards).size(), 2u);
    EXPECT_EQ(c.red ? g.RedTurnCount : g.blueTurnCount, 2);

    // This lands one frame short of the settle. For red's half second, 30 frames, it waits 26 on
    // top of the 3 already passed, which makes 29.
    wait(c.seconds - 4 * kFrame);  // three frames have passed since the second card
    EXPECT_TRUE(card(c.red, a).isUp() && card(c.red, b).isUp());
    EXPECT_EQ(score(c.red), "0");
    EXPECT_EQ(c.red ? g.RedSetCount : g.blueSetCount, 4);
    const LineRenderer* line = (c.red ? g.redLine : g.blueLine).get();
    EXPECT_EQ(line->enabled(), c.match) << "a found pair's line shows while it settles";

    // Now two frames past the settle, 32 of 30 for red, which leaves room for rounding in the
    // frame times.
    wait(3 * kFrame);
    EXPECT_EQ(card(c.red, a).gameObject().activeSelf(), !c.match);
    // A removed card may keep its face-up flag, so being up counts only while the card is still
    // active.
    EXPECT_FALSE(card(c.red, a).isUp() && card(c.red, a).gameObject().activeSelf());
    EXPECT_EQ(score(c.red), c.match ? "1" : "0");
    EXPECT_EQ(c.red ? g.RedSetCount : g.blueSetCount, c.match ? 3 : 4);
    EXPECT_EQ(c.red ? g.RedTurnCount : g.blueTurnCount, 0);
    EXPECT_FALSE(line->enabled());
    // The other side was never held up.
    EXPECT_EQ(c.red ? g.blueSetCount : g.RedSetCount, 4);
    tapCard(c.red, other);
    EXPECT_TRUE(card(c.red, other).isUp()) << "free to turn again";
}

INSTANTIATE_TEST_SUITE_P(Sides, SettleTest,
                         ::testing::Values(Settle{"RedPair", true, true, Level24::kRedSettle},
                                           Settle{"RedMismatch", true, false, Level24::kRedSettle},
                                           Settle{"BluePair", false, true, Level24::kBlueSettle},
                                           Settle{"BlueMismatch", false, false, Level24::kBlueSettle}),
                         [](const auto& info) { return info.param.name; });

// Sounds are counted from a starting value, so coins played before the first pair do not matter.
// Blue's count is read straight after its second tap, before its settle can end, which ties the
// sound to the test of the pair and not to its removal.
TEST_F(CardPairsTest, RedPairsSoundWhenTheyGoOrTurnBackAndBluesWhenTested) {
    Level24& g = race(false);
    const int before = countOf("sound", "coin");
    tapPair(false, pair(false, 0));
    EXPECT_EQ(countOf("sound", "coin"), before + 1) << "blue's pair sounds as it is tested";
    tapPair(true, pair(true, 0));
    EXPECT_EQ(countOf("sound", "coin"), before + 1) << "red's waits for its cards to go";
    wait(Level24::kBlueSettle + Level24::kRedSettle);  // red's waits for blue's to settle
    EXPECT_EQ(countOf("sound", "coin"), before + 2);
    EXPECT_EQ(g.red, 1);
}

// Both last cards are pressed before a single step, so one frame sees two full pairs. Counted from
// that frame, blue settles at about frame 15 and red at about 45. Had red started at once, it
// would have scored at 30, before the check at about 43 that still expects 0.
TEST_F(CardPairsTest, BothPairsInOneFrameBlueSettlesFirstAndRedsHalfSecondStartsAfter) {
    Level24& g = race(false);
    auto red = pair(true, 1), blue = pair(false, 1);
    tapCard(true, red.first);
    tapCard(false, blue.first);
    fingerDown(kRedTouch, screenOf(true, red.second));
    fingerDown(kBlueTouch, screenOf(false, blue.second));
    step();
    fingerUp(kRedTouch);
    fingerUp(kBlueTouch);
    ASSERT_EQ(g.RedTurnCount, 2);
    ASSERT_EQ(g.blueTurnCount, 2);
    EXPECT_FALSE(g.canCheckRed) << "red waits for blue";
    wait(Level24::kBlueSettle + kFrame);
    EXPECT_EQ(g.blue, 1);
    EXPECT_EQ(g.red, 0);
    EXPECT_TRUE(g.canCheckRed) << "red's settle has begun";
    wait(Level24::kRedSettle - 3 * kFrame);
    EXPECT_EQ(g.red, 0) << "red's half second counts from blue's settle";
    wait(4 * kFrame);
    EXPECT_EQ(g.red, 1);
}

// The cards are identified by where they lie on the table, not by index, since the deal moves them
// between slots and blue's grid is turned round.
TEST_F(CardPairsTest, EachSideKeysMoveItsCursorAndTurnTheCardUnderIt) {
    Level24& g = race(false);
    // Press and release each get their own frame, so the game sees a separate key press every
    // time.
    auto keyTap = [&](const char* name) {
        key(name, true);
        step();
        key(name, false);
        step();
    };
    keyTap("d");  // red: one slot right of the bottom left
    keyTap("space");
    keyTap("up");  // blue: one slot up the screen from its bottom left
    keyTap("return");
    EXPECT_EQ(g.RedTurnCount, 1);
    EXPECT_EQ(g.blueTurnCount, 1);
    // One card a side is up, so nothing settles and both stay in their lists. An empty list makes
    // at() throw here instead of reading past its end.
    const Vec2 redAt = g.redCards.at(0).get()->transform().position2D();
    const Vec2 blueAt = g.blueCards.at(0).get()->transform().position2D();
    EXPECT_GT(redAt.x, -1.0f);
    EXPECT_LT(redAt.x, 0.0f);
    EXPECT_LT(redAt.y, -2.55f) << "red's bottom row";
    EXPECT_LT(blueAt.x, -1.0f) << "blue's leftmost column as the screen shows it";
    EXPECT_GT(blueAt.y, 2.55f) << "blue's upper row, up the screen";
    EXPECT_TRUE(shown("Levels/CardPairs/RedKeyCursor"));
}

// The return key is the one that turns blue's card in a two-player race. The few frames used here
// end well before the computer's own first card, 1.5 seconds after the preview at Easy, so a count
// above zero could only come from the tap or the key.
TEST_F(CardPairsTest, BlueTakesNeitherTouchNorKeysAgainstTheComputer) {
    Level24& g = race(true);
    tapCard(false, 0);
    key("return", true);
    step();
    key("return", false);
    step();
    EXPECT_EQ(g.blueTurnCount, 0);
    EXPECT_TRUE(g.blueCards.empty());
}

// The restart comes with one red pair removed and one blue card up, so it has to bring cards back
// and clear a half-finished turn as well as the score.
TEST_F(CardPairsTest, ARestartPlaysTheSameDealFromTheStartWithItsPreview) {
    Level24& g = race(false);
    // Recorded after the deal, so the comparison below would catch a second shuffle.
    std::vector<Vec2> where;
    for (int i = 0; i < 8; ++i) where.push_back(card(true, i).gameObject().transform().position2D());
    tapPair(true, pair(true, 0));
    tapCard(false, 0);
    wait(Level24::kRedSettle + 0.1f);
    ASSERT_EQ(g.red, 1);
    press("Canvas/inGamePanel/restartButton");
    EXPECT_FALSE(g.canFlipCard) << "the faces are shown again first";
    EXPECT_EQ(g.red, 0);
    EXPECT_EQ(score(true), "0");
    EXPECT_EQ(g.RedSetCount, 4);
    EXPECT_EQ(g.blueTurnCount, 0);
    EXPECT_EQ(cardsInPlay(true), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(card(true, i).gameObject().transform().position2D(), where[size_t(i)]);
    // The limit leaves room for the preview and little more, so a restart that ran the countdown
    // again before it would have to fit within 0.2 seconds.
    EXPECT_TRUE(waitFor([&] { return g.canFlipCard; }, kPreview + 0.2f));
}

}  // namespace
}  // namespace fo::game::testing
