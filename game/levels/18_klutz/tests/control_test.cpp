// How a side's controls move its runner: sideways and up, never down, still at once when let
// go; the same from keys, a finger on the joystick (blue's turned one too) and a pad; and
// the view following red, shaken or not.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/feedback/camera_shake.hpp"
#include "game/levels/18_klutz/tests/klutz_fixture.hpp"

namespace fo::game::testing {
namespace {

constexpr float kSpeed = klutz_track::kMovementSpeed;
constexpr float kDiagonal = kSpeed * 0.70710678f;

struct KeysCase {
    const char* name;
    std::vector<std::string> keys;
    Vec2 velocity;
};
void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class KeysToVelocity : public KlutzTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(KeysToVelocity, SidewaysAndUpButNeverDown) {
    const KeysCase& c = GetParam();
    start(false);
    // Clear of every crate, so the body goes where it is sent.
    place(red(), {-1.5f, -4});
    place(blue(), {1.5f, -4});
    for (const std::string& k : c.keys) hold(k);
    step(3);
    for (bool isRed : {true, false}) {
        SCOPED_TRACE(isRed ? "red" : "blue");
        Level_18_Character& r = runner(isRed);
        const Vec2 v = r.commandedVelocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-3f);
        EXPECT_NEAR(body(r).velocity().x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(body(r).velocity().y, c.velocity.y, 1e-3f);
        EXPECT_GE(r.position().y, -4.0f - 1e-4f) << "never back down the track";
        EXPECT_EQ(r.characterNumber, c.velocity == Vec2{} ? Level_18_Character::kIdle : Level_18_Character::kRunning);
    }
    // Let go: still from the next physics step, where it stands.
    for (const std::string& k : c.keys) lift(k);
    step();
    EXPECT_EQ(red().commandedVelocity(), (Vec2{0, 0}));
    step(2);  // at least one physics step
    const Vec2 at = red().position();
    EXPECT_EQ(body(red()).velocity(), (Vec2{0, 0}));
    step(10);
    EXPECT_EQ(red().position(), at);
    EXPECT_EQ(red().characterNumber, Level_18_Character::kIdle);
}

// Each key is named for both sides: red's, then blue's.
std::vector<std::string> both(std::initializer_list<std::pair<const char*, const char*>> keys) {
    std::vector<std::string> out;
    for (const auto& [r, b] : keys) {
        out.push_back(r);
        out.push_back(b);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysToVelocity,
    ::testing::Values(KeysCase{"Up", both({{"w", "up"}}), {0, kSpeed}},
                      KeysCase{"Left", both({{"a", "left"}}), {-kSpeed, 0}},
                      KeysCase{"UpRight", both({{"w", "up"}, {"d", "right"}}), {kDiagonal, kDiagonal}},
                      KeysCase{"Down", both({{"s", "down"}}), {0, 0}},
                      KeysCase{"DownLeft", both({{"s", "down"}, {"a", "left"}}), {-kDiagonal, 0}},
                      KeysCase{"Nothing", {}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KlutzTest, TheJoysticksReadInTrackTermsAndRestAtExactlyNothing) {
    start(false);
    place(red(), {-1.5f, -4});
    place(blue(), {1.5f, -4});
    for (bool isRed : {true, false}) {
        SCOPED_TRACE(isRed ? "red" : "blue");
        const int finger = isRed ? kRedFinger : kBlueFinger;
        const Vec2 c = stickCentre(isRed);
        fingerDown(finger, c);
        step();
        // Towards the top edge of the screen is up the track, from either end.
        fingerMove(finger, c + Vec2{0, -300});
        step(3);
        EXPECT_NEAR(runner(isRed).commandedVelocity().x, 0, 1e-3f);
        EXPECT_NEAR(runner(isRed).commandedVelocity().y, kSpeed, 1e-3f);
        // Towards the bottom edge: nothing, and a slight lean inside the dead zone is nothing too.
        fingerMove(finger, c + Vec2{0, 300});
        step(2);
        EXPECT_EQ(runner(isRed).commandedVelocity(), (Vec2{0, 0}));
        fingerMove(finger, c + Vec2{6, 0});
        step(2);
        EXPECT_EQ(runner(isRed).commandedVelocity(), (Vec2{0, 0}));
        fingerMove(finger, c + Vec2{300, 0});
        step(3);
        EXPECT_NEAR(runner(isRed).commandedVelocity().x, kSpeed, 1e-3f) << "right on the screen is right on the track";
        fingerUp(finger);
        step();
        EXPECT_EQ(runner(isRed).commandedVelocity(), (Vec2{0, 0}));
        step(2);
        EXPECT_EQ(body(runner(isRed)).velocity(), (Vec2{0, 0}));
    }
}

TEST_F(KlutzTest, PadsSteerTheirSidesAndASpringingStickAtRestIsStill) {
    start(false);
    place(red(), {-1.5f, -4});
    place(blue(), {1.5f, -4});
    engine->input().setStick(0, {0, 0.8f});
    engine->input().setStick(1, {-0.6f, 0});
    step(3);
    EXPECT_NEAR(red().commandedVelocity().y, 0.8f * kSpeed, 1e-3f);
    EXPECT_NEAR(blue().commandedVelocity().x, -0.6f * kSpeed, 1e-3f);
    // A stick springing back overshoots a little round the middle: that is standing still.
    engine->input().setStick(0, {0.05f, -0.1f});
    engine->input().setStick(1, {0, 0});
    step();
    EXPECT_EQ(red().commandedVelocity(), (Vec2{0, 0}));
    EXPECT_EQ(blue().commandedVelocity(), (Vec2{0, 0}));
}

TEST_F(KlutzTest, NothingDriftsTheRunners) {
    start(false);
    for (bool isRed : {true, false}) {
        EXPECT_EQ(body(runner(isRed)).gravityScale(), 0.0f);
        EXPECT_TRUE(body(runner(isRed)).freezeRotation());
    }
    const Vec2 at = red().position();
    wait(2.0f);
    EXPECT_EQ(red().position(), at);
}

TEST_F(KlutzTest, TheComputersSideTakesNoKeysAndShowsNoJoystick) {
    start(true);
    EXPECT_FALSE(shown(game()->blueController));
    // Red phase: the computer stands, whatever blue's keys say.
    until(6.0f);
    ASSERT_EQ(robot().phase(), Level_18_Robot::Phase::Watch);
    hold("up");
    step(5);
    EXPECT_EQ(blue().commandedVelocity(), (Vec2{0, 0}));
    EXPECT_FALSE(blue().isDead);
}

struct FollowCase {
    const char* name;
    float redY;
    float viewY;
};
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class ViewFollow : public KlutzTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(ViewFollow, TheViewAndItsEdgesFollowRedWithinTheTrackShakeOrNot) {
    const FollowCase& c = GetParam();
    start(false);
    // Blue alongside, so no edge meets it.
    place(red(), {-3.4f, c.redY});
    place(blue(), {3.4f, c.redY});
    CameraShake* shake = CameraShake::Instance(rt());
    ASSERT_NE(shake, nullptr);
    for (bool shaking : {false, true}) {
        SCOPED_TRACE(shaking ? "shaking" : "at rest");
        if (shaking) shake->TriggerShake();
        step(3);
        EXPECT_NEAR(camera().transform().localPosition.y, c.viewY, 1e-4f);
        EXPECT_NEAR(game()->boundsRoot.get()->transform().position().y, c.viewY, 1e-4f);
        const float half = game()->adjustedSize;
        EXPECT_NEAR(game()->allBounds[2].get()->transform().position().y, c.viewY - half, 1e-4f);
        EXPECT_NEAR(game()->allBounds[3].get()->transform().position().y, c.viewY + half, 1e-4f);
        // The shake sways the picture about the followed place and lands back on it.
        EXPECT_EQ(shaking, camera().shakeOffset != Vec3{});
        EXPECT_NEAR(shake->initialPosition.y, c.viewY, 1e-4f);
    }
    wait(shake->shakeDuration + 0.1f);
    EXPECT_EQ(camera().shakeOffset, Vec3{});
    EXPECT_NEAR(camera().transform().localPosition.y, c.viewY, 1e-4f);
    EXPECT_FALSE(anyoneShot());
}

INSTANTIATE_TEST_SUITE_P(Heights, ViewFollow,
                         ::testing::Values(FollowCase{"AtTheStart", -5, 0}, FollowCase{"HalfWayUp", 10, 10},
                                           FollowCase{"NearTheFinish", 21, 17}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
