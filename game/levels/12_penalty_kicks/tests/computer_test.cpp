// The computer: how it shoots and keeps at each difficulty (its random source stubbed), its
// half-second before a kick, and whole matches against it to their decision.
#include "game/levels/12_penalty_kicks/tests/penalty_fixture.hpp"

#include <deque>

namespace fo::game::testing {
namespace {

using namespace penalty_pitch;

class ComputerTest : public PenaltyTest {
public:
    // The computer's draws, in order.
    void draws(std::deque<int> values) {
        ai().draw = [q = std::make_shared<std::deque<int>>(std::move(values))](int min, int) {
            if (q->empty()) return min;
            int v = q->front();
            q->pop_front();
            return v;
        };
    }
};

TEST_F(ComputerTest, ItShootsByDifficulty) {
    struct Case { Difficulty d; std::deque<int> draws; int aim; } cases[] = {
        {Difficulty::Easy, {4}, 4},
        {Difficulty::Easy, {3}, 3},
        {Difficulty::Medium, {2, 4}, 4},  // even: Easy's kick
        {Difficulty::Medium, {7, 2}, 2},  // odd: Hard's kick
        {Difficulty::Hard, {1}, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Level_12& g = play(true, c.d);
        g.currentState = GameState::AITurn;
        draws(c.draws);
        ai().MakeMove();
        wait(Level_12_AI::kKickDelay - 0.05f);
        EXPECT_FALSE(g.isFootBallShoot) << "kicks only half a second in";
        wait(0.1f);
        ASSERT_TRUE(g.isFootBallShoot);
        EXPECT_EQ(g.footBalTarget.index, c.aim) << "difficulty " << int(c.d);
    }
}

TEST_F(ComputerTest, ItKeepsByDifficulty) {
    constexpr float kStays = 0;
    struct Case { Difficulty d; int aim; std::deque<int> draws; float keeperX; } cases[] = {
        {Difficulty::Easy, 1, {3, 1}, kDiveX[1]},   // 3 of 9: a random dive
        {Difficulty::Easy, 1, {4}, kStays},
        {Difficulty::Medium, 2, {2, 0}, kDiveX[0]},  // even: a random dive
        {Difficulty::Medium, 2, {5}, kDiveX[1]},     // odd: reads the kick
        {Difficulty::Hard, 0, {}, kStays},
        {Difficulty::Hard, 1, {}, kDiveX[0]},
        {Difficulty::Hard, 3, {}, kDiveX[0]},
        {Difficulty::Hard, 2, {}, kDiveX[1]},
        {Difficulty::Hard, 4, {}, kDiveX[1]},
    };
    for (const Case& c : cases) {
        SetUp();
        play(true, c.d);
        draws(c.draws);
        kickAt(c.aim);
        wait(0.2f);
        EXPECT_NEAR(at(keeper()).x, c.keeperX, 0.01f) << "difficulty " << int(c.d) << ", aim " << c.aim;
    }
}

// Red kicks at a random aim point and keeps at random; the match must reach its decision.
TEST_F(ComputerTest, AWholeMatchAtEachDifficultyEnds) {
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        SetUp();
        Level_12& g = play(true, d);
        int kicks = 0;
        while (!g.matchDecided() && kicks < 60) {
            if (g.currentState == GameState::Player1Turn && !g.isFootBallShoot) {
                kickAt(rt().random().range(0, 5));
                ++kicks;
            } else if (g.currentState == GameState::AITurn && !g.isFootBallShoot) {
                diveTo(rt().random().range(0, 2), kRedFinger);
            }
            wait(0.25f);
        }
        EXPECT_TRUE(g.matchDecided()) << "difficulty " << int(d);
        EXPECT_TRUE(g.redWins == 3 || g.blueWins == 3);
        if (d == Difficulty::Hard) {
            EXPECT_EQ(g.redWins, 0) << "the Hard keeper reads every kick";
        }
    }
}

}  // namespace
}  // namespace fo::game::testing
