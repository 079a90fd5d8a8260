// Hold to fly: a side's finger on its own half, its button key or its pad's A fires the
// jetpack every physics step (the flame shows, and the jetpack sounds when sound is on);
// letting go lets the rider fall to its deck. Each rider stops climbing under its own
// ceiling, blue's at the middle of the screen; two fingers fly as one; and against the
// computer blue's half and keys fly nothing.
#include "game/levels/21_space_kill/tests/jetpack_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace jetpack;

// What one physics step of thrust leaves: the climb set, less one step of the rider's gravity.
constexpr float kClimbAfterStep = 2.0f - kRiderGravity * Time::kFixedDeltaTime;

struct HoldCase {
    const char* name;
    bool red;
    bool vsComputer;
    enum How { Finger, TwoFingers, Key, Pad } how;
    bool flies;
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

const HoldCase kHolds[] = {
    {"RedFinger", true, false, HoldCase::Finger, true},
    {"RedTwoFingers", true, false, HoldCase::TwoFingers, true},
    {"RedKey", true, false, HoldCase::Key, true},
    {"RedPad", true, false, HoldCase::Pad, true},
    {"RedFingerAgainstTheComputer", true, true, HoldCase::Finger, true},
    {"BlueFinger", false, false, HoldCase::Finger, true},
    {"BlueTwoFingers", false, false, HoldCase::TwoFingers, true},
    {"BlueKey", false, false, HoldCase::Key, true},
    {"BluePad", false, false, HoldCase::Pad, true},
    {"BlueFingerAgainstTheComputer", false, true, HoldCase::Finger, false},
    {"BlueKeyAgainstTheComputer", false, true, HoldCase::Key, false},
};

class Hold : public JetpackTest, public ::testing::WithParamInterface<HoldCase> {
public:
    void press(const HoldCase& c, bool down) {
        switch (c.how) {
            case HoldCase::Finger:
                if (down) holdHalf(c.red, kRedFinger);
                else fingerUp(kRedFinger);
                break;
            case HoldCase::TwoFingers:
                if (down) {
                    fingerDown(kRedFinger, halfPoint(c.red));
                    fingerDown(kBlueFinger, halfPoint(c.red) + Vec2{120, 40});
                } else {
                    fingerUp(kRedFinger);
                    fingerUp(kBlueFinger);
                }
                break;
            case HoldCase::Key: key(buttonKey(c.red), down); break;
            case HoldCase::Pad: key(c.red ? "pad0 a" : "pad1 a", down); break;
        }
    }
};

TEST_P(Hold, FiresEveryStepWhileHeldAndFallsWhenLetGo) {
    const HoldCase& c = GetParam();
    playQuiet(c.vsComputer);
    const float rest = riderY(c.red);
    const float up = c.red ? 1.0f : -1.0f;  // blue climbs toward -y
    Level_21_JoyRider& r = rider(c.red);
    AudioSource& fly = *(c.red ? game().redFlySource : game().blueFlySource).get();

    press(c, true);
    step(2);
    const int thrusts = r.thrusts;
    step(30);  // half a second: 25 physics steps
    if (!c.flies) {
        EXPECT_FALSE(shown(game().blueHint)) << "blue's half says nothing of flying";
        EXPECT_EQ(r.thrusts, 0);
        EXPECT_FALSE(r.isFiring());
        EXPECT_NEAR(riderY(c.red), rest, 1e-3f) << "the computer's rider took the side's hold";
        EXPECT_FALSE(shown(r._fireTrail));
        return;
    }
    EXPECT_EQ(r.thrusts - thrusts, 25) << "one thrust a physics step, however many fingers";
    EXPECT_NEAR(body(c.red).velocity().y, up * kClimbAfterStep, 1e-3f);
    EXPECT_GT((riderY(c.red) - rest) * up, 0.9f) << "half a second's climb";
    EXPECT_TRUE(r.isFiring());
    EXPECT_TRUE(shown(r._fireTrail));
    EXPECT_TRUE(fly.isPlaying());
    EXPECT_EQ(fly.volume, 1.0f);
    EXPECT_EQ(rider(!c.red).thrusts, 0) << "the other side's rider is not flown";

    press(c, false);
    step(2);
    EXPECT_FALSE(r.isFiring());
    EXPECT_FALSE(shown(r._fireTrail));
    EXPECT_FALSE(fly.isPlaying());
    EXPECT_EQ(fly.volume, 0.0f);
    const int held = r.thrusts;
    wait(3);
    EXPECT_EQ(r.thrusts, held);
    EXPECT_NEAR(riderY(c.red), rest, 0.02f) << "back down on its deck";
}

INSTANTIATE_TEST_SUITE_P(Ways, Hold, ::testing::ValuesIn(kHolds), [](const auto& info) { return std::string(info.param.name); });

// Each rider held for long climbs to just under its own ceiling, stops there and stays;
// blue's look goes the way it climbs, so its own deck never holds it down.
TEST_F(JetpackTest, AHeldRiderStopsUnderItsOwnCeiling) {
    playQuiet(false);
    holdHalf(true, kRedFinger);
    holdHalf(false, kBlueFinger);
    wait(4);
    for (bool red : {true, false}) {
        SCOPED_TRACE(red ? "red" : "blue");
        const float below = red ? kCeilingY - riderY(true) : riderY(false) + kCeilingY;  // blue's ceiling at +0.65
        EXPECT_GE(below, rider(red).raycastDistance - 0.1f) << "went up into its ceiling";
        EXPECT_LE(below, rider(red).raycastDistance + 0.1f) << "stopped short of its ceiling";
        EXPECT_TRUE(rider(red).isFiring());
    }
    const float redAt = riderY(true), blueAt = riderY(false);
    wait(2);
    EXPECT_NEAR(riderY(true), redAt, 0.1f);
    EXPECT_NEAR(riderY(false), blueAt, 0.1f);
}

// With sound switched off the jetpack is silent, flame or not.
TEST_F(JetpackTest, TheJetpackIsSilentWithSoundSwitchedOff) {
    prefs().setInt("Sound", 1);
    playQuiet(false);
    key(buttonKey(true), true);
    step(5);
    ASSERT_TRUE(rider(true).isFiring());
    EXPECT_TRUE(shown(rider(true)._fireTrail));
    EXPECT_FALSE(game().redFlySource.get()->isPlaying());
    EXPECT_EQ(game().redFlySource.get()->volume, 0.0f);
}

// Nothing flies before play or after the decision, and a key held from before play counts
// only once pressed again.
TEST_F(JetpackTest, NoFlightOutsidePlay) {
    open();
    chooseMode(false);
    key(buttonKey(true), true);
    holdHalf(false, kBlueFinger);
    wait(1.0f);
    EXPECT_EQ(rider(true).thrusts + rider(false).thrusts, 0) << "flew in the countdown";
    wait(1.0f);
    EXPECT_EQ(rider(true).thrusts, 0) << "a key held through the countdown flew";
    EXPECT_GT(rider(false).thrusts, 0) << "a finger still down once play opens flies";
    key(buttonKey(true), false);
    step();
    key(buttonKey(true), true);
    step(3);
    EXPECT_GT(rider(true).thrusts, 0);

    game().CheckWinCondition();
    ASSERT_TRUE(decided());
    const int red = rider(true).thrusts, blue = rider(false).thrusts;
    step(10);
    EXPECT_EQ(rider(true).thrusts, red);
    EXPECT_EQ(rider(false).thrusts, blue);
    EXPECT_FALSE(rider(true).isFiring());
    EXPECT_FALSE(rider(false).isFiring());
}

// A finger on the restart button, which sits on red's half, presses the button and flies
// nothing.
TEST_F(JetpackTest, AFingerOnAButtonOfRedsHalfDoesNotFly) {
    playQuiet(false);
    auto at = engine->screenPositionOf("Canvas/inGamePanel/restartButton");
    ASSERT_TRUE(at);
    ASSERT_GT(at->y, 480.0f) << "the button is on red's half";
    fingerDown(kRedFinger, *at);
    step(20);
    EXPECT_EQ(rider(true).thrusts, 0);
    EXPECT_FALSE(rider(true).isFiring());
}

}  // namespace
}  // namespace fo::game::testing
