// The computer's side: its shots at the difficulty's interval from the mode choice on, its
// gun on red at every step, the drive that follows red's shots (toward red or away, for 3 s
// at the difficulty's speed), its tank and red's standing still once the match is decided,
// and whole matches against a plain red player at each difficulty.
#include <cmath>
#include <ostream>
#include <string>

#include "game/levels/14_tank/tank_aim.hpp"
#include "game/levels/14_tank/tests/tank_fixture.hpp"

namespace fo::game::testing {
namespace {

std::string nameOf(Difficulty d) { return std::string(difficultyName(d)); }

class ComputerByDifficulty : public TankTest, public ::testing::WithParamInterface<Difficulty> {};

// It fires from the mode choice on, through the countdown (into the centre barrier, its gun
// still as it stood), at the difficulty's interval.
TEST_P(ComputerByDifficulty, FiresAtItsIntervalFromTheModeChoice) {
    const Difficulty d = GetParam();
    const float interval = Level_14_AI::shotInterval(d);
    open();
    chooseMode(true, d);
    ASSERT_TRUE(waitFor([this] { return blue().shotsFired == 1; }, interval + 0.1f));
    EXPECT_TRUE(shown(ui().CountDownScreen));
    EXPECT_EQ(blue().gunAngle(), 0) << "unaimed through the countdown";
    constexpr float kSpan = 6;
    // Until the computer, left standing, drives out to a flank, its shells stop at the block.
    wait(4);
    EXPECT_EQ(hitPoints(true), Level_14::kHitPoints) << "red stood behind the barrier";
    wait(kSpan - 4);
    const float expected = kSpan / interval;
    EXPECT_GE(blue().shotsFired, expected * 0.93f);
    EXPECT_LE(blue().shotsFired, expected + 2);
    EXPECT_EQ(red().shotsFired, 0);
}

// For each red shot the computer drives for 3 s at its speed: toward red while farther than
// 5 units, away from it when closer; then it stands again.
TEST_P(ComputerByDifficulty, DrivesForThreeSecondsAfterEachRedShot) {
    const Difficulty d = GetParam();
    const float speed = Level_14_AI::driveSpeed(d);
    play(true, d);
    struct Case {
        const char* name;
        Vec2 blueAt;
        float closing;  // the sign of the change of distance
    };
    for (const Case& c : {Case{"far", {0, 3.8f}, -1}, Case{"near", {0, 0.9f}, 1}}) {
        SCOPED_TRACE(c.name);
        place(red(), {0, -3.2f});
        place(blue(), c.blueAt);
        wait(0.5f);
        EXPECT_EQ(velocityOf(blue()), (Vec2{0, 0})) << "it stands until red fires";
        // One shot of red's, into the left wall.
        red().time = 0;
        key("left shift", true);
        key("a", true);
        ASSERT_TRUE(waitFor([this] { return red().shotsFired > 0; }, 0.2f));
        key("a", false);
        key("left shift", false);
        const float shotAt = now();
        const float before = Vec2::distance(red().position(), blue().position());
        wait(0.1f);
        EXPECT_TRUE(computerSide().makeMovement);
        EXPECT_NEAR(velocityOf(blue()).length(), speed, 0.01f);
        const float after = Vec2::distance(red().position(), blue().position());
        EXPECT_GT((after - before) * c.closing, speed * 0.05f);
        EXPECT_NEAR(mathf::deltaAngle(blue().hullAngle(), blue().gunAngle()), 0, 0.01f) << "the hull turned with the gun";
        ASSERT_TRUE(waitFor([this] { return !computerSide().makeMovement; }, 3.5f));
        EXPECT_NEAR(now() - shotAt, Level_14_Tank::kDriveAfterRedShot, 0.05f);
        step(2);
        EXPECT_EQ(velocityOf(blue()), (Vec2{0, 0}));
        red().shotsFired = 0;
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerByDifficulty,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return nameOf(info.param); });

TEST_F(TankTest, TheComputersGunPointsStraightAtRedAndItsShellsFollowIt) {
    play(true, Difficulty::Medium);
    for (Vec2 redAt : {Vec2{-2, -3}, Vec2{2.2f, -0.8f}, Vec2{-0.5f, 2.5f}}) {
        SCOPED_TRACE(redAt.x);
        place(red(), redAt);
        const int fired = blue().shotsFired;
        ASSERT_TRUE(waitFor([&] { return blue().shotsFired > fired; }, 0.5f));
        const Vec2 toRed = (red().position() - blue().position()).normalized();
        EXPECT_NEAR(mathf::deltaAngle(blue().gunAngle(), tank_aim::computerGunAngle(toRed)), 0, 0.01f);
        ASSERT_FALSE(shells().empty());
        const Vec2 flight = shells().back()->rb.get()->velocity().normalized();
        EXPECT_NEAR(flight.x, toRed.x, 0.01f);
        EXPECT_NEAR(flight.y, toRed.y, 0.01f);
    }
}

// The blue tank's own stick steps do not run against the computer: its hidden sticks at rest
// would stop it every step, and blue's keys are nobody's.
TEST_F(TankTest, TheComputersTankTakesNoSticksAndNoKeys) {
    play(true, Difficulty::Hard);
    EXPECT_FALSE(shown(game()->blueJoystickTank));
    EXPECT_FALSE(shown(game()->blueJoystickGun));
    place(blue(), {0, 3.8f});
    key("left", true);
    key("right shift", true);
    key("return", true);
    wait(0.5f);
    EXPECT_NEAR(blue().position().x, 0, 1e-3f);
    EXPECT_EQ(blue().driveAxes(), (Vec2{0, 0}));
    EXPECT_EQ(blue().gunAxes(), (Vec2{0, 0}));
    computerSide().MakeMove();
    blue().offTime = 3;
    wait(0.5f);
    EXPECT_LT(blue().position().y, 3.8f - 0.5f * Level_14_AI::driveSpeed(Difficulty::Hard) * 0.8f) << "it drives";
}

// Decided while the computer's tank drives and red's is driven: behind the win screen both
// stand, nothing more is fired and nothing counts.
TEST_F(TankTest, BothTanksStandStillOnceTheMatchIsWon) {
    play(true, Difficulty::Hard);
    place(red(), {-1.8f, -3.8f});
    place(blue(), {0, 3.8f});
    game()->blueWins = 1;
    computerSide().MakeMove();
    blue().offTime = 3;
    holdStick(red().tankJoystick, kRedDrive, {1, 0});
    shell(red(), {0, 2.5f}, {0, 3.8f});
    ASSERT_TRUE(waitFor([this] { return game()->currentState == GameState::GameOver; }, 0.5f));
    EXPECT_FALSE(ui().DetectInput()) << "the win screen holds the gate";
    step(2);
    const Vec2 redAt = red().position(), blueAt = blue().position();
    const int blueShots = blue().shotsFired;
    wait(1.5f);
    EXPECT_EQ(velocityOf(red()), (Vec2{0, 0}));
    EXPECT_EQ(velocityOf(blue()), (Vec2{0, 0}));
    EXPECT_LT(Vec2::distance(red().position(), redAt), 1e-3f);
    EXPECT_LT(Vec2::distance(blue().position(), blueAt), 1e-3f);
    EXPECT_EQ(blue().shotsFired, blueShots) << "the computer's gun is silent";
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(game()->redWins, Level_14::kHitPoints);
    EXPECT_EQ(game()->blueWins, 0);
}

// --- Whole matches ------------------------------------------------------------------------------

struct Outcome {
    int redPoints, bluePoints;
    float seconds;
    bool decided;
};

// A plain red player: out from behind the barrier to the left, then its gun held on blue's
// tank wherever it goes, played to the decision.
Outcome fightTheComputer(TankTest& t, Difficulty d) {
    t.play(true, d);
    const float start = t.now();
    const Vec2 post{-1.9f, -3.6f};
    while (t.game()->currentState != GameState::GameOver && t.now() - start < 120) {
        const Vec2 toPost = post - t.red().position();
        t.holdStick(t.red().tankJoystick, TankTest::kRedDrive, toPost.length() > 0.1f ? toPost.normalized() : Vec2{});
        t.holdStick(t.red().gunJoystick, TankTest::kRedGun, (t.blue().position() - t.red().position()).normalized());
        t.step();
    }
    t.holdStick(t.red().tankJoystick, TankTest::kRedDrive, {});
    t.holdStick(t.red().gunJoystick, TankTest::kRedGun, {});
    return {t.game()->redWins, t.game()->blueWins, t.now() - start, t.game()->currentState == GameState::GameOver};
}

TEST_P(ComputerByDifficulty, AWholeMatchReachesItsOneDecision) {
    const Outcome o = fightTheComputer(*this, GetParam());
    ASSERT_TRUE(o.decided) << o.redPoints << ":" << o.bluePoints;
    EXPECT_TRUE((o.redPoints == 0) != (o.bluePoints == 0));
    wait(2);
    EXPECT_EQ(wins(), 1);
    EXPECT_TRUE(shown(o.redPoints == 0 ? ui().BlueWinScreen : ui().RedWinScreen));
}

// A red who never fires (or never touches the sticks) still meets an end: the computer,
// left standing, drives out to a flank of the centre block, where its shells reach red.
TEST_P(ComputerByDifficulty, AMatchAgainstAnIdleRedEnds) {
    play(true, GetParam());
    ASSERT_TRUE(waitFor([&] { return game()->currentState == GameState::GameOver; }, 120))
        << "red " << game()->redWins << " blue " << game()->blueWins;
    EXPECT_EQ(game()->redWins, 0) << "red's tank is out of hit points";
}

// The same red player against Easy and against Hard: Hard's faster gun takes red's points
// off that Easy's never does.
TEST_F(TankTest, HardTakesMoreOffRedThanEasy) {
    const Outcome easy = fightTheComputer(*this, Difficulty::Easy);
    SetUp();
    const Outcome hard = fightTheComputer(*this, Difficulty::Hard);
    ASSERT_TRUE(easy.decided && hard.decided);
    EXPECT_EQ(easy.bluePoints, 0) << "red beats Easy";
    EXPECT_GT(easy.redPoints, hard.redPoints + 3);
    EXPECT_GT(hard.bluePoints, easy.bluePoints);
}

}  // namespace
}  // namespace fo::game::testing
