// A match always moves on: every shot with a direction sends the cue ball rolling, even the
// computer's from right beside its aim point; a shot ends once the table stays put, asleep
// or not; and the cue ball put back among the balls always lands on the cloth.
#include "game/levels/10_pool_ball/tests/pool_fixture.hpp"

namespace fo::game::testing {
namespace {

using pool_table::kBallRadius;
using pool_table::kHalfLength;
using pool_table::kHalfWidth;

class ComputerShortShot : public PoolTest, public ::testing::WithParamInterface<Difficulty> {};

// The blue ball and the cue ball half a unit from the computer's aim point, between the
// ball and its pocket: the shot's power is that short distance.
TEST_P(ComputerShortShot, MovesTheCueBall) {
    Level_10& g = play(true, GetParam());
    Level_10_Ball* blue = ballOf(BallKind::Blue, 0);
    clearTableBut({blue, ballOf(BallKind::Red)});
    Vec2 ball{0, 2};
    lay(*blue, ball);
    lay(*ballOf(BallKind::Red), {-2.5f, -5});
    Vec2 pocket = g.FindNearestHole(ball)->transform().position2D();
    Vec2 aim = pool::aimPoint(ball, pocket);
    Vec2 from = aim + (pocket - ball).normalized() * 0.479f;
    lay(cue(), from);
    settle();
    engine->tap(screenOf(cue().position()));  // red passes
    ASSERT_TRUE(untilRest());
    ASSERT_EQ(g.currentState, GameState::AITurn);
    ASSERT_LT(Vec2::distance(cue().position(), from), 1e-3f) << "red's pass left the cue ball where it was";
    wait(Level_10_AI::kShotDelay + 2 * Engine::kHeadlessFrame);
    ASSERT_TRUE(g.shotRolling());
    wait(0.5f);
    EXPECT_GT(Vec2::distance(cue().position(), from), 0.5f) << "the computer's shot left the cue ball where it was";
    ASSERT_TRUE(untilRest());
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerShortShot,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(difficultyName(info.param)); });

// A person's shot: a tap passes without moving anything, the shortest pull still rolls, and
// a full pull keeps its own speed.
TEST_F(PoolTest, APullOfAnyLengthRollsTheCueBallAndATapOnlyPasses) {
    struct Case {
        const char* name;
        float pull;
        float minSpeed, maxSpeed;
    };
    const float fullSpeed = pool_table::kPullLimit * pool_table::kShotPower / pool_table::kBallMass;
    const Case cases[] = {
        {"Tap", 0, 0, 0},
        {"Shortest", 0.02f, Level_10_CueBall::kMinShotSpeed - 0.05f, Level_10_CueBall::kMinShotSpeed + 0.05f},
        {"Full", pool_table::kPullLimit, fullSpeed - 0.3f, fullSpeed + 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boot();
        Level_10& g = play(false);
        clearTableBut({ballOf(BallKind::Red)});
        lay(*ballOf(BallKind::Red), {-2.5f, 5});
        lay(cue(), {0, -3});
        settle();
        if (c.pull == 0) {
            engine->tap(screenOf(cue().position()));
        } else {
            pullAndRelease({0, -c.pull});
        }
        EXPECT_TRUE(g.shotRolling());
        float speed = cue().rb->velocity().length();
        EXPECT_GE(speed, c.minSpeed);
        EXPECT_LE(speed, c.maxSpeed);
        ASSERT_TRUE(untilRest());
        EXPECT_EQ(g.currentState, GameState::Player2Turn);
    }
}

// Some contact keeps a body awake without moving it: the shot still ends and the turn
// passes.
TEST_F(PoolTest, AShotEndsWhenTheTableStaysPutThoughABodyNeverSleeps) {
    for (bool cueAwake : {true, false}) {
        SCOPED_TRACE(cueAwake ? "the cue ball kept awake" : "an object ball kept awake");
        boot();
        Level_10& g = play(false);
        Level_10_Ball* red = ballOf(BallKind::Red);
        clearTableBut({red});
        lay(*red, {-2.5f, 5});
        lay(cue(), {0, -3});
        settle();
        pullAndRelease({0, -0.3f});
        ASSERT_TRUE(g.shotRolling());
        Rigidbody2D& kept = cueAwake ? *cue().rb.get() : *red->rb.get();
        bool ended = false;
        for (int i = 0; i < 60 * 20 && !ended; ++i) {
            kept.wakeUp();
            step();
            ended = !g.shotRolling();
        }
        EXPECT_TRUE(ended) << "the shot rolled on for twenty seconds";
        EXPECT_TRUE(kept.isAwake());
        EXPECT_EQ(g.currentState, GameState::Player2Turn);
    }
}

// The cue ball comes to rest on a ball beside a rail or in a corner: the way off it is
// always onto the cloth, clear of every ball and of the pockets.
TEST_F(PoolTest, TheCueBallMovedOffABallLandsOnTheCloth) {
    struct Case {
        const char* name;
        Vec2 cueAt;
        std::vector<Vec2> balls;
    };
    const float gap = 2 * kBallRadius + 0.05f;
    const float edgeX = kHalfWidth - kBallRadius, edgeY = kHalfLength - kBallRadius;
    const Case cases[] = {
        {"LeftRailRightSideTaken",
         {-3.24f, 1.85f},
         {{-3.24f, 1.85f}, {-3.24f + gap, 1.85f}, {-3.24f + gap, 1.85f + gap}, {-3.24f + gap, 1.85f - gap}}},
        {"RightRail", {3.24f, -1}, {{3.24f, -1}, {3.24f - gap, -1}}},
        {"TopRightCorner", {edgeX, edgeY - 1}, {{edgeX, edgeY - 1}, {edgeX - gap, edgeY - 1}, {edgeX, edgeY - 1 - gap}}},
        {"OffTheClothOnTheRail", {-4, 1.85f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boot();
        play(false);
        std::vector<Level_10_Ball*> keep;
        for (size_t i = 0; i < c.balls.size(); ++i) keep.push_back(ballOf(BallKind::Red, int(i)));
        for (const auto& h : game()->allBalls)
            if (Level_10_Ball* b = h.get(); b && std::find(keep.begin(), keep.end(), b) == keep.end()) remove(h);
        step();
        for (size_t i = 0; i < c.balls.size(); ++i) lay(*keep[i], c.balls[i]);
        lay(cue(), c.cueAt);
        settle();
        cue().MoveClearOfBalls();
        Vec2 at = cue().position();
        EXPECT_LE(std::fabs(at.x), edgeX + 1e-3f) << "at " << at.x << ", " << at.y;
        EXPECT_LE(std::fabs(at.y), edgeY + 1e-3f) << "at " << at.x << ", " << at.y;
        for (Level_10_Ball* b : keep)
            EXPECT_GE(Vec2::distance(at, b->transform().position2D()), 2 * kBallRadius) << "on " << b->gameObject().name;
        for (const auto& h : game()->allHoles)
            EXPECT_GE(Vec2::distance(at, h.get()->transform().position2D()), kBallRadius + 0.3f);
        EXPECT_LT(Vec2::distance(at, c.cueAt), 2.5f * gap) << "it went further than it had to";
    }
}

}  // namespace
}  // namespace fo::game::testing
