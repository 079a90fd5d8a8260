// The computer's blue runner: which hurdles it answers exactly at each difficulty, its jump
// through middle coins, and whole matches against it to their decision.
#include "game/levels/25_runner/tests/runner_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace runner;

class Exactness : public RunnerTest, public ::testing::WithParamInterface<Difficulty> {};

// With the toss always "no", the computer flips only on its exact moves: Easy on every second
// hurdle, Medium on two in three, Hard on all.
TEST_P(Exactness, WithTheTossRefusedItFlipsOnItsExactMovesOnly) {
    play(true, GetParam());
    emptyLanes();
    spawner().cancelInvoke("SpawnHurdle");
    ai().toss = [] { return false; };
    std::vector<int> flippedAt;
    for (int i = 1; i <= 6; ++i) {
        const int before = runner(false).flips;
        // An obstacle in the row the runner runs by: a flip is wanted.
        Level_25_Hurdle& h = place(false, 2, runner(false).isOnTop ? kCeilingRow : kFloorRow, 30);
        ai().MakeMove(h);
        if (runner(false).flips > before) flippedAt.push_back(ai().a);
        land(false);
        rt().scene().destroy(h.gameObject());
    }
    const std::vector<int> expected = GetParam() == Difficulty::Easy     ? std::vector<int>{2, 4, 6}
                                      : GetParam() == Difficulty::Medium ? std::vector<int>{1, 2, 4, 5}
                                                                         : std::vector<int>{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(flippedAt, expected);
    for (int a = 1; a <= 6; ++a)
        EXPECT_EQ(Level_25_AI::exactFor(GetParam(), a),
                  std::find(expected.begin(), expected.end(), a) != expected.end());
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Exactness,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard));

// A wanted flip only: a coin on its own surface or an obstacle on the other keeps it where it
// is; a middle coin is met by a flip jumpWait later.
TEST_F(RunnerTest, TheComputerFlipsOnlyWhenItWantsAndJumpsThroughMiddleCoins) {
    play(true, Difficulty::Hard);
    emptyLanes();
    spawner().cancelInvoke("SpawnHurdle");
    ai().MakeMove(place(false, 0, kFloorRow, 30));     // a coin on its floor
    ai().MakeMove(place(false, 2, kCeilingRow, 30));   // an obstacle on the ceiling
    EXPECT_EQ(runner(false).flips, 0);
    ai().MakeMove(place(false, 0, kMiddleRow, 30));
    wait(ai().jumpWait - 0.05f);
    EXPECT_EQ(runner(false).flips, 0);
    wait(0.1f);
    EXPECT_EQ(runner(false).flips, 1);
}

// Hurdles coming down the blue lane are seen once each, in the look-ahead zone, and a Hard
// computer takes the coins it meets and dodges every obstacle.
TEST_F(RunnerTest, TheZoneSeesEachBlueHurdleOnce) {
    play(true, Difficulty::Hard);
    wait(20);
    const int pairs = spawner().pairs;
    EXPECT_NEAR(ai().a, pairs - 2, 2) << "each hurdle once, as it comes within 1.4 s of the runner";
    EXPECT_EQ(runner(false).obstacles, 0);
    EXPECT_GT(runner(false).coins, 0);
}

// Whole matches against an idle red side (whose runner still meets what comes along its
// floor): each reaches its one decision at the deadline, and the harder the computer the better
// its runner does (coins taken less five for every obstacle hit, before any clamping at 0).
TEST_F(RunnerTest, MatchesAgainstTheComputerEndAndHardDoesBetterThanEasy) {
    int net[3] = {0, 0, 0}, coins[3] = {0, 0, 0}, hits[3] = {0, 0, 0};
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
            SCOPED_TRACE("difficulty " + std::to_string(int(d)) + " seed " + std::to_string(seed));
            boot(seed);
            play(true, d);
            ASSERT_TRUE(waitFor([&] { return decided(); }, 50)) << "the match never ended";
            EXPECT_EQ(winScreens(), 1);
            EXPECT_TRUE(shown(count(false) >= count(true) ? ui().BlueWinScreen : ui().RedWinScreen));
            const Level_25_Runner& blue = runner(false);
            coins[int(d)] += blue.coins;
            hits[int(d)] += blue.obstacles;
            net[int(d)] += blue.coins - 5 * blue.obstacles;
        }
    }
    printf("blue over five matches: coins Easy %d, Medium %d, Hard %d; obstacles hit %d %d %d\n", coins[0],
           coins[1], coins[2], hits[0], hits[1], hits[2]);
    EXPECT_GT(net[1], net[0]);
    EXPECT_GT(net[2], net[1]);
    EXPECT_EQ(hits[2], 0) << "an exact computer dodges every obstacle";
}

}  // namespace
}  // namespace fo::game::testing
