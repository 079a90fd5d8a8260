// Driving, aiming and firing from the sticks: the hull and the gun turning toward the push
// for either side, the shot every fifth of a second while the gun stick is held (also with
// long frames), the cooldown kept while it rests, and one gun pulse at a time.
#include <cmath>
#include <ostream>

#include "game/levels/14_tank/tank_aim.hpp"
#include "game/levels/14_tank/tests/tank_fixture.hpp"

namespace fo::game::testing {
namespace {

struct Push {
    const char* name;
    bool red;
    Vec2 way;      // the stick's push, screen terms
    float degrees;  // where the hull and the gun come to rest
};
void PrintTo(const Push& p, std::ostream* os) { *os << p.name; }

// Red's barrel is drawn along +y, blue's along -y: the same push turns the two guns half a
// turn apart, and both barrels end up along the push.
const Push kPushes[] = {
    {"RedUp", true, {0, 1}, 0},    {"RedRight", true, {1, 0}, -90},    {"RedDownLeft", true, {-0.7f, -0.7f}, 135},
    {"BlueDown", false, {0, -1}, 0}, {"BlueRight", false, {1, 0}, 90}, {"BlueUpLeft", false, {-0.7f, 0.7f}, -135},
};

class TankPush : public TankTest, public ::testing::WithParamInterface<Push> {};

TEST_P(TankPush, TheTankDrivesAndTheGunTurnsAndFiresAlongThePush) {
    const Push& p = GetParam();
    play(false);
    Level_14_Tank& t = tank(p.red);
    place(t, {0, p.red ? -2.5f : 2.5f});
    const Vec2 way = p.way.normalized();
    holdStick(t.tankJoystick, p.red ? kRedDrive : kBlueDrive, p.way);
    wait(0.1f);
    const Vec2 v = velocityOf(t);
    EXPECT_NEAR(v.x, way.x * t.movementSpeed, 0.05f * t.movementSpeed);
    EXPECT_NEAR(v.y, way.y * t.movementSpeed, 0.05f * t.movementSpeed);
    wait(1.1f);
    holdStick(t.tankJoystick, p.red ? kRedDrive : kBlueDrive, {});
    step(2);
    EXPECT_NEAR(mathf::deltaAngle(t.hullAngle(), tank_aim::hullAngle(way)), 0, 1);
    EXPECT_EQ(velocityOf(t), (Vec2{0, 0})) << "the stick at rest stops the tank";
    place(t, {0, p.red ? -2.5f : 2.5f});  // in the open, where its shells fly a while
    holdStick(t.gunJoystick, p.red ? kRedGun : kBlueGun, p.way);
    wait(1.0f);
    EXPECT_NEAR(mathf::deltaAngle(t.gunAngle(), p.degrees), 0, 1);
    const int fired = t.shotsFired;
    EXPECT_GE(fired, 4);
    ASSERT_TRUE(waitFor([&] { return t.shotsFired > fired; }, 0.3f));
    ASSERT_FALSE(shells().empty());
    const Vec2 flight = shells().back()->rb.get()->velocity();
    EXPECT_NEAR(flight.x, way.x * 20, 0.3f);
    EXPECT_NEAR(flight.y, way.y * 20, 0.3f);
    EXPECT_EQ(hitPoints(p.red), Level_14::kHitPoints) << "its own shells pass its hull";
}

INSTANTIATE_TEST_SUITE_P(Pushes, TankPush, ::testing::ValuesIn(kPushes),
                         [](const auto& info) { return std::string(info.param.name); });

// Red's gun held over its open left flank for `seconds` of frames `frame` long each.
int shotsHeld(TankTest& t, float frame, float seconds) {
    t.place(t.red(), {-1.5f, -3.8f});
    const int before = t.red().shotsFired;
    t.key("left shift", true);
    t.key("a", true);
    const int frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; ++i) t.engine->frame(frame);
    t.key("a", false);
    t.key("left shift", false);
    t.step();
    return t.red().shotsFired - before;
}

struct FrameCase {
    const char* name;
    float frame;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class TankFireRate : public TankTest, public ::testing::WithParamInterface<FrameCase> {};

// With tenth-of-a-second frames the cooldown runs 0.2 - 0.1 - 0.1 down to exactly 0: that
// fires too, rather than leaving the gun silent for the rest of the match.
TEST_P(TankFireRate, AHeldGunFiresEveryFifthOfASecond) {
    play(false);
    const int shots = shotsHeld(*this, GetParam().frame, 2.0f);
    EXPECT_GE(shots, 9);
    EXPECT_LE(shots, 10);
}

INSTANTIATE_TEST_SUITE_P(Frames, TankFireRate,
                         ::testing::Values(FrameCase{"SixtiethOfASecond", 1.0f / 60}, FrameCase{"TenthOfASecond", 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TankTest, ARestingGunStickKeepsTheCooldownWhereItWas) {
    play(false);
    place(red(), {-1.5f, -3.8f});
    holdStick(red().gunJoystick, kRedGun, {-1, 0});
    ASSERT_TRUE(waitFor([this] { return red().shotsFired == 1; }, 0.5f));
    wait(0.1f);
    holdStick(red().gunJoystick, kRedGun, {});
    step();
    const float left = red().time;
    EXPECT_GT(left, 0.05f);
    EXPECT_LT(left, 0.15f);
    wait(1.0f);
    EXPECT_FLOAT_EQ(red().time, left);
    EXPECT_EQ(red().shotsFired, 1);
    // Aimed again, the shot comes once what was left has run down, not a whole cooldown later.
    const float aimedAt = now();
    holdStick(red().gunJoystick, kRedGun, {-1, 0});
    ASSERT_TRUE(waitFor([this] { return red().shotsFired == 2; }, 0.5f));
    EXPECT_NEAR(now() - aimedAt, left + Engine::kHeadlessFrame, 0.04f);
}

TEST_F(TankTest, ShotsCloserThanAPulseRestartItRatherThanStackingTwo) {
    play(false);
    GameObject& gun = *blue().gunSprite.get();
    blue().SpawnFireBall();
    wait(0.05f);
    blue().SpawnFireBall();
    EXPECT_EQ(tween::liveCountOf(gun), 1u);
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        step();
        largest = std::max(largest, gun.transform().localScale.x);
    }
    EXPECT_LE(largest, 1.1f + 1e-4f);
    EXPECT_EQ(tween::liveCountOf(gun), 0u);
    EXPECT_EQ(gun.transform().localScale, (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace fo::game::testing
