/*
 * Drives a button, a toggle and a pressable world object with simulated fingers and checks which
 * of them reacts. The fixture places one red button whose click listener adds to a counter; the
 * tests send presses, moves and lifts in pixels, then compare the counter, the pressed state and
 * the tint. After a raw down, move or up they run a frame before reading the result. Counts carry
 * on from step to step inside a test, so moving or adding a tap shifts the numbers expected after
 * it.
 */
#include <gtest/gtest.h>

#include "engine/ui/tests/ui_fixture.hpp"

namespace fo {
namespace {

struct Buttons : test::UiTest {
    Button* button = nullptr;
    Image* face = nullptr;
    int clicks = 0;
    void SetUp() override {
        UiTest::SetUp();
        button = &makeButton(root(), "Play", "Play", Colors::red);
        // The screen shows half a pixel per canvas unit, so 400 x 200 units cover 200 x 100 pixels
        // around (270, 480). That is why {270, 480} hits the button and {500, 480} misses it.
        rectOf(*button).setCentered({400, 200});  // pixels 170..370 x 430..530
        face = button->gameObject().getComponent<Image>();
        button->onClick.add([this] { ++clicks; });
    }
};

TEST_F(Buttons, ClickIsPressAndLiftOverItAndSlidingOffCancelsIt) {
    tap({270, 480});
    EXPECT_EQ(clicks, 1);

    down(0, {270, 480});
    frame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(face->tint(), button->pressedColor);
    move(0, {500, 480});
    frame();
    EXPECT_FALSE(button->isPressed()) << "slid off: shows as not pressed";
    EXPECT_EQ(face->tint(), button->normalColor);
    up(0);
    frame();
    EXPECT_EQ(clicks, 1) << "lifted elsewhere: no click";

    // Sliding off and back on before lifting is still a click.
    down(0, {270, 480});
    // Only the place of the lift decides: x 500 is outside 170..370, but {260, 470} is back
    // inside.
    move(0, {500, 480});
    move(0, {260, 470});
    up(0);
    frame();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(face->color, Colors::red) << "the state tint never overwrites the game's colour";
}

TEST_F(Buttons, DisabledOrInactiveButtonsTakeNoClicks) {
    button->setInteractable(false);
    EXPECT_EQ(face->tint(), button->disabledColor);
    tap({270, 480});
    EXPECT_EQ(clicks, 0);
    // Calling click() from code obeys the same switch as a finger does.
    button->click();
    EXPECT_EQ(clicks, 0);

    button->setInteractable(true);
    // Each switch is turned off alone, with the others back on, so a refused tap can have one
    // cause only.
    button->setEnabled(false);
    tap({270, 480});
    EXPECT_EQ(clicks, 0);

    button->setEnabled(true);
    button->gameObject().setActive(false);
    tap({270, 480});
    EXPECT_EQ(clicks, 0);

    button->gameObject().setActive(true);
    tap({270, 480});
    EXPECT_EQ(clicks, 1);

    // Made non-interactable while held: the lift clicks nothing.
    down(0, {270, 480});
    frame();
    button->setInteractable(false);
    // The press was accepted while the button was still interactable, so the state has to count
    // again at the lift.
    up(0);
    frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, ASecondFingerOnAHeldButtonIsIgnoredAndListenersCanBeCleared) {
    down(1, {270, 480});
    // Both fingers are over the button, but the first one down owns it: lifting finger 2 neither
    // clicks nor releases it.
    down(2, {280, 490});
    up(2);
    frame();
    EXPECT_EQ(clicks, 0) << "finger 2 never owned the button";
    EXPECT_TRUE(button->isPressed());
    up(1);
    frame();
    EXPECT_EQ(clicks, 1);

    int other = 0;
    const auto id = button->onClick.add([&] { ++other; });
    tap({270, 480});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(other, 1);
    // The id from add() removes just that listener. removeAll() then drops the fixture's counter
    // too, so the last tap leaves the totals at 2 and 1.
    EXPECT_TRUE(button->onClick.remove(id));
    button->onClick.removeAll();
    tap({270, 480});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(other, 1);
    EXPECT_THROW(button->onClick.add(nullptr), std::invalid_argument);
}

TEST_F(Buttons, ToggleFlipsOnAClickShowsItsCheckmarkAndIgnoresSameValues) {
    Toggle& sound = makeToggle(root(), "Sound", "Sound", true);
    // Spans y 855..910 in pixels, well below the button's lower edge at 530, so taps on the row
    // cannot reach the button.
    rectOf(sound).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 100}, {520, 110});
    test::Calls<bool> changed;
    sound.onValueChanged.add(changed.listener());
    Graphic* check = sound.checkmark.get();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->enabled());

    // The caption is part of the row: tapping it toggles too.
    tap(rectOf(*sound.gameObject().find("Label")).screenCenter());
    EXPECT_FALSE(sound.isOn());
    EXPECT_FALSE(check->enabled()) << "hidden while off";
    EXPECT_EQ(changed.count, 1);
    EXPECT_FALSE(changed.last);

    // Two ways to stay silent: setting the present value changes nothing, while
    // setIsOnWithoutNotify changes the state and the checkmark but leaves the event count at 1.
    sound.setIsOn(false);
    EXPECT_EQ(changed.count, 1) << "already off";
    sound.setIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(changed.count, 1);
    sound.setInteractable(false);
    // The toggle is on here, so a tap that got through would show as off.
    tap(sound);
    EXPECT_TRUE(sound.isOn());
}

// Stands for a world piece that takes presses.
struct WorldPad : Component {
    int downs = 0;
    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData&) override { ++downs; }
};

TEST_F(Buttons, ABlockingPanelSwallowsPressesMeantForUiOrWorldBelowIt) {
    ShapePointerRaycaster world(rt);
    input->addRaycaster(world);
    // World units are pixels here; the piece covers the button's area.
    GameObject& piece = rt.scene().createObject("piece");
    piece.transform().localPosition = {270, 480, 0};
    piece.addComponent<PointerTarget2D>().size = {300, 300};
    WorldPad& pad = piece.addComponent<WorldPad>();

    // Added after the button under the same parent, so it lies above it. Being see-through does
    // not matter for blocking.
    Image& panel = makeImage(root(), "Pause", Colors::black.withAlpha(0.6f));
    rectOf(panel).setFill();
    tap({270, 480});
    tap({50, 50});
    EXPECT_EQ(clicks, 0) << "the button is under the panel";
    EXPECT_EQ(pad.downs, 0) << "so is the world";

    panel.gameObject().setActive(false);
    tap({270, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pad.downs, 0) << "the button is above the world";
    // The piece reaches 150 pixels each way from (270, 480), so (150, 600) is on it but outside
    // the button's 170..370 x 430..530.
    tap({150, 600});
    EXPECT_EQ(pad.downs, 1) << "beside the button the world gets the press";

    // A panel with raycastTarget off is only decoration.
    panel.gameObject().setActive(true);
    panel.raycastTarget = false;
    tap({270, 480});
    EXPECT_EQ(clicks, 2);
    // The raycaster is a local that dies with this body, while input belongs to the fixture, so it
    // is unregistered first.
    input->removeRaycaster(world);
}

}  // namespace
}  // namespace fo
