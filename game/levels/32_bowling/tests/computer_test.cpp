// The computer: the push it bowls with at each difficulty (its random source stubbed),
// Easy's and Medium's wide throws once three straight ones are made, its wait after each
// change of turn, no finger or key of anyone's throwing its ball, and whole matches
// against it at each difficulty to their decision.
#include <deque>
#include <iostream>
#include <map>

#include "game/levels/32_bowling/tests/bowling_fixture.hpp"

namespace fo::game::testing {
namespace {

class ComputerTest : public BowlingTest {
public:
    struct Range {
        float min, max;
        bool operator==(const Range&) const = default;
    };
    std::vector<Range> asked;
    // The computer's draws in order; once they run out, each range's low end.
    void draws(std::deque<float> values) {
        asked.clear();
        ai().draw = [this, q = std::make_shared<std::deque<float>>(std::move(values))](float min, float max) {
            asked.push_back({min, max});
            if (q->empty()) return min;
            const float v = q->front();
            q->pop_front();
            return v;
        };
    }
    // Red's throw done and counted: blue's lane is up for the computer.
    Level_32& toBluesTurn(Difficulty d) {
        Level_32& g = play(true, d);
        bowlIntoTheGutter();
        wait(Level_32_BallPlayer::kScoreDelay + 0.05f);
        return g;
    }
    // The push the computer's ball just took, read before any step moves it.
    Vec3 push() { return ball(false).ballRigidbody.get()->velocity() * bowling::kBallMass; }
};

struct PushCase {
    Difficulty d;
    std::deque<float> draws;  // fx, fz
    ComputerTest::Range fx, fz;
    Vec3 push;
};

TEST_F(ComputerTest, ItBowlsWithAPushDrawnForItsDifficulty) {
    const PushCase cases[] = {
        {Difficulty::Easy, {-7.5f, 10}, {-8, 8}, {10, 15}, {-7.5f, 0, -10}},
        {Difficulty::Easy, {2, 15}, {-8, 8}, {10, 15}, {2, 0, -15}},
        {Difficulty::Medium, {4.5f, 12}, {-5, 5}, {10, 15}, {4.5f, 0, -12}},
        {Difficulty::Hard, {-3.5f, 13}, {-3.5f, 3.5f}, {13, 15}, {-3.5f, 0, -13}},
        {Difficulty::Hard, {3.5f, 15}, {-3.5f, 3.5f}, {13, 15}, {3.5f, 0, -15}},
    };
    for (const PushCase& c : cases) {
        SetUp();
        toBluesTurn(c.d);
        ai().stopActivity();
        draws(c.draws);
        ai()._MakeMove();
        ASSERT_TRUE(ball(false).hasThrown) << "difficulty " << int(c.d);
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0], c.fx);
        EXPECT_EQ(asked[1], c.fz);
        const Vec3 p = push();
        EXPECT_NEAR(p.x, c.push.x, 1e-3f);
        EXPECT_NEAR(p.z, c.push.z, 1e-3f) << "down blue's lane, towards its pins";
        EXPECT_EQ(countOf("sound", "swoosh"), 1) << "the computer's throw makes no bowl sound";
    }
}

// Easy and Medium make three straight throws at most; each throw after that is drawn again
// on the side it leaned to. Hard has no such limit.
TEST_F(ComputerTest, AfterThreeStraightThrowsEasyAndMediumThrowWide) {
    struct Case {
        Difficulty d;
        float lean;
        Range wide;
    } cases[] = {{Difficulty::Easy, 1, {3, 8}}, {Difficulty::Easy, -1, {-8, -3}}, {Difficulty::Medium, 2, {3, 5}},
                 {Difficulty::Medium, -2.9f, {-5, -3}}};
    for (const Case& c : cases) {
        SetUp();
        toBluesTurn(c.d);
        ai().stopActivity();
        for (int t = 0; t < 3; ++t) {
            draws({c.lean, 12});
            ball(false).ResetMe();
            ai()._MakeMove();
            EXPECT_NEAR(push().x, c.lean, 1e-3f) << "straight throw " << t + 1;
        }
        EXPECT_EQ(ai().exactHits, 3);
        draws({c.lean, 12, c.wide.max});
        ball(false).ResetMe();
        ai()._MakeMove();
        ASSERT_EQ(asked.size(), 3u);
        EXPECT_EQ(asked[2], c.wide) << "difficulty " << int(c.d) << ", leaning " << c.lean;
        EXPECT_NEAR(push().x, c.wide.max, 1e-3f);
        EXPECT_EQ(ai().exactHits, 3) << "a wide throw is not a straight one";
    }
    SetUp();
    toBluesTurn(Difficulty::Hard);
    ai().stopActivity();
    for (int t = 0; t < 5; ++t) {
        draws({0.5f, 14});
        ball(false).ResetMe();
        ai()._MakeMove();
        EXPECT_NEAR(push().x, 0.5f, 1e-3f) << "Hard throw " << t + 1;
    }
}

