// The speeding up: each lane's first leg (6 s, or 3.5 s at Hard, in either mode), 0.15 s
// shorter each leg after; the spawner's pace after its first calls; and the floors that keep
// a long match playable, which Easy and Medium never reach within their 45 s.
#include "game/levels/21_space_kill/tests/jetpack_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace jetpack;

TEST(JetpackRules, LegsAndPaceShrinkToTheirFloorsAndNoFurther) {
    EXPECT_FLOAT_EQ(nextLeg(6.0f), 5.85f);
    EXPECT_FLOAT_EQ(nextLeg(1.1f), kLegFloor);
    EXPECT_FLOAT_EQ(nextLeg(kLegFloor), kLegFloor);
    const SpawnPace p = changeOverTime({1.0f, 10.0f}, kSpawnChange);
    EXPECT_FLOAT_EQ(p.spawnTime, 0.96f);
    EXPECT_FLOAT_EQ(p.rocketSpeedDiv, 10.4f);
    EXPECT_FLOAT_EQ(changeOverTime({0.31f, 20}, kSpawnChange).spawnTime, kSpawnTimeFloor);
    EXPECT_FLOAT_EQ(changeOverTime({kSpawnTimeFloor, 20}, kSpawnChange).spawnTime, kSpawnTimeFloor);
}

struct RampCase {
    const char* name;
    bool vsComputer;
    Difficulty difficulty;
    float firstLeg;
};
void PrintTo(const RampCase& c, std::ostream* os) { *os << c.name; }

class Ramp : public JetpackTest, public ::testing::WithParamInterface<RampCase> {
public:
    // Starts the mode with the dropdown at the case's difficulty (two players too).
    void start(const RampCase& c) {
        open();
        ui().aiDifficultyDropdown.get()->setValue(static_cast<int>(c.difficulty));
        chooseMode(c.vsComputer, c.difficulty);
        ASSERT_TRUE(waitFor([&] { return game().playing(); }, 2.0f));
    }
};

// Leg by leg on both lanes: each begins when the one before ends, 0.15 s shorter.
TEST_P(Ramp, EachLegIsShorterByASetStepFromTheFirst) {
    const RampCase& c = GetParam();
    start(c);
    const float began = now();
    EXPECT_FLOAT_EQ(game().redSpeed, c.firstLeg);
    EXPECT_FLOAT_EQ(game().blueSpeed, c.firstLeg);
    EXPECT_FLOAT_EQ(spawner().spawnTime, 0.96f) << "one change as play starts";
    EXPECT_FLOAT_EQ(spawner().rocketSpeedDiv, 10.4f);
    float legEnd = 0;
    for (int leg = 1; leg <= 3; ++leg) {
        legEnd += c.firstLeg - kLegShrink * float(leg - 1);
        ASSERT_TRUE(waitFor([&] { return game().redLegs > leg && game().blueLegs > leg; }, 8.0f));
        EXPECT_NEAR(now() - began, legEnd, 2.5f * Engine::kHeadlessFrame) << "leg " << leg;
        EXPECT_NEAR(game().redSpeed, c.firstLeg - kLegShrink * float(leg), 1e-4f);
        EXPECT_NEAR(game().blueSpeed, c.firstLeg - kLegShrink * float(leg), 1e-4f);
        EXPECT_NEAR(spawner().spawnTime, 1.0f - 0.04f * float(leg + 1), 1e-4f) << "and once more per red leg";
        EXPECT_NEAR(spawner().rocketSpeedDiv, 10.0f + 0.4f * float(leg + 1), 1e-4f);
    }
}

// The whole match: nothing goes below its floor, the scroll never stalls, and only Hard's
// pace reaches the floors before the end.
TEST_P(Ramp, AWholeMatchStaysWithinTheFloors) {
    const RampCase& c = GetParam();
    start(c);
    float fastest = 1e9f;
    float spawnLeast = 1e9f;
    Vec3 lastRed = game().redProps.get()->transform().position();
    int stillFrames = 0;
    while (!decided() && now() < 60) {
        step();
        fastest = std::min({fastest, game().redSpeed, game().blueSpeed});
        spawnLeast = std::min(spawnLeast, spawner().spawnTime);
        const Vec3 at = game().redProps.get()->transform().position();
        stillFrames = at == lastRed ? stillFrames + 1 : 0;
        ASSERT_LE(stillFrames, 1) << "the scroll stood still";
        lastRed = at;
    }
    ASSERT_TRUE(decided());
    EXPECT_GE(fastest, kLegFloor);
    EXPECT_GE(spawnLeast, kSpawnTimeFloor);
    const bool hard = c.difficulty == Difficulty::Hard;
    EXPECT_EQ(fastest == kLegFloor, hard) << "the leg's floor is Hard's alone: " << fastest;
    EXPECT_EQ(spawnLeast == kSpawnTimeFloor, hard) << "the interval's floor is Hard's alone: " << spawnLeast;
    EXPECT_EQ(rt().log().errorCount(), 0u);
    EXPECT_EQ(winScreens(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, Ramp,
                         ::testing::Values(RampCase{"TwoPlayersEasy", false, Difficulty::Easy, kFirstLeg},
                                           RampCase{"TwoPlayersHard", false, Difficulty::Hard, kHardFirstLeg},
                                           RampCase{"ComputerEasy", true, Difficulty::Easy, kFirstLeg},
                                           RampCase{"ComputerMedium", true, Difficulty::Medium, kFirstLeg},
                                           RampCase{"ComputerHard", true, Difficulty::Hard, kHardFirstLeg}),
                         [](const auto& info) { return std::string(info.param.name); });

// A leg already at its floor restarts at the floor: one leg at a time, never a restart in
// the same frame (which, below nothing, would call itself without end).
TEST_F(JetpackTest, ALegAtItsFloorPlaysWholeAtTheFloor) {
    playQuiet(false);
    game().redSpeed = kLegFloor;
    game().StartRedTween();
    const int legs = game().redLegs;
    const float from = now();
    ASSERT_TRUE(waitFor([&] { return game().redLegs > legs; }, 2.0f));
    EXPECT_NEAR(now() - from, kLegFloor, 2.5f * Engine::kHeadlessFrame);
    EXPECT_FLOAT_EQ(game().redSpeed, kLegFloor);
    wait(0.5f);
    EXPECT_EQ(game().redLegs, legs + 1);
}

}  // namespace
}  // namespace fo::game::testing
