// Whole matches against the computer at Medium with red standing still in its corner, over
// a table of seeds: the computer outlives the first minute and the match ends in red's
// death (to the computer's bomb or a slime) in most of them. Each seed's decision is
// printed, so a change to the computer can be judged by more than a pass. Marked for the
// long run (--gtest_also_run_disabled_tests): the computer does not meet it yet.
#include <iostream>

#include "game/levels/16_bomb_man/tests/match_watch.hpp"

namespace fo::game::testing {
namespace {

class IdleRed : public WatchedMatch {};

TEST_F(IdleRed, DISABLED_TheComputerOutlivesTheFirstMinuteAndWinsInMostSeeds) {
    constexpr uint64_t kSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8};
    int pastAMinute = 0, redLost = 0;
    for (uint64_t seed : kSeeds) {
        boot(false, seed);
        play(true, true, Difficulty::Medium);
        MatchOutcome m = watchMatch(180);
        m.seed = seed;
        std::cout << "[ idle red ] " << m.describe() << "\n";
        pastAMinute += !(m.blueDied && m.seconds < 60);
        redLost += m.decided && m.redDied;
    }
    EXPECT_GE(pastAMinute, 6) << "the computer died inside a minute too often";
    EXPECT_GE(redLost, 6) << "an idle red won too often";
}

}  // namespace
}  // namespace fo::game::testing
