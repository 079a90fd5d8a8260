// The balls' flight: a turn only when heading into what they touch, never back into what
// they are leaving, no turn from a contact without points, and in play a steady speed with
// every ball kept inside the arena on any screen.
#include "game/levels/31_happy_dragons/tests/dragons_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace dragons;

TEST(BallTurn, MirrorsOnlyWhatHeadsIntoTheSurface) {
    struct Case {
        const char* name;
        Vec2 direction, normal, expected;
    };
    const float r = std::sqrt(0.5f);
    const Case cases[] = {
        {"straight into a floor", {0, -1}, {0, 1}, {0, 1}},
        {"slanting into a wall", {r, -r}, {-1, 0}, {-r, -r}},
        {"an unnormalised first leg", {1, 0.5f}, {-1, 0}, Vec2{-1, 0.5f}.normalized()},
        {"a normal not of unit length", {0, -1}, {0, 3}, {0, 1}},
        {"leaving, hit from behind", {1, 0}, {1, 0}, {1, 0}},
        {"leaving at a slant", {0.9f, 0.3f}, {0, 1}, {0.9f, 0.3f}},
        {"grazing along it", {1, 0}, {0, 1}, {1, 0}},
        {"no normal at all", {1, 0}, {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 got = turnedAt(c.direction, c.normal);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.name;
    }
}

// A contact reported without points says nothing about where the surface is.
TEST_F(DragonsTest, AContactWithoutPointsTurnsNothing) {
    play(false);
    emptyArena();
    Level_31_Ball& b = placeBall(true, {0, 0}, {1, 0}, kBallSpeed);
    Collision2D none;
    none.normal = {-1, 0};
    b.onCollisionEnter2D(none);
    b.onCollisionStay2D(none);
    EXPECT_EQ(b.direction, (Vec2{1, 0}));
    EXPECT_EQ(b.turns, 0);
}

// In play: a ball leaving a wall, caught up from behind by a faster one, keeps heading
// away, while the one behind turns back.
TEST_F(DragonsTest, ABallHitFromBehindKeepsItsHeading) {
    play(false);
    emptyArena();
    Level_31_Ball& ahead = placeBall(true, {-1.5f, 1}, {1, 0}, kBallSpeed);
    Level_31_Ball& behind = placeBall(false, {-2.3f, 1}, {1, 0}, kBallSpeed * 1.5f);
    ASSERT_TRUE(waitFor([&] { return behind.turns > 0; }, 1));
    step(2);
    EXPECT_EQ(ahead.direction, (Vec2{1, 0}));
    EXPECT_LT(behind.direction.x, 0);
    EXPECT_GT(ahead.rb.get()->velocity().x, 0);
}

// A ball turned toward a wall it already touches (no new contact there) turns away from it
// all the same, rather than pressing into it for good.
TEST_F(DragonsTest, ABallPressedIntoAWallItTouchesLeavesIt) {
    play(false);
    emptyArena();
    const float edge = game().CurrentAspectRatio() * game().AdjustedSize();
    Level_31_Ball& b = placeBall(true, {-edge + 0.3f, 1}, {0, 1}, 2);
    step(3);  // touching, sliding along
    b.direction = {-1, 0};
    wait(0.5f);
    EXPECT_GT(b.direction.x, 0);
    EXPECT_GT(b.transform().position().x, -edge + 0.8f) << "well away from the wall";
}

// Every ball keeps its speed and stays in the arena, on a 9:16 screen and a taller one, with
// both dragons biting now and then.
TEST_F(DragonsTest, BallsKeepTheirSpeedAndStayInTheArena) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{540, 1170}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        boot(3, w, h);
        play(false);
        const float halfW = game().CurrentAspectRatio() * game().AdjustedSize();
        const float halfH = game().AdjustedSize();
        for (int s = 0; s < 20; ++s) {
            if (s % 4 == 1) biteKey(true);
            if (s % 4 == 3) biteKey(false);
            wait(1.0f);
            for (Level_31_Ball* b : liveBalls()) {
                if (!b->hasStarted()) continue;  // in this frame
                const Vec2 p = b->transform().position2D();
                ASSERT_LT(std::fabs(p.x), halfW) << "a ball left the arena";
                ASSERT_LT(std::fabs(p.y), halfH - 0.5f) << "a ball entered a nest";
                EXPECT_FLOAT_EQ(b->speed, kBallSpeed);
                if (b->turns > 0) {
                    EXPECT_NEAR(b->direction.length(), 1, 1e-4f);
                }
            }
        }
        EXPECT_EQ(liveBalls().size() + size_t(owed(true) + owed(false)), 2 * size_t(kOpeningPairs))
            << "none lost";
        EXPECT_FALSE(decided());
    }
}

}  // namespace
}  // namespace fo::game::testing
