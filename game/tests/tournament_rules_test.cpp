// The tournament's rules on a bare store and level lists: which games it draws from, the
// range of its start, which stored starts count as a running tournament, the games it
// plays from a start, when it is over and who leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.hpp"
#include "engine/store/memory_pref_store.hpp"
#include "game/base/level_list.hpp"
#include "game/base/pref_keys.hpp"
#include "game/tournament/tournament_rules.hpp"

namespace fo::game {
namespace {

// The product's 31 games with those of `built` built.
LevelList withBuilt(const std::vector<int>& built) {
    LevelList list = allLevels();
    for (int i : built) list.registerLevel(i, [](GameObject&) {});
    return list;
}

std::vector<int> allNumbers() {
    std::vector<int> v(31);
    for (int i = 0; i < 31; ++i) v[size_t(i)] = i;
    return v;
}

struct RangeCase {
    const char* name;
    std::vector<int> built;
    int maxStart;  // -1: not offered
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class StartRangeTest : public ::testing::TestWithParam<RangeCase> {};

// Every start in 0..max is drawn, and none outside it, over many draws.
TEST_P(StartRangeTest, DrawsEveryStartFromZeroToPlayableLessThreeAndNoOther) {
    const RangeCase& c = GetParam();
    LevelList list = withBuilt(c.built);
    EXPECT_EQ(tournament::maxStart(list), c.maxStart);
    EXPECT_EQ(tournament::offered(list), c.maxStart >= 0);
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) seen.insert(tournament::drawStart(list, random));
    if (c.maxStart < 0) {
        EXPECT_EQ(seen, std::set<int>{-1});
        return;
    }
    ASSERT_EQ(int(seen.size()), c.maxStart + 1);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), c.maxStart);
    // Whatever the draw makes, stored, is a running tournament by both running tests.
    MemoryPrefStore prefs;
    prefs.setInt(keys::kIsTornamentPvP, 1);
    for (int start : seen) {
        prefs.setInt(keys::kCurTorVal, start);
        EXPECT_TRUE(tournamentRunning(prefs)) << start;
        EXPECT_TRUE(tournament::running(prefs, list)) << start;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, StartRangeTest,
                         ::testing::Values(RangeCase{"AllThirtyOne", allNumbers(), 28},
                                           RangeCase{"TheThreeBuiltToday", {5, 8, 15}, 0},
                                           RangeCase{"SevenBuilt", {4, 5, 8, 9, 10, 15, 25}, 4},
                                           RangeCase{"TwoBuiltIsNotOffered", {5, 8}, -1},
                                           RangeCase{"NoneBuilt", {}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TournamentRules, NeighboursAreBuiltGamesInLevelOrderAndTheListItselfOnceAllAreBuilt) {
    LevelList some = withBuilt({25, 5, 15, 8, 10});
    EXPECT_EQ(tournament::playableLevels(some), (std::vector<int>{5, 8, 10, 15, 25}));
    EXPECT_EQ(tournament::levelOf(some, 2, 0), 10);
    EXPECT_EQ(tournament::levelOf(some, 2, 2), 25);
    LevelList all = withBuilt(allNumbers());
    for (int start = 0; start <= 28; ++start)
        for (int g = 0; g < 3; ++g) EXPECT_EQ(tournament::levelOf(all, start, g), start + g);
}

// Past the third game, or from a start that does not fit, there is no game to index.
TEST(TournamentRules, NoGameOutsideTheThreeOrFromAStartThatDoesNotFit) {
    LevelList all = withBuilt(allNumbers());
    struct Case {
        int start, game;
    };
    for (Case c : {Case{28, 3}, Case{27, 3}, Case{0, 4}, Case{5, -1}, Case{29, 0}, Case{-1, 0}, Case{100, 0}})
        EXPECT_EQ(tournament::levelOf(all, c.start, c.game), -1) << c.start << "+" << c.game;
    EXPECT_EQ(tournament::levelOf(withBuilt({5, 8, 15}), 1, 0), -1);
}

// A stored start is damaged when it could not have come from the draw: negative, or with
// fewer than three playable games after it. The store's own bound (28) is only right once
// all 31 games are built; with fewer, the list-aware test refuses the starts it lets by.
struct StoredStartCase {
    const char* list;
    std::vector<int> built;
    int start;
    bool fits;
};
void PrintTo(const StoredStartCase& c, std::ostream* os) { *os << c.list << " from " << c.start; }

class StoredStartTest : public ::testing::TestWithParam<StoredStartCase> {};

TEST_P(StoredStartTest, RunsExactlyWhenThreeGamesFollowTheStart) {
    const StoredStartCase& c = GetParam();
    LevelList list = withBuilt(c.built);
    MemoryPrefStore prefs;
    prefs.setInt(keys::kIsTornamentPvP, 0);  // against the computer: 0 is a mode, not "none"
    prefs.setInt(keys::kCurTorVal, c.start);
    EXPECT_EQ(tournament::startFits(list, c.start), c.fits);
    EXPECT_EQ(tournament::running(prefs, list), c.fits);
    EXPECT_EQ(tournament::levelOf(list, c.start, 2) >= 0, c.fits);
    if (c.fits) {
        EXPECT_TRUE(tournamentRunning(prefs)) << "the store's bound refuses a start the draw makes";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StoredStartTest,
    ::testing::Values(StoredStartCase{"AllBuilt", allNumbers(), 0, true},
                      StoredStartCase{"AllBuilt", allNumbers(), 28, true},
                      StoredStartCase{"AllBuilt", allNumbers(), 29, false},
                      StoredStartCase{"AllBuilt", allNumbers(), -1, false},
                      StoredStartCase{"AllBuilt", allNumbers(), 100, false},
                      StoredStartCase{"ThreeBuilt", {5, 8, 15}, 0, true},
                      StoredStartCase{"ThreeBuilt", {5, 8, 15}, 1, false},
                      StoredStartCase{"ThreeBuilt", {5, 8, 15}, 28, false},
                      StoredStartCase{"FiveBuilt", {2, 5, 8, 11, 20}, 2, true},
                      StoredStartCase{"FiveBuilt", {2, 5, 8, 11, 20}, 3, false},
                      StoredStartCase{"TwoBuilt", {5, 8}, 0, false}),
    [](const auto& info) {
        int s = info.param.start;
        return std::string(info.param.list) + (s < 0 ? "Minus" + std::to_string(-s) : std::to_string(s));
    });

TEST(TournamentRules, FinishedFromTheThirdGameOnAndStarsCountPerSide) {
    MemoryPrefStore prefs;
    for (int n : {0, 2}) {
        prefs.setInt(keys::kGameNum, n);
        EXPECT_FALSE(tournament::finished(prefs)) << n;
    }
    for (int n : {3, 4, 9}) {
        prefs.setInt(keys::kGameNum, n);
        EXPECT_TRUE(tournament::finished(prefs)) << n;
    }
    struct Case {
        int s0, s1, s2, red, blue;
        Player leader;
    };
    for (Case c : {Case{1, 1, 2, 2, 1, Player::Player1}, Case{2, 7, 1, 1, 2, Player::Player2},
                   Case{1, 0, 0, 1, 0, Player::Player1}, Case{1, 2, 0, 1, 1, Player::None},
                   Case{0, 0, 0, 0, 0, Player::None}}) {
        prefs.setInt("star_0", c.s0);
        prefs.setInt("star_1", c.s1);
        prefs.setInt("star_2", c.s2);
        tournament::Standing s = tournament::standing(prefs);
        EXPECT_EQ(s.red, c.red);
        EXPECT_EQ(s.blue, c.blue);
        EXPECT_EQ(s.leader(), c.leader) << c.s0 << c.s1 << c.s2;
    }
}

}  // namespace
}  // namespace fo::game
