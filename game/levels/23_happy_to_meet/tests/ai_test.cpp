// The computer's blue paddle: which target each difficulty chooses, one choice per call,
// and whole matches against it at each difficulty.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "game/levels/23_happy_to_meet/tests/hockey_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace hockey_table;

struct ChoiceCase {
    Difficulty difficulty;
    const char* exactAfter;  // per counted call, from the first: 'x' the forecast, 'a' the forecast
                             // or aimed beside it, 'r' a random point
};
class TargetChoice : public HockeyTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(TargetChoice, ForecastOrRandomByDifficulty) {
    const ChoiceCase& c = GetParam();
    play(true, c.difficulty);
    Level_23_AI& computer = ai();
    const Vec3 forecast{1.5f, kEndY, 0};
    const Vec2 exact{1.5f, kBlueMax.y};  // clamped into blue's reach
    for (const char* k = c.exactAfter; *k; ++k) {
        computer.hitPoint = forecast;
        computer._MakeMove(true);
        Vec2 t = computer.targetPos.xy();
        int n = int(k - c.exactAfter) + 1;
        if (*k == 'x') {
            EXPECT_EQ(t, exact) << "call " << n;
        } else if (*k == 'a') {  // the forecast, or a paddle's aim to either side of it
            EXPECT_EQ(t.y, exact.y) << "call " << n;
            EXPECT_LE(std::fabs(t.x - exact.x), Level_23_AI::kAimAside + 1e-5f) << "call " << n;
        } else {
            EXPECT_NE(t, exact) << "call " << n;
            EXPECT_TRUE(t.x >= kBlueMin.x && t.x <= kBlueMax.x && t.y >= kBlueMin.y && t.y <= kBlueMax.y)
                << "call " << n << " left blue's reach";
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Table, TargetChoice,
                         ::testing::Values(ChoiceCase{Difficulty::Easy, "rrxrrx"},
                                           ChoiceCase{Difficulty::Medium, "rxrxrx"},
                                           ChoiceCase{Difficulty::Hard, "aaaaaa"}));

TEST_F(HockeyTest, TheSameSeedChoosesTheSameRandomTargets) {
    auto targets = [&] {
        std::vector<Vec3> out;
        play(true, Difficulty::Easy);
        for (int i = 0; i < 4; ++i) {
            ai()._MakeMove(true);
            out.push_back(ai().targetPos);
        }
        return out;
    };
    std::vector<Vec3> first = targets();
    boot();
    EXPECT_EQ(targets(), first);
}

// A bounce and a paddle pass a moment apart: each delayed choice runs with its own flag, so
// the pass is counted once.
TEST_F(HockeyTest, TwoQuickCallsEachKeepTheirOwnFlag) {
    play(true, Difficulty::Medium);
    ball().direction = {};
    ball().addInitialVelocity = false;  // no serve in the way
    const int before = ai().a;
    ai().MakeMove(false);
    wait(0.05f);
    ai().MakeMove(true);
    wait(0.3f);
    EXPECT_EQ(ai().a, before + 1);
}

// Red played by a steady but human hand: its finger goes after the puck across, a little in
// front of its own end, no faster than a hand slides. Returns the goals blue conceded; fails
// if the match is not decided in time.
int playAgainstTheComputer(HockeyTest& t, Difficulty d, uint64_t seed, int* blueGoals) {
    t.boot(seed);
    Level_23& g = t.play(true, d);
    constexpr float kHandSpeed = 3;  // units a second
    Vec2 finger{0, -6};
    t.fingerAt(HeadlessGameTest::kRedFinger, finger);
    for (int frame = 0; frame < 60 * 240 && g.currentState != GameState::GameOver; ++frame) {
        // A little to one side of the puck, now this side and now that, so the returns go
        // across the table and off the rails rather than up and down its middle line.
        float aside = 0.45f * std::sin(float(frame) * 0.013f);
        float want = std::clamp(g.ball.get()->transform().position().x + aside, -3.5f, 3.5f);
        float step = kHandSpeed / 60;
        finger.x += std::clamp(want - finger.x, -step, step);
        t.fingerMove(HeadlessGameTest::kRedFinger, t.screenOf(finger));
        t.step();
    }
    EXPECT_EQ(g.currentState, GameState::GameOver) << "a match against the computer stalled";
    *blueGoals = g.blueWins;
    return g.redWins;
}

TEST_F(HockeyTest, WholeMatchesAtEachDifficultyEndAndHardConcedesLeast) {
    int conceded[3] = {0, 0, 0};
    for (int d = 0; d < 3; ++d) {
        for (uint64_t seed : {1u, 2u}) {
            int blue = 0;
            conceded[d] += playAgainstTheComputer(*this, Difficulty(d), seed, &blue);
            EXPECT_TRUE(shown(ui().RedWinScreen) || shown(ui().BlueWinScreen));
        }
    }
    std::cout << "red goals against Easy " << conceded[0] << ", Medium " << conceded[1] << ", Hard " << conceded[2]
              << " (two matches each)\n";
    EXPECT_LT(conceded[2], conceded[0]);
}

// A red who never touches the table still gets a match with an end: the puck served onto
// red's paddle comes straight back, and Hard, meeting it to one side, sends it wide of the
// paddle instead of back onto it for ever. Easy and Medium miss now and then, so red's
// standing paddle scores too; either way somebody reaches seven.
TEST_F(HockeyTest, AMatchAgainstAnIdleRedEndsAtEachDifficulty) {
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(int(d));
        boot(uint64_t(d) + 7);
        Level_23& g = play(true, Difficulty(d));
        ASSERT_TRUE(waitFor([&] { return g.currentState == GameState::GameOver; }, 600))
            << "red " << g.redWins << " blue " << g.blueWins;
        if (Difficulty(d) == Difficulty::Hard) {
            EXPECT_GT(g.blueWins, g.redWins);
        }
    }
}

// Medium forecasts every other return of red's however many times the puck passes blue's
// own paddle between them: only red's returns move the count on.
TEST_F(HockeyTest, OnlyRedsReturnsMoveTheComputersCount) {
    play(true, Difficulty::Medium);
    lay({0, 0});
    Collider2D& redRing = *redPaddle().child(0)->getComponent<Collider2D>();
    Collider2D& blueRing = *bluePaddle().child(0)->getComponent<Collider2D>();
    const int before = ai().a;
    for (int rally = 0; rally < 3; ++rally) {
        ball().onTriggerExit2D(redRing);
        wait(0.2f);
        ball().onTriggerExit2D(blueRing);
        wait(0.2f);
    }
    EXPECT_EQ(ai().a, before + 3);
}

}  // namespace
}  // namespace fo::game::testing
