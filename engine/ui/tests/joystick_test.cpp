/*
 * Checks on-screen joysticks driven by fingers, keys and pads, with two players sharing one
 * screen. The fixture fills the bottom half with one joystick and the top half, turned by 180
 * degrees, with another. Tests put fingers at pixel offsets from the two centres, run a frame and
 * read the direction, which is in screen terms with up positive for both.
 */
#include <gtest/gtest.h>

#include "engine/ui/tests/ui_fixture.hpp"

namespace fo {
namespace {

struct Joysticks : test::UiTest {
    // Red's joystick in the bottom half, blue's in the top half turned to face them.
    Joystick* red = nullptr;
    Joystick* blue = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        red = &makeJoystick(root(), "Red Stick", JoystickMode::Fixed);
        rectOf(*red).setStretch(0, 0, 0, 960);
        RectTransform& top = makeUiObject(root(), "Blue Side");
        top.setStretch(0, 960, 0, 0);
        top.rotation = 180;
        blue = &makeJoystick(top.gameObject(), "Blue Stick", JoystickMode::Fixed);
        rectOf(*blue).setFill();
        for (Joystick* j : {red, blue}) {
            j->ringRadius = 200;  // 100 px on screen
            // Lengths under 0.2 read as zero and the rest is stretched over 0..1, so a length d
            // reads as (d - 0.2) / 0.8. The expected values below all build on this.
            j->deadZone = 0.2f;
        }
        frame();
    }
    // The bottom half is y 480..960 on a 540 pixel wide screen.
    static constexpr Vec2 kRed{270, 720};  // centre of the bottom half
    static constexpr Vec2 kBlue{270, 240};
};

TEST_F(Joysticks, ReadingsFollowTheFingerWithADeadZoneAndAClampedRing) {
    struct Case {
        const char* name;
        Vec2 offsetPx;  // from the ring's centre, screen pixels (y down)
        Vec2 want;
    };
    // With 100 pixels as full deflection, -50 is half way and reads -0.3 / 0.8 = -0.375. {10, 10}
    // is about 0.14 long, under the dead zone. {300, 300} is cut to length 1, so each axis gets
    // 0.7071 rather than 1. Pixel y points down, hence the flipped vertical sign.
    const Case cases[] = {
        {"full right", {100, 0}, {1, 0}},
        {"past the ring, up", {0, -250}, {0, 1}},
        {"half way left", {-50, 0}, {-(0.5f - 0.2f) / 0.8f, 0}},
        {"inside the dead zone", {10, 10}, {0, 0}},
        {"diagonal down-right, clamped", {300, 300}, {0.7071f, -0.7071f}},
    };
    down(0, kRed);
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        move(0, kRed + c.offsetPx);
        frame();
        EXPECT_NEAR(red->Horizontal(), c.want.x, 1e-3f);
        EXPECT_NEAR(red->Vertical(), c.want.y, 1e-3f);
        // Knob and ring centre are both in the joystick's own units, so they are compared with
        // ringRadius and not with its 100 pixels.
        EXPECT_LE((red->knobPosition() - red->ringCenter()).length(), red->ringRadius + 1e-3f);
    }
    up(0);
    frame();
    EXPECT_EQ(red->Direction(), Vec2(0, 0)) << "released";

    down(0, kRed + Vec2{100, 0});
    frame();
    EXPECT_NEAR(red->Horizontal(), 1, 1e-3f);
    // Cancelling must let go just like a lift, or the stick would stay deflected with no finger on
    // it.
    input->cancelAllPointers();
    frame();
    EXPECT_EQ(red->Direction(), Vec2(0, 0)) << "cancelled";
    EXPECT_FALSE(red->isHeld());
}

