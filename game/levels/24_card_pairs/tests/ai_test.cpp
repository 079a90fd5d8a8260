// The computer on blue's grid: when its cards turn at each difficulty, Hard's recall on
// every other attempt, one computer and one preview per match, and the attempts that
// cannot be played as drawn (too few cards, nothing to recall), which end or fall back
// instead of hanging or stopping the computer.
#include <ostream>

#include "engine/tween/tweens.hpp"
#include "game/levels/24_card_pairs/tests/card_pairs_fixture.hpp"

namespace fo::game::testing {
namespace {

struct Pace {
    Difficulty difficulty;
    float firstCard;  // from the end of the preview
};
void PrintTo(const Pace& p, std::ostream* os) { *os << difficultyName(p.difficulty); }

class PaceTest : public CardPairsTest, public ::testing::WithParamInterface<Pace> {};

TEST_P(PaceTest, TheComputersCardsTurnAtItsDifficultysPace) {
    const Pace& c = GetParam();
    race(true, c.difficulty);
    const float start = now();
    ASSERT_TRUE(waitFor([&] { return cardsUp(false) == 1; }, 3.0f));
    EXPECT_NEAR(now() - start, c.firstCard, 2 * kFrame);
    ASSERT_TRUE(waitFor([&] { return cardsUp(false) == 2; }, 1.0f));
    EXPECT_NEAR(now() - start, c.firstCard + Level24_AI::kFlipPause, 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, PaceTest,
                         ::testing::Values(Pace{Difficulty::Easy, 1.5f}, Pace{Difficulty::Medium, 1.5f},
                                           Pace{Difficulty::Hard, 1.0f}),
                         [](const auto& info) { return std::string(difficultyName(info.param.difficulty)); });

TEST_F(CardPairsTest, HardRecallsAPairOnEveryOtherAttemptStartingWithTheFirst) {
    Level24& g = race(true, Difficulty::Hard);
    Level24_AI& computer = ai();
    int attempts = 0, recalls = 0, foundAtStart = 0;
    // Each attempt counts as it begins: the one that just ended was a recall when it was
    // the first, third, ... and then it found a pair.
    while (!g.isWinnerDecided && now() < 60) {
        const int seen = computer.count;
        step();
        if (computer.count == seen) continue;
        if (attempts > 0 && attempts % 2 == 1) {
            EXPECT_EQ(computer.blue, foundAtStart + 1) << "recall attempt " << attempts;
            ++recalls;
        }
        attempts = computer.count;
        foundAtStart = computer.blue;
    }
    EXPECT_TRUE(g.isWinnerDecided);
    EXPECT_GE(recalls, 2);
}

TEST_F(CardPairsTest, OnePreviewBarAndOneComputerPerMatch) {
    Level24& g = play(true, Difficulty::Easy);
    wait(1.0f);
    EXPECT_EQ(tween::liveCountOf(*g.fillImage.get()), 1u);
    ASSERT_TRUE(waitFor([&] { return g.canFlipCard; }, kPreview));
    EXPECT_TRUE(g.computerStarted());
    int most = 0;
    for (int i = 0; i < 6 * 60 && !g.isWinnerDecided; ++i) {
        step();
        most = std::max(most, cardsUp(false));
        ASSERT_LE(ai().cardsInHand.size(), 2u);
    }
    EXPECT_EQ(most, 2) << "one computer, two cards at a time";
}

TEST_F(CardPairsTest, WithFewerThanTwoCardsTheAttemptEndsAndSaysSo) {
    race(true, Difficulty::Easy);
    ai().cards.resize(1);
    wait(Level24_AI::kStartDelay + Level24_AI::kThinkSeconds + 0.1f);
    EXPECT_TRUE(logged("debug", "Level24_AI: fewer than two cards in play; the attempt ends"));
    EXPECT_FALSE(ai().busy());
    EXPECT_EQ(cardsUp(false), 0);
    EXPECT_EQ(ai().DrawTwo(), std::nullopt);
}

TEST_F(CardPairsTest, AHardRecallWithNoPairPlaysARandomAttemptInstead) {
    race(true, Difficulty::Hard);
    const auto m = mismatch(false);
    ai().cards = {card(false, m.first).gameObject().handle(), card(false, m.second).gameObject().handle()};
    ASSERT_EQ(ai().FirstPair(), std::nullopt);
    wait(Level24_AI::kStartDelay + Level24_AI::kHardLead + 2 * kFrame);
    EXPECT_TRUE(logged("debug", "Level24_AI: no pair to recall; a random attempt instead"));
    EXPECT_EQ(cardsUp(false), 1);
    wait(Level24_AI::kFlipPause * 2);
    EXPECT_EQ(cardsUp(false), 0) << "the two turned back";
    wait(Level24_AI::kHardLead + 2 * kFrame);
    EXPECT_EQ(cardsUp(false), 1) << "and the computer plays on";
}

}  // namespace
}  // namespace fo::game::testing
