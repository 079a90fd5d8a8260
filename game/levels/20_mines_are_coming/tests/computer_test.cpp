// The computer's blue runner: its reaction delay and speed per difficulty, its walk that
// ends on a safe tile from anywhere (the tile it stands on included), and that it is the
// only one moving blue against the computer.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/random.hpp"
#include "game/levels/20_mines_are_coming/tests/mines_fixture.hpp"

namespace fo::game::testing {
namespace {

struct DelayCase {
    Difficulty difficulty;
    int detonateCount;
    float low, high;
};
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << static_cast<int>(c.difficulty) << "_after_" << c.detonateCount;
}
const DelayCase kDelays[] = {
    {Difficulty::Hard, 0, 0.1f, 0.1f},          {Difficulty::Hard, 30, 0.1f, 0.1f},
    {Difficulty::Medium, 0, 0.1f, 0.3f},        {Difficulty::Medium, 2, 0.1f, 0.3f},
    {Difficulty::Medium, 3, 0.2f, 0.4f},        {Difficulty::Medium, 7, 0.3f, 0.5f},
    {Difficulty::Easy, 0, 0.3f, 0.6f},          {Difficulty::Easy, 2, 0.3f, 0.6f},
    {Difficulty::Easy, 3, 0.45f, 0.75f},        {Difficulty::Easy, 6, 0.6f, 0.9f},
    {Difficulty::Easy, 30, 0.3f + 1.5f, 0.6f + 1.5f},
};

class ReactionDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(ReactionDelay, StaysInsideItsBoundsForTheRoundsPlayed) {
    const DelayCase& c = GetParam();
    Random random(7);
    float lowest = 100, highest = -1;
    for (int i = 0; i < 400; ++i) {
        const float d = Level_20_AI::reactionDelay(c.difficulty, c.detonateCount, random);
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
    }
    EXPECT_GE(lowest, c.low - 1e-4f);
    EXPECT_LE(highest, c.high + 1e-4f);
    if (c.high > c.low) {
        EXPECT_GT(highest - lowest, (c.high - c.low) * 0.8f) << "drawn across the range";
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, ReactionDelay, ::testing::ValuesIn(kDelays));

// In play: the delay the computer waited is the difficulty's, and blue's speed was set
// once, for the whole match.
class ComputerByDifficulty : public MinesTest, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(ComputerByDifficulty, WaitsItsDelayThenWalksAtItsSpeedSetOnce) {
    const Difficulty d = GetParam();
    play(true, d);
    const float speed = 5 * Level_20_AI::speedFactor(d);
    EXPECT_FLOAT_EQ(blue().moveSpeed, speed);
    for (int round = 0; round < 3; ++round) {
        waitIntoRound(Level_20::kArmAfter + 0.02f);
        const float delay = computerSide().lastDelay();
        const float low = d == Difficulty::Easy ? 0.3f : 0.1f, high = d == Difficulty::Easy ? 0.6f : d == Difficulty::Medium ? 0.3f : 0.1f;
        EXPECT_GE(delay, low - 1e-4f);
        EXPECT_LE(delay, high + 1e-4f);
        ASSERT_TRUE(waitNextRound());
    }
    // A restart in play and more rounds: the speed never compounds.
    press("Canvas/inGamePanel/restartButton");
    ASSERT_TRUE(waitNextRound());
    EXPECT_FLOAT_EQ(blue().moveSpeed, speed);
    computerSide().Init();
    EXPECT_FLOAT_EQ(blue().moveSpeed, speed) << "a second Init changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerByDifficulty,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard));

// From any start, its own target included, the walk ends within the stop distance of the
// target: never stepped over, never off the arena, never a NaN.
struct Start {
    const char* name;
    Vec2 from;  // from the target when `nearTarget`, else a point of the arena
    bool nearTarget;
};
void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }
const Start kStarts[] = {
    {"AboveTheBoard", minefield::kBlueStart, false},
    {"FarCorner", {-2.5f, -4.5f}, false},
    {"BesideTheTarget", {0.05f, 0}, true},
    {"OnTheTargetAlready", {0, 0}, true},
};
class ComputerWalk : public MinesTest, public ::testing::WithParamInterface<Start> {};

TEST_P(ComputerWalk, EndsOnItsSafeTileFromAnyStart) {
    const Start& s = GetParam();
    play(true, Difficulty::Hard);
    waitIntoRound(Level_20::kArmAfter + 0.02f);
    Level_20_AI& ai = computerSide();
    const Vec2 target = ai.target;
    ASSERT_TRUE(target == safeTile(0).AIPosition() || target == safeTile(1).AIPosition());
    place(blue(), s.nearTarget ? target + s.from : s.from);
    ai.SetDirection();
    if (s.nearTarget) {
        EXPECT_EQ(ai._moveDir, (Vec2{0, 0}));
        EXPECT_FALSE(ai.canMove);
    }
    wait(2.0f);
    const Vec2 at = blue().position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
    EXPECT_LE(Vec2::distance(at, target), ai._error + 1e-4f);
    EXPECT_FALSE(ai.canMove);
    EXPECT_EQ(blue()._rb.get()->velocity(), (Vec2{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Starts, ComputerWalk, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// Red alone survives against the computer: the dead blue stays where it fell.
TEST_F(MinesTest, ADeadComputerRunnerDoesNotSlideOn) {
    play(true, Difficulty::Easy);
    waitIntoRound(4.0f);
    Level_20_AI& ai = computerSide();
    const Vec2 armed = armedTile()->AIPosition();
    place(blue(), armed);
    ai._moveDir = {1, 0};
    ai.CanMove(true);
    ai.target = {100, 0};  // somewhere it would walk on to
    place(red(), safeTile(0).AIPosition());
    ASSERT_TRUE(waitFor([&] { return game()->over(); }, 1.5f));
    EXPECT_TRUE(blue()._isDead);
    EXPECT_FALSE(ai.canMove);
    const Vec2 fell = blue().position();
    wait(0.5f);
    EXPECT_LT(Vec2::distance(blue().position(), fell), 1e-3f);
    EXPECT_EQ(blue()._rb.get()->velocity(), (Vec2{0, 0}));
}

// Blue's keys and sticks are nobody's against the computer.
TEST_F(MinesTest, TheComputersRunnerTakesNoKeys) {
    play(true, Difficulty::Hard);
    EXPECT_FALSE(shown(blue()._joystick.get()->gameObject().handle()));
    place(blue(), minefield::kBlueStart);
    key("left", true);
    wait(0.4f);
    key("left", false);
    EXPECT_NEAR(blue().position().x, minefield::kBlueStart.x, 1e-3f);
}

}  // namespace
}  // namespace fo::game::testing
