/*
 * Checks how a slider limits and rounds its value, when it reports a change, and how a finger
 * moves it. The fixture makes one with range 0 to 10 on a track 400 pixels wide, so 40 pixels are
 * worth 1. One test sets values from code; the other presses and drags on the track and on the
 * handle.
 */
#include <gtest/gtest.h>

#include "engine/ui/tests/ui_fixture.hpp"

namespace fo {
namespace {

struct Sliders : test::UiTest {
    Slider* slider = nullptr;
    test::Calls<float> changed;
    void SetUp() override {
        UiTest::SetUp();
        slider = &makeSlider(root(), "Volume", 0, 10, 0);
        rectOf(*slider).setCentered({800, 80});  // pixels x 70..470 at y 480
        slider->onValueChanged.add(changed.listener());
    }
    // Pixel position at a share of the track: 0.25 is x 170 and stands for the value 2.5.
    Vec2 at(float fraction) const { return {70 + 400 * fraction, 480}; }
};

TEST_F(Sliders, ValuesClampAndWholeNumbersStepInOnes) {
    struct Case {
        bool whole;
        float set, want;
    };
    const Case cases[] = {{false, 3.4f, 3.4f}, {false, -2, 0},   {false, 12, 10}, {true, 3.4f, 3},
                          {true, 3.6f, 4},     {true, 10.7f, 10}, {true, -0.4f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.set) + (c.whole ? " whole" : ""));
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.want);
    }

    // The last table row leaves whole numbers on and the value at 0. So 4 is one change, and 4.2
    // rounds to the 4 already set and adds none.
    const int before = changed.count;
    slider->setValue(4);
    slider->setValue(4.2f);  // rounds to the same whole number
    EXPECT_EQ(changed.count, before + 1);
    EXPECT_FLOAT_EQ(changed.last, 4);

    slider->setRange(0, 3);
    EXPECT_FLOAT_EQ(slider->value(), 3) << "a narrower range pulls the value in";
    // Being pulled from 4 to 3 by the new range is reported like any other change.
    EXPECT_FLOAT_EQ(changed.last, 3);
    EXPECT_THROW(slider->setRange(5, 1), std::invalid_argument);
    EXPECT_THROW(slider->setRange(0, std::numeric_limits<float>::infinity()), std::invalid_argument);
}

TEST_F(Sliders, TapJumpsToTheFingerAndTheHandleDragsFromWhereItWasGrabbed) {
    RectTransform& handle = *slider->handleRect;
    // The press alone sets the value, before any move.
    down(0, at(0.25f));
    frame();
    EXPECT_TRUE(slider->isPressed());
    EXPECT_NEAR(slider->value(), 2.5f, 1e-3f);
    EXPECT_NEAR(handle.screenCenter().x, at(0.25f).x, 0.01f) << "the handle sits under the finger";
    move(0, at(0.6f));
    frame();
    EXPECT_NEAR(slider->value(), 6, 1e-3f);
    move(0, {900, 480});
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 10) << "dragging past the end stops at max";
    up(0);
    frame();
    EXPECT_FALSE(slider->isPressed());

    // Grabbing the handle off its centre must not make it jump.
    slider->setValue(5);
    // The grab is 10 pixels off centre and that offset is kept during the drag: 40 pixels of
    // travel turn 5 into 6, while centring the handle on the finger would give 6.25.
    const Vec2 grab = handle.screenCenter() + Vec2{10, 0};
    down(1, grab);
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 5);
    move(1, grab + Vec2{40, 0});  // a tenth of the track
    frame();
    EXPECT_NEAR(slider->value(), 6, 1e-3f);
    up(1);
    frame();

    slider->setWholeNumbers(true);
    // 3.3 on the track rounds to 3.
    tap(at(0.33f));
    EXPECT_FLOAT_EQ(slider->value(), 3);
    slider->interactable = false;
    // If this tap counted, the value would become 9.
    tap(at(0.9f));
    EXPECT_FLOAT_EQ(slider->value(), 3);
}

}  // namespace
}  // namespace fo
