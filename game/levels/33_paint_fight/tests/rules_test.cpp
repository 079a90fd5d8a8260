// The arithmetic on its own: what the timer shows at each tick, the shares in whole
// percent, the order power-ups are dealt in, and the computer's directions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "game/levels/33_paint_fight/paint_fight_rules.hpp"

namespace fo::game::paint_fight {
namespace {

TEST(Clock, TheTimerShowsEachWholeSecondForItsRunOfTicks) {
    // Runs of equal labels over the 600 ticks of a match, from the first tick on.
    std::vector<std::pair<int, int>> runs;  // label, ticks
    for (int tick = 0; tick < 60 * kTicksPerSecond; ++tick) {
        const int shown = secondsShown(60 * kTicksPerSecond - tick);
        if (runs.empty() || runs.back().first != shown) runs.push_back({shown, 0});
        ++runs.back().second;
    }
    struct Run {
        size_t index;
        int label, ticks;
    };
    // Halves go to the even second: 59.5 shows 60, 58.5 shows 58, 0.5 shows 0.
    for (const Run& r : {Run{0, 60, 6}, Run{1, 59, 9}, Run{2, 58, 11}, Run{3, 57, 9}}) {
        ASSERT_LT(r.index, runs.size());
        EXPECT_EQ(runs[r.index].first, r.label);
        EXPECT_EQ(runs[r.index].second, r.ticks) << "ticks showing " << r.label;
    }
    EXPECT_EQ(runs.back().first, 0);
    EXPECT_EQ(runs.back().second, 5);
    EXPECT_EQ(runs.size(), 61u) << "every second from 60 down to 0 shows";
    EXPECT_EQ(secondsShown(0), 0);
    EXPECT_EQ(secondsShown(-3), 0);
}

TEST(Shares, AreWholePercentsWithHalvesToTheEvenOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto [share, percent] : {std::pair{0.0, 0}, {0.125, 12}, {0.375, 38}, {0.625, 62}, {0.004, 0},
                                  {0.996, 100}, {1.0, 100}, {1.5, 100}, {-0.2, 0}, {nan, 0}}) {
        EXPECT_EQ(wholePercent(share), percent) << share;
    }
}

TEST(Dealing, EveryOrderOfTheThreeKindsComesUpAlike) {
    Random random(7);
    std::map<std::array<int, 3>, int> seen;
    constexpr int kShuffles = 6000;
    for (int i = 0; i < kShuffles; ++i) {
        std::vector<int> kinds{0, 1, 2};
        shuffleKinds(kinds, random);
        ++seen[{kinds[0], kinds[1], kinds[2]}];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, times] : seen) EXPECT_NEAR(times, kShuffles / 6, kShuffles / 6 / 8);
}

TEST(Directions, AreUnitVectorsEvenFromThePointTheyAimAt) {
    std::vector<Vec2> draws{{0, 0}, {0, 0}, {0.3f, 0.4f}};
    size_t next = 0;
    auto draw = [&] { return draws[std::min(next++, draws.size() - 1)]; };
    const Vec2 w = wanderDirection(draw);
    EXPECT_NEAR(w.x, 0.6f, 1e-5f);
    EXPECT_NEAR(w.y, 0.8f, 1e-5f);
    EXPECT_EQ(next, 3u) << "the centre of the disc is drawn again";

    next = 0;
    const Vec2 fromTheSpot = unitOr({0, 0}, draw);
    EXPECT_NEAR(fromTheSpot.length(), 1.0f, 1e-5f) << "no NaN when the roller sits on the power-up";
    const Vec2 aimed = unitOr({3, -4}, draw);
    EXPECT_NEAR(aimed.x, 0.6f, 1e-5f);
    EXPECT_NEAR(aimed.y, -0.8f, 1e-5f);
    // A source that only ever gives the centre still yields a direction.
    EXPECT_NEAR(wanderDirection([] { return Vec2{0, 0}; }).length(), 1.0f, 1e-5f);

    Random random(3);
    for (int i = 0; i < 1000; ++i) ASSERT_LE(pointInUnitDisc(random).sqrLength(), 1.0f);
}

}  // namespace
}  // namespace fo::game::paint_fight
