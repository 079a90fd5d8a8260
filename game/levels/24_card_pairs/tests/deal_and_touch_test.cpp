// The deal and the fingers: the pairs to find come from the grids as dealt, never from
// values left in the scene, and a finger the system takes away leaves its card free.
#include <algorithm>
#include <vector>

#include "engine/input/input_system.hpp"
#include "game/levels/24_card_pairs/card_deck.hpp"
#include "game/levels/24_card_pairs/tests/card_pairs_fixture.hpp"

namespace fo::game::testing {
namespace {

TEST(CardDeckTest, AGridIsWholeWhenEveryIdOccursTwice) {
    struct Case {
        std::vector<int> ids;
        bool whole;
    };
    const Case cases[] = {{{0, 1, 2, 3, 0, 1, 2, 3}, true},
                          {{3, 3, 7, 7}, true},
                          {{0, 0, 1, 1, 2, 2, 3}, false},
                          {{0, 0, 0, 1, 1, 1}, false},
                          {{0, 0, 0, 0}, false}};
    for (const Case& c : cases) EXPECT_EQ(everyIdTwice(c.ids), c.whole) << ::testing::PrintToString(c.ids);
    EXPECT_TRUE(everyIdTwice(kCardDeck));
}

TEST_F(CardPairsTest, TheCountsAndTheComputersCardsComeFromTheDeal) {
    open();
    Level24& g = *game();
    // Values a scene could have left wrong.
    g.RedSetCount = 9;
    g.blueSetCount = 1;
    ai().cards.clear();
    chooseMode(true, Difficulty::Easy);
    EXPECT_EQ(g.RedSetCount, 4);
    EXPECT_EQ(g.blueSetCount, 4);
    EXPECT_EQ(ai().cards, grid(false).cards);
}

TEST_F(CardPairsTest, TheDealMovesCardsAndKeepsEverySlotFilled) {
    open();
    std::vector<Vec2> before;
    for (int i = 0; i < 8; ++i) before.push_back(card(true, i).gameObject().transform().localPosition.xy());
    chooseMode(false);
    int moved = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec2 now = card(true, i).gameObject().transform().localPosition.xy();
        moved += !(now == before[size_t(i)]);
        EXPECT_NE(std::find(before.begin(), before.end(), now), before.end()) << "card " << i << " off its slots";
    }
    EXPECT_GT(moved, 0);
    grid(true).SwapCards(0, 8);
    EXPECT_TRUE(logged("error", "Invalid indices for swapping cards."));
}

TEST_F(CardPairsTest, ACancelledTouchFreesItsCard) {
    Level24& g = race(false);
    const auto m = mismatch(true);
    fingerDown(kRedTouch, screenOf(true, m.first));
    step();
    ASSERT_TRUE(card(true, m.first).fingerHeld());
    engine->input().cancelAllPointers();
    step();
    EXPECT_FALSE(card(true, m.first).fingerHeld());
    EXPECT_EQ(card(true, m.first).touchId, -1);
    // The pair turns back and the card takes a new finger.
    tapCard(true, m.second);
    wait(Level24::kRedSettle + 0.05f);
    ASSERT_FALSE(card(true, m.first).isUp());
    tapCard(true, m.first);
    EXPECT_TRUE(card(true, m.first).isUp());
    EXPECT_EQ(g.RedTurnCount, 1);
}

TEST_F(CardPairsTest, AFlagWhoseFingerIsGoneIsCleared) {
    race(false);
    Level24_Player& c = card(false, 0);
    c.canTapBlue = true;
    c.touchId = 42;  // no such finger on the glass
    step();
    EXPECT_FALSE(c.fingerHeld());
    tapCard(false, 0);
    EXPECT_TRUE(c.isUp());
}

}  // namespace
}  // namespace fo::game::testing