TEST_F(ComputerTest, ItBowlsBetweenOneAndThreeQuartersAndTwoAndAQuarterSecondsIntoItsTurn) {
    for (float delay : {1.75f, 2.25f}) {
        SetUp();
        Level_32& g = play(true, Difficulty::Medium);
        draws({delay});
        bowlIntoTheGutter();
        wait(Level_32_BallPlayer::kScoreDelay - 0.1f);
        ASSERT_TRUE(waitFor([&] { return g.stateInChange; }, 0.5f));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], (Range{Level_32_AI::kMinDelay, Level_32_AI::kMaxDelay}));
        wait(delay - 0.05f);
        EXPECT_FALSE(ball(false).hasThrown) << delay;
        wait(0.1f);
        EXPECT_TRUE(ball(false).hasThrown) << delay;
    }
}

TEST_F(ComputerTest, NoFingerOrKeyThrowsItsBall) {
    Level_32& g = play(true, Difficulty::Easy);
    bowlIntoTheGutter();
    waitFor([&] { return g.stateInChange; }, Level_32_BallPlayer::kScoreDelay + 0.5f);
    wait(Level_32::kChangeTime + 0.05f);
    ASSERT_FALSE(g.stateInChange);
    bowlStraight(400, kRedFinger);
    bowlStraight(400, kBlueFinger);
    key("return", true);
    wait(0.3f);
    key("return", false);
    step();
    key("space", true);
    wait(0.3f);
    key("space", false);
    step();
    EXPECT_FALSE(ball(false).hasThrown);
    EXPECT_FALSE(ball(false).isSwiping);
    EXPECT_TRUE(waitFor([&] { return ball(false).hasThrown; }, 1.5f)) << "it throws for itself";
}

// Red bowls nearly straight swipes each turn; the computer plays its part. Every match
// ends, and Hard scores more than Easy against the same red.
TEST_F(ComputerTest, AWholeMatchAtEachDifficultyEndsAndHardScoresMore) {
    std::map<Difficulty, int> blueTotal;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (uint64_t seed : {3u, 4u, 5u}) {
            engine.reset();
            bootGame("Bowling", buildLevel32, drawLevel32, {.seed = seed});
            Level_32& g = play(true, d);
            int redTurns = 0;
            for (int guard = 0; guard < 600 && !g.matchDecided(); ++guard) {
                if (g.currentState == GameState::Player1Turn && !g.stateInChange && !ball(true).hasThrown) {
                    // A hand is never quite straight.
                    const float off = rt().random().range(-30.0f, 30.0f);
                    swipe(kFrom, kFrom + Vec2{off, -400});
                    ++redTurns;
                }
                wait(0.2f);
            }
            ASSERT_TRUE(g.matchDecided()) << "difficulty " << int(d) << ", seed " << seed;
            EXPECT_EQ(redTurns, Level_32::kBallsEach);
            EXPECT_EQ(g.blueStates, 0);
            blueTotal[d] += g.blueWins;
        }
    }
    EXPECT_LT(blueTotal[Difficulty::Easy], blueTotal[Difficulty::Hard]);
    std::cout << "blue's totals over three matches: Easy " << blueTotal[Difficulty::Easy] << ", Medium "
              << blueTotal[Difficulty::Medium] << ", Hard " << blueTotal[Difficulty::Hard] << "\n";
}

}  // namespace
}  // namespace fo::game::testing
