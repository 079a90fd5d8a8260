// Traffic crashes and rams: what each car's crash lock lets count, a car out whatever its
// health went below, and two cars that meet parting and then both standing still.
#include <ostream>
#include <string>

#include "game/levels/08_traffic_jam/tests/clash_fixture.hpp"

namespace fo::game::testing {
namespace {

using Car = ClashTest::Car;

struct TwoCrashes {
    const char* name;
    Car car;
    float gap;      // seconds from the first crash to the second
    int healthAfter;
};
void PrintTo(const TwoCrashes& c, std::ostream* os) { *os << c.name; }

const TwoCrashes kCrashLocks[] = {
    {"RedWithinItsSecond", Car::Red, 0.5f, 75},
    {"RedAfterItsSecond", Car::Red, 1.2f, 50},
    {"BlueWithinItsTenth", Car::Blue, 0.05f, 75},
    {"BlueAfterItsTenth", Car::Blue, 0.25f, 50},
    // The computer's car has no lock: every crash costs it.
    {"ComputerCloseTogether", Car::Computer, 0.05f, 50},
};

class CrashLocks : public ClashTest, public ::testing::WithParamInterface<TwoCrashes> {};

TEST_P(CrashLocks, ASecondCrashCountsOnlyOnceTheCarsLockHasEnded) {
    const TwoCrashes& c = GetParam();
    play(vsComputer(c.car));
    holdTraffic(2.5f);
    if (vsComputer(c.car)) parkComputer();
    ASSERT_TRUE(crashInto(c.car)) << "no first crash";
    const float first = now();
    EXPECT_EQ(healthOf(c.car), 75);
    EXPECT_NEAR(car_parts::damageShown(carObject(ClashTest::isRed(c.car))), 0.25f, 1e-5f);
    EXPECT_EQ(countOf("sound", game()->carCrash.name + " "), 1);
    backOff(c.car);
    wait(c.gap - (now() - first) - Engine::kHeadlessFrame);
    place(ClashTest::isRed(c.car), touchingTraffic(ClashTest::laneOf(c.car)));
    step(4);
    EXPECT_EQ(healthOf(c.car), c.healthAfter);
    const int counted = (100 - c.healthAfter) / Level_08_Car::kCrashDamage;
    EXPECT_NEAR(car_parts::damageShown(carObject(ClashTest::isRed(c.car))), 0.25f * float(counted), 1e-5f);
    EXPECT_EQ(countOf("sound", game()->carCrash.name + " "), counted);
    EXPECT_NE(game()->currentState, GameState::GameOver);
}

INSTANTIATE_TEST_SUITE_P(Cars, CrashLocks, ::testing::ValuesIn(kCrashLocks),
                         [](const auto& info) { return std::string(info.param.name); });

struct LowStart {
    const char* name;
    Car car;
    int startHealth;
    int crashes;
    Player winner;
};
void PrintTo(const LowStart& c, std::ostream* os) { *os << c.name; }

class OutBelowNothing : public ClashTest, public ::testing::WithParamInterface<LowStart> {};

// A start that is not a multiple of 25 takes a car below nothing: it is out all the same,
// showing nothing left, and the match is decided for the other side.
TEST_P(OutBelowNothing, ACarPushedPastNothingIsOutAtNothing) {
    const LowStart& c = GetParam();
    play(vsComputer(c.car));
    holdTraffic(2.5f);
    if (vsComputer(c.car)) parkComputer();
    setHealth(c.car, c.startHealth);
    for (int i = 0; i < c.crashes; ++i) {
        ASSERT_TRUE(crashInto(c.car)) << "crash " << i + 1;
        backOff(c.car);
        if (i + 1 < c.crashes) {
            EXPECT_NE(game()->currentState, GameState::GameOver);
            wait(Level_08_RedCar::kCrashLock + 0.1f);
        }
    }
    EXPECT_EQ(healthOf(c.car), 0);
    EXPECT_EQ(game()->currentState, GameState::GameOver);
    EXPECT_EQ(game()->decidedWinner(), c.winner);
    EXPECT_EQ(countOf("sound", game()->carDestroy.name + " "), 1);
    ASSERT_TRUE(waitFor([this] { return winnersShown() == 1; }, 1.5f));
}

INSTANTIATE_TEST_SUITE_P(Cars, OutBelowNothing,
                         ::testing::Values(LowStart{"RedFromThirty", Car::Red, 30, 2, Player::Player2},
                                           LowStart{"BlueFromTen", Car::Blue, 10, 1, Player::Player1},
                                           LowStart{"ComputerFromForty", Car::Computer, 40, 2, Player::Player1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClashTest, NoCrashCountsOnceTheMatchIsDecided) {
    for (Car c : {Car::Red, Car::Blue, Car::Computer}) {
        SCOPED_TRACE(c == Car::Red ? "red" : c == Car::Blue ? "blue" : "computer");
        SetUp();
        play(vsComputer(c));
        holdTraffic(2.5f);
        if (vsComputer(c)) parkComputer();
        // The other side out first.
        if (isRed(c)) setHealth(vsComputer(c) ? Car::Computer : Car::Blue, 0);
        else setHealth(Car::Red, 0);
        game()->CheckWinCondition();
        ASSERT_EQ(game()->currentState, GameState::GameOver);
        const int before = healthOf(c);
        place(isRed(c), touchingTraffic(laneOf(c)));
        step(5);
        EXPECT_EQ(healthOf(c), before);
        EXPECT_EQ(countOf("sound", game()->carCrash.name + " "), 0);
        wait(2);
        EXPECT_EQ(winnersShown(), 1);
    }
}

// --- Ramming ---------------------------------------------------------------------------------

class Rams : public ClashTest, public ::testing::WithParamInterface<bool> {};

// The cars part along the line between them, the joysticks have no hold of them for the
// moment of the push, and then both stand where the push left them: the blue car does not
// slide on off its way (off the screen or into the water).
TEST_P(Rams, TheCarsPartThenBothStandStill) {
    const bool vsComputer = GetParam();
    play(vsComputer);
    holdTraffic(-20);  // out of the way
    if (vsComputer) parkComputer();
    place(false, {0, 0.5f});
    place(true, {0, -0.38f});
    hold("d");  // red steers across while the ram holds it
    ASSERT_TRUE(waitFor([this] { return game()->isColided; }, 0.2f));
    const float hitAt = now();
    const Vec2 redAt = carAt(true), blueAt = carAt(false);
    EXPECT_EQ(countOf("sound", game()->carCrash.name + " "), 1);
    step(3);
    EXPECT_TRUE(game()->isColided);
    EXPECT_LT(body(true).velocity().y, 0) << "red is pushed down, away from blue";
    EXPECT_GT(body(false).velocity().y, 0) << "blue is pushed up, away from red";
    EXPECT_NEAR(carAt(true).x, redAt.x, 0.02f) << "red's steering is held while the cars part";
    ASSERT_TRUE(waitFor([this] { return !game()->isColided; }, 0.2f));
    EXPECT_NEAR(now() - hitAt, Level_08_RedCar::kRamLock, 0.035f);
    EXPECT_EQ(body(true).velocity(), (Vec2{0, 0}));
    EXPECT_EQ(body(false).velocity(), (Vec2{0, 0}));
    const float apart = carAt(false).y - carAt(true).y;
    EXPECT_GT(apart, blueAt.y - redAt.y + 0.5f) << "they parted";
    const Vec2 blueStood = carAt(false);
    wait(0.5f);
    EXPECT_NEAR(carAt(false).x, blueStood.x, 1e-4f) << "blue stays where the push left it";
    EXPECT_NEAR(carAt(false).y, blueStood.y, 1e-4f);
    EXPECT_GT(carAt(true).x, redAt.x + 1.5f) << "red steers again once the lock is over";
    lift("d");
    EXPECT_EQ(healthOf(Car::Red), 100) << "a ram costs no health";
}

INSTANTIATE_TEST_SUITE_P(Modes, Rams, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "AgainstTheComputer" : "TwoPlayers"); });

}  // namespace
}  // namespace fo::game::testing
