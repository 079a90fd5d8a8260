// The rally's arithmetic: who scores off each end, the ball's speed and direction from a
// bat's touch, when the bounce is due and how large the ball is drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "game/levels/02_ping_pong/table_math.hpp"

namespace fo::game::table {
namespace {

struct ExitCase {
    Vec2 at;
    Scorer scorer;
};

TEST(TableExits, EachEndAndEachSideOfTheWidth) {
    const ExitCase cases[] = {
        {{0, -15.01f}, Scorer::Blue},    {{8.99f, -15.5f}, Scorer::Blue}, {{-8.99f, -15.5f}, Scorer::Blue},
        {{9, -15.5f}, Scorer::Red},      {{-9, -15.5f}, Scorer::Red},     {{-14, -16}, Scorer::Red},
        {{0, 15.01f}, Scorer::Red},      {{8.99f, 15.5f}, Scorer::Red},   {{-8.99f, 15.5f}, Scorer::Red},
        {{9, 15.5f}, Scorer::Blue},      {{-9, 15.5f}, Scorer::Blue},     {{12, 16}, Scorer::Blue},
        {{0, -15}, Scorer::None},        {{0, 15}, Scorer::None},         {{20, 0}, Scorer::None},
    };
    for (const ExitCase& c : cases)
        EXPECT_EQ(exitScorer(c.at), c.scorer) << "at (" << c.at.x << ", " << c.at.y << ")";
}

TEST(BatHit, TrackedSpeedGivesTheBallsSpeed) {
    struct Case {
        float normal, max, tracked, speed;
    };
    const Case cases[] = {
        {10, 20, 0, 10},        // a bat at rest: exactly the normal speed
        {10, 20, 10, 16.5f},    // 10 + 0.65 x 10
        {10, 20, 40, 20},       // capped
        {10, 20, -5, 10},       // never below the floor
        {25, 20, 0, 25},        // a scene speed above the cap is its own bound
        {25, 20, 30, 25},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(hitSpeed(c.normal, c.max, c.tracked), c.speed)
            << c.normal << " / " << c.max << " / " << c.tracked;
}

TEST(BatHit, OffsetGivesTheDirectionInBothHalves) {
    struct Case {
        Vec2 batToBall;
        bool lowerHalf;
        Vec2 direction;
    };
    const float d = std::sqrt(0.5f);
    const Case cases[] = {
        {{0, 1}, true, {0, 1}},
        {{1, 0}, true, {0.3f, 0.7f}},
        {{-d, -d}, true, {-0.3f, d}},  // struck from in front: turned back up
        {{0.6f, 0.8f}, true, {0.3f, 0.8f}},
        {{0.28f, 0.96f}, true, {0.28f, 0.96f}},
        {{0, 0}, true, {0, 0.7f}},        // coincident centres
        {{0, -1}, false, {0, -1}},
        {{0.6f, 0.8f}, false, {0.3f, -0.8f}},
        {{-1, 0}, false, {-0.3f, -0.7f}},
        {{0, 0}, false, {0, -0.7f}},
    };
    for (const Case& c : cases) {
        Vec2 got = aimAtFarEnd(normalizedOrZero(c.batToBall), c.lowerHalf);
        EXPECT_NEAR(got.x, c.direction.x, 1e-5f) << c.batToBall.x << ", " << c.batToBall.y;
        EXPECT_NEAR(got.y, c.direction.y, 1e-5f) << c.batToBall.x << ", " << c.batToBall.y;
    }
}

TEST(Bounce, DueWithinReachOrOncePassed) {
    const Vec2 mid{0, 5}, up{0, 1};
    EXPECT_FALSE(bounceDue({0, 4.7f}, mid, up));
    EXPECT_TRUE(bounceDue({0, 4.85f}, mid, up));
    // A long frame that jumps the whole window still finds it due.
    EXPECT_TRUE(bounceDue({0, 5.5f}, mid, up));
    EXPECT_FALSE(bounceDue({0, 5.5f}, mid, {0, -1}));
}

TEST(Height, ScaleAlongTheFlight) {
    EXPECT_FLOAT_EQ(heightScale(8, 8), 1.2f);
    EXPECT_FLOAT_EQ(heightScale(0, 8), 0.6f);
    EXPECT_FLOAT_EQ(heightScale(4, 8), 0.9f);
    // No flight to show: the plain size, never a division by zero.
    EXPECT_FLOAT_EQ(heightScale(0, 0), 1);
    EXPECT_FLOAT_EQ(heightScale(3, 5e-5f), 1);
}

TEST(Path, CrossingOfALine) {
    Vec2 p = crossingAt({1, -5}, {0.3f, 0.7f}, 13);
    EXPECT_NEAR(p.y, 13, 1e-4f);
    EXPECT_NEAR(p.x, 1 + 0.3f * 18 / 0.7f, 1e-4f);
    EXPECT_EQ(crossingAt({1, -5}, {1, 0}, 13), (Vec2{1, -5}));
}

}  // namespace
}  // namespace fo::game::table