TEST_F(Joysticks, TwoPlayersSteerAtOnceAndASecondFingerIsIgnored) {
    down(1, kRed);
    down(2, kBlue);
    move(1, kRed + Vec2{100, 0});
    move(2, kBlue + Vec2{0, 100});
    frame();
    EXPECT_NEAR(red->Horizontal(), 1, 1e-3f);
    EXPECT_NEAR(red->Vertical(), 0, 1e-3f);
    // Screen terms whatever the turn: the blue finger went down the screen.
    EXPECT_NEAR(blue->Horizontal(), 0, 1e-3f);
    EXPECT_NEAR(blue->Vertical(), -1, 1e-3f);
    EXPECT_EQ(red->pointerId(), 1);
    EXPECT_EQ(blue->pointerId(), 2);

    // Finger 3 lands inside red's zone while finger 1 holds it. Neither its moves nor its lift may
    // count, so red stays held until finger 1 goes.
    down(3, kRed + Vec2{-80, 0});
    move(3, kRed + Vec2{-100, 0});
    frame();
    EXPECT_NEAR(red->Horizontal(), 1, 1e-3f) << "finger 3 does not take over";
    up(3);
    frame();
    EXPECT_TRUE(red->isHeld());
    up(1);
    frame();
    EXPECT_FALSE(red->isHeld());
    EXPECT_NEAR(blue->Vertical(), -1, 1e-3f) << "blue is still held";
}

TEST_F(Joysticks, TheTurnedKnobIsDrawnUnderTheFingerAndFloatingRingsAppearWhereTouched) {
    down(0, kBlue + Vec2{60, 0});
    frame();
    // Through the 180 turn the knob's local position is mirrored, its screen one is not.
    const Vec2 knobPx = rectOf(*blue).localToScreen().apply(blue->knobPosition());
    EXPECT_NEAR(knobPx.x, kBlue.x + 60, 0.01f);
    EXPECT_NEAR(knobPx.y, kBlue.y, 0.01f);
    // 60 of 100 pixels is 0.6, which reads 0.5 after the dead zone.
    EXPECT_NEAR(blue->Horizontal(), (0.6f - 0.2f) / 0.8f, 1e-3f);
    up(0);

    red->mode = JoystickMode::Floating;
    const Vec2 touch{400, 800};
    down(1, touch);
    frame();
    // The ring centres itself on the touch, so the finger starts with no deflection, wherever it
    // lands.
    EXPECT_NEAR(Vec2::distance(rectOf(*red).localToScreen().apply(red->ringCenter()), touch), 0, 0.01f);
    EXPECT_EQ(red->Direction(), Vec2(0, 0));
    up(1);
    // Near the zone's edge the ring is kept whole inside the zone.
    down(1, {530, 950});
    frame();
    // The zone ends at (540, 960) and the ring needs 100 pixels, so its centre stops at (440,
    // 860). The finger is then 90 pixels to the right of it and already steers.
    const Vec2 c = rectOf(*red).localToScreen().apply(red->ringCenter());
    EXPECT_NEAR(c.x, 540 - 100, 0.01f);
    EXPECT_NEAR(c.y, 960 - 100, 0.01f);
    EXPECT_GT(red->Horizontal(), 0);
}

TEST_F(Joysticks, KeysAndPadsDriveItWhenNoFingerDoes) {
    red->bindKeys("w", "s", "a", "d");
    input->keyEvent("w", true);
    input->keyEvent("d", true);
    frame();
    // Two keys together give a direction of length 1, not (1, 1), so keys are no faster on the
    // diagonal than a finger.
    EXPECT_NEAR(red->Horizontal(), 0.7071f, 1e-3f);
    EXPECT_NEAR(red->Vertical(), 0.7071f, 1e-3f);
    down(0, kRed + Vec2{-100, 0});
    frame();
    EXPECT_NEAR(red->Horizontal(), -1, 1e-3f) << "the finger wins";
    up(0);
    // The keys are released along with the finger, since held keys would steer again once it is
    // gone.
    input->keyEvent("w", false);
    input->keyEvent("d", false);
    frame();
    EXPECT_EQ(red->Direction(), Vec2(0, 0));

    blue->bindStick(1);
    input->setStick(1, {0.1f, 0.1f});
    frame();
    EXPECT_EQ(blue->Direction(), Vec2(0, 0)) << "a resting pad inside the dead zone";
    input->setStick(1, {0, -0.6f});
    frame();
    // The pad goes through the same dead zone: (0.6 - 0.2) / 0.8 = 0.5, with the sign kept.
    EXPECT_NEAR(blue->Vertical(), -0.5f, 1e-3f);

    EXPECT_THROW(red->bindKeys("up", "", "left", "right"), std::invalid_argument);
    EXPECT_THROW(red->bindStick(-1), std::invalid_argument);
}

}  // namespace
}  // namespace fo
