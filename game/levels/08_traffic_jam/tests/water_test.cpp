// The water and the decision: each car in each mode out at once in the water, the traffic
// and the road stopped, the winner shown once 1.25 s later; a car taken by the water once,
// by one handler; red winning when both are out in the same check.
#include <ostream>
#include <string>

#include "engine/tween/tweens.hpp"
#include "game/levels/08_traffic_jam/tests/clash_fixture.hpp"

namespace fo::game::testing {
namespace {

using Car = ClashTest::Car;

struct Splash {
    const char* name;
    Car car;
    Player winner;
};
void PrintTo(const Splash& s, std::ostream* os) { *os << s.name; }

class IntoTheWater : public ClashTest, public ::testing::WithParamInterface<Splash> {
public:
    // Where the car stood the frame before the water took it.
    Vec2 lastOnTheRoad;

    // The car driven (or, the computer's, pushed) over its edge of the road, up to the first
    // frame it is out.
    bool goIn(Car c) {
        switch (c) {
            case Car::Red:
                place(true, {1, -4.9f});
                hold("s");
                break;
            case Car::Blue:
                place(false, {1, 4.9f});
                hold("up");
                break;
            case Car::Computer:
                place(false, {1, 5.2f});
                break;
        }
        return waitFor(
            [&] {
                if (healthOf(c) == 0) return true;
                lastOnTheRoad = carAt(isRed(c));
                return false;
            },
            0.3f);
    }
};

TEST_P(IntoTheWater, TheCarIsOutAtOnceAndTheWinnerComesOnceAfterAPause) {
    const Splash& c = GetParam();
    play(vsComputer(c.car), Difficulty::Hard);
    wait(1.0f);  // the traffic under way, the computer on its loop
    const float roadBefore = game()->roadOffset;
    step();
    EXPECT_NE(game()->roadOffset, roadBefore) << "the road runs until then";
    ASSERT_TRUE(goIn(c.car));
    const float inAt = now();
    // Out at once, whatever health it had, and everything stops.
    EXPECT_EQ(game()->currentState, GameState::GameOver);
    EXPECT_EQ(game()->decidedWinner(), c.winner);
    EXPECT_FALSE(game()->canMoveCar);
    EXPECT_EQ(splashes(), 1);
    const float trafficAt = trafficX(), roadAt = game()->roadOffset;
    const Vec2 otherAt = carAt(!isRed(c.car));
    // The car drops a unit out of the road and shrinks away, once.
    wait(0.1f);
    EXPECT_EQ(winnersShown(), 0);
    ASSERT_TRUE(waitFor([this] { return winnersShown() > 0; }, 1.5f));
    EXPECT_NEAR(now() - inAt, Level_08::kWinnerDelay, 0.04f);
    EXPECT_TRUE(shown(c.winner == Player::Player1 ? ui().RedWinScreen : ui().BlueWinScreen));
    // A unit past where it went in (at most a step from its last place).
    const float drop = (carAt(isRed(c.car)).y - lastOnTheRoad.y) * (isRed(c.car) ? -1.0f : 1.0f);
    EXPECT_NEAR(drop, 1.0f, 0.1f) << "out of the road, on its own side";
    EXPECT_NEAR(carObject(isRed(c.car)).transform().localScale.x, 0, 1e-4f);
    EXPECT_EQ(trafficX(), trafficAt);
    EXPECT_EQ(game()->roadOffset, roadAt);
    EXPECT_LT((carAt(!isRed(c.car)) - otherAt).length(), 1e-3f) << "the other car stands";
    wait(1.5f);
    EXPECT_EQ(winnersShown(), 1);
    EXPECT_EQ(allWins(), 1);
    EXPECT_EQ(splashes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cars, IntoTheWater,
                         ::testing::Values(Splash{"RedTwoPlayers", Car::Red, Player::Player2},
                                           Splash{"BlueTwoPlayers", Car::Blue, Player::Player1},
                                           Splash{"RedAgainstTheComputer", Car::Red, Player::Player2},
                                           Splash{"TheComputersCar", Car::Computer, Player::Player1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A player's blue car is the water's only through its own handler: one splash, one drop up
// the screen (not a second drop down it from the water patch), one winner; and the car
// sinking in the water touches off nothing more, however long it lies there.
TEST_F(ClashTest, APlayersBlueCarIsTakenByTheWaterOnceByOneHandler) {
    play(false);
    place(false, {-1, 4.9f});
    hold("up");
    ASSERT_TRUE(waitFor([this] { return blue().carHealth == 0; }, 0.3f));
    // Pushed back over the edge while it goes under.
    place(false, {-1, 4.9f});
    step();
    place(false, {-1, 5.3f});
    wait(3.0f);
    EXPECT_EQ(splashes(), 1);
    EXPECT_EQ(winnersShown(), 1);
    EXPECT_EQ(allWins(), 1);
    EXPECT_TRUE(blue().inWater());
    EXPECT_EQ(tween::liveCountOf(blueObject()), 0u) << "one sinking, finished";
    // It went in as its side crossed the road's edge, and dropped one unit up from there.
    const float edge = car_clash::kRoadHalf - car_looks::kCarSize.y / 2;
    EXPECT_NEAR(carAt(false).y, edge + car_parts::kDropDistance, 0.1f) << "one drop, up the screen";
}

// Red's water lock is its own: a crash's lock ending while red sinks does not open it.
TEST_F(ClashTest, RedsWaterLockOutlastsItsCrashLock) {
    play(false);
    holdTraffic(2.5f);
    ASSERT_TRUE(crashInto(Car::Red));
    backOff(Car::Red);
    place(true, {-2, -4.9f});
    hold("s");
    ASSERT_TRUE(waitFor([this] { return red().carHealth == 0; }, 0.3f));
    EXPECT_EQ(red().col, 1);
    wait(Level_08::kWinnerDelay + 0.05f);  // the crash lock has ended meanwhile
    EXPECT_EQ(red().colCar, 0);
    EXPECT_EQ(red().col, 1);
    EXPECT_EQ(splashes(), 1);
    EXPECT_EQ(winnersShown(), 1);
}

TEST_F(ClashTest, BothOutInOneCheckIsRedsMatch) {
    for (bool vsComputer : {false, true}) {
        SCOPED_TRACE(vsComputer ? "against the computer" : "two players");
        SetUp();
        play(vsComputer);
        setHealth(Car::Red, 0);
        setHealth(vsComputer ? Car::Computer : Car::Blue, 0);
        game()->CheckWinCondition();
        game()->CheckWinCondition();  // a second check finds the match decided
        EXPECT_EQ(game()->decidedWinner(), Player::Player1);
        ASSERT_TRUE(waitFor([this] { return winnersShown() > 0; }, 1.5f));
        EXPECT_TRUE(shown(ui().RedWinScreen));
        wait(1.0f);
        EXPECT_EQ(winnersShown(), 1);
        EXPECT_EQ(prefs().getInt("AllTimesRed", 0), 1);
    }
}

}  // namespace
}  // namespace fo::game::testing
