// The board's geometry and the choices that need no scene: which tokens a roll offers,
// and which offered token the computer moves at each difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>

#include "game/levels/26_ludo/ludo_board.hpp"
#include "game/levels/26_ludo/ludo_rules.hpp"

namespace fo::game::ludo {
namespace {

// Side by side, or corner to corner where the track turns round the inside of the cross.
bool neighbours(Cell a, Cell b) { return std::max(std::abs(a.column - b.column), std::abs(a.row - b.row)) == 1; }

// --- The board --------------------------------------------------------------------------

TEST(LudoBoardTest, TheRingIsOneClosedWalkOfDistinctCrossCells) {
    const auto& loop = LoopCells();
    ASSERT_EQ(loop.size(), size_t(kLoopLength));
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < loop.size(); ++i) {
        EXPECT_TRUE(OnCross(loop[i])) << i;
        EXPECT_TRUE(neighbours(loop[i], loop[(i + 1) % loop.size()])) << "gap after square " << i;
        seen.insert({loop[i].column, loop[i].row});
    }
    EXPECT_EQ(seen.size(), loop.size());
}

TEST(LudoBoardTest, BothPathsStepSquareBySquareAndShareTheRingHalfARoundApart) {
    for (bool red : {true, false}) {
        const auto& path = PathCells(red);
        ASSERT_EQ(path.size(), size_t(kPathLength));
        for (size_t i = 0; i + 1 < path.size(); ++i) EXPECT_TRUE(neighbours(path[i], path[i + 1])) << red << " " << i;
        // Red's starts at the bottom, blue's at the top; each goal sits beside the centre.
        EXPECT_EQ(path.front().row < 0, red);
        EXPECT_EQ(path.back(), (Cell{0, red ? -1 : 1}));
    }
    const auto& loop = LoopCells();
    for (int i = 0; i < kLoopSquaresWalked; ++i) {
        EXPECT_EQ(PathCells(true)[size_t(i)], loop[size_t(i)]);
        EXPECT_EQ(PathCells(false)[size_t(i)], loop[size_t((i + kBlueEntryOnLoop) % kLoopLength)]);
    }
    // The home columns and goals are each side's own.
    for (int i = kLoopSquaresWalked; i < kPathLength; ++i)
        for (Cell c : PathCells(false)) EXPECT_FALSE(PathCells(true)[size_t(i)] == c) << i;
}

TEST(LudoBoardTest, SafeSquaresAreBothEntriesAndTheSquaresEightAhead) {
    int safe = 0;
    for (Cell c : LoopCells()) safe += IsSafeCell(c);
    EXPECT_EQ(safe, 4);
    EXPECT_EQ(kLoopLength, 44);
    for (bool red : {true, false}) {
        EXPECT_TRUE(IsSafeCell(PathCells(red)[0]));
        EXPECT_TRUE(IsSafeCell(PathCells(red)[8]));
        EXPECT_FALSE(IsSafeCell(PathCells(red)[1]));
    }
}

// --- The offer rule ---------------------------------------------------------------------

constexpr TokenSpot H{true, -1};  // at home
constexpr TokenSpot out(int step) { return {false, step}; }
constexpr int G = kPathLength - 1;  // the goal's index

struct OfferCase {
    const char* name;
    std::vector<TokenSpot> tokens;
    int roll;
    std::vector<int> offered;
};

// Cases print by name in test listings, not as bytes.
inline void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class OfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferTest, OffersWhatTheRollCanMove) {
    const OfferCase& c = GetParam();
    EXPECT_EQ(OfferedTokens(c.tokens, c.roll, kPathLength), c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, OfferTest,
    ::testing::Values(
        OfferCase{"SixAllHomeOffersAll", {H, H, H, H}, 6, {0, 1, 2, 3}},
        OfferCase{"FiveAllHomeOffersNone", {H, H, H, H}, 5, {}},
        OfferCase{"OneOnlyTokensOut", {H, out(0), H, out(20)}, 1, {1, 3}},
        OfferCase{"SixHomeAndOut", {H, out(3), H, H}, 6, {0, 1, 2, 3}},
        // A token sent home enters again on a six, whatever square it was taken on.
        OfferCase{"SixOffersAHomeTokenWhateverItsOldSquare", {TokenSpot{true, G - 2}, out(G - 1), H, H}, 6, {0, 2, 3}},
        // A roll may land on the goal but never pass it.
        OfferCase{"ExactlyOntoTheGoal", {out(G - 3), out(G - 6), H, H}, 3, {0, 1}},
        OfferCase{"PastTheGoalIsNotOffered", {out(G - 2), out(G - 6), H, H}, 3, {1}},
        OfferCase{"SixNearTheEnd", {out(G - 5), out(G - 6), out(10), out(G - 1)}, 6, {1, 2}},
        OfferCase{"SixWithNothingThatFits", {out(G - 5), out(G - 4), out(G - 3), out(G - 1)}, 6, {}},
        OfferCase{"NotARoll", {out(1), H, H, H}, 7, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The computer's choice --------------------------------------------------------------

struct ChoiceCase {
    const char* name;
    Difficulty difficulty;
    std::vector<AiCandidate> offered;
    int roll;
    std::set<int> allowed;  // more than one: chosen at random among them
};

// Cases print by name in test listings, not as bytes.
inline void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTest, PicksByTheDifficultysRule) {
    const ChoiceCase& c = GetParam();
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Random random(seed);
        int pick = ChooseAiToken(c.difficulty, c.offered, c.roll, random);
        EXPECT_TRUE(c.allowed.count(pick)) << "picked " << pick << " with seed " << seed;
        seen.insert(pick);
    }
    // A random rule reaches every token it may pick; a fixed one always the same.
    EXPECT_EQ(seen, c.allowed);
}

const AiCandidate plain10{10, false, false}, plain30{30, false, false}, plain30b{30, false, false};
const AiCandidate home{-1, false, false}, goal{50, true, false}, onRed{12, false, true}, onRed2{40, false, true};

INSTANTIATE_TEST_SUITE_P(
    Situations, ChoiceTest,
    ::testing::Values(
        ChoiceCase{"EasyIgnoresTheGoal", Difficulty::Easy, {plain10, goal, onRed}, 3, {0, 1, 2}},
        ChoiceCase{"MediumTakesTheGoalFirst", Difficulty::Medium, {onRed, plain10, goal}, 3, {2}},
        ChoiceCase{"MediumTakesTheFirstCapture", Difficulty::Medium, {plain10, onRed2, onRed}, 3, {1}},
        ChoiceCase{"MediumElseRandom", Difficulty::Medium, {plain10, plain30, home}, 6, {0, 1, 2}},
        ChoiceCase{"HardTakesTheGoalFirst", Difficulty::Hard, {onRed, goal}, 4, {1}},
        ChoiceCase{"HardTakesACapture", Difficulty::Hard, {plain30, onRed}, 4, {1}},
        ChoiceCase{"HardMovesTheFurthestOnAnotherRoll", Difficulty::Hard, {plain10, plain30, plain30b}, 4, {1}},
        ChoiceCase{"HardPicksAtRandomOnASix", Difficulty::Hard, {plain10, plain30, home}, 6, {0, 1, 2}},
        ChoiceCase{"NothingOffered", Difficulty::Hard, {}, 4, {-1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::ludo
