// Whole matches against the computer at Medium with red standing still in its corner, over
// a table of seeds: the computer outlives the first minute in most of them, every match is
// decided inside three minutes (the computer breaks through to red, or the slimes get one
// of them), and its own bomb never kills it. Each seed's decision is printed, so a change
// to the computer can be judged by more than a pass.
#include <iostream>

#include "game/levels/16_bomb_man/tests/match_watch.hpp"

namespace fo::game::testing {
namespace {

class IdleRed : public WatchedMatch {};

TEST_F(IdleRed, TheComputerOutlivesTheFirstMinuteInMostSeedsAndEveryMatchIsDecided) {
    constexpr uint64_t kSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8};
    int pastAMinute = 0;
    for (uint64_t seed : kSeeds) {
        boot(false, seed);
        play(true, true, Difficulty::Medium);
        MatchOutcome m = watchMatch(180);
        m.seed = seed;
        std::cout << "[ idle red ] " << m.describe() << "\n";
        pastAMinute += !(m.blueDied && m.seconds < 60);
        EXPECT_TRUE(m.decided) << "seed " << seed << ": no decision within three minutes";
        EXPECT_FALSE(m.blueDied && m.killer == Killer::BlueBomb) << "seed " << seed << ": caught by its own blast";
    }
    EXPECT_GE(pastAMinute, 6) << "the computer died inside a minute too often";
}

}  // namespace
}  // namespace fo::game::testing
