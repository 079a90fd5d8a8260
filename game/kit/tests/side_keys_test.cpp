// Side keys: each side's keys and pad answer only for that side, only through the input
// gate, and only from a press that began while the gate was open and was not spent since.
#include <string>
#include <vector>

#include "engine/input/input_system.hpp"
#include "game/kit/side_keys.hpp"
#include "game/kit/tests/own_gate_fixture.hpp"

namespace fo::game::testing {
namespace {

// Holds one reader for each side over the shared gate. A reader's answers depend on what it saw in
// earlier frames, so the tests advance through this class's own step(), which reads both sides in
// every frame.
class SideKeysTest : public OwnGateFixture {
protected:
    void SetUp() override {
        OwnGateFixture::SetUp();
        // Gives both sides a frame read with the gate open and no key down before a test presses
        // anything.
        step();
    }
    // Frames with both sides read in each, as a piece reads its keys every frame.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The frame runs first and the reads follow, so a check made after step() looks at the
            // same frame these reads saw. Their results are dropped; asking is what matters.
            GameFixture::step();
            red.held(rt(), SideControl::Button);
            blue.held(rt(), SideControl::Button);
        }
    }
    // A key event and the frame that applies it.
    void hit(const std::string& name, bool down) {
        // The event takes effect in the frame that step() runs, so a test that wants two events in
        // one frame calls key() itself.
        key(name, down);
        step();
    }
    SideKeys red{true}, blue{false};
};

struct Binding {
    const char* key;
    bool red;
    SideControl control;
};

// Each row presses one key and asks both sides for all six controls. Of those twelve answers one
// may be true: for "space" it is red's Button, while blue's Button has to stay false.
TEST_F(SideKeysTest, EachKeyAndPadButtonPressesItsOwnSidesControlAndNoOther) {
    const std::vector<Binding> table = {
        {"space", true, SideControl::Button},       {"left shift", true, SideControl::Second},
        {"w", true, SideControl::Up},               {"s", true, SideControl::Down},
        {"a", true, SideControl::Left},             {"d", true, SideControl::Right},
        {"pad0 a", true, SideControl::Button},      {"pad0 b", true, SideControl::Second},
        {"pad0 dpup", true, SideControl::Up},       {"pad0 dpleft", true, SideControl::Left},
        {"return", false, SideControl::Button},     {"keypad enter", false, SideControl::Button},
        {"right shift", false, SideControl::Second}, {"up", false, SideControl::Up},
        {"down", false, SideControl::Down},         {"left", false, SideControl::Left},
        {"right", false, SideControl::Right},       {"pad1 a", false, SideControl::Button},
        {"pad1 b", false, SideControl::Second},     {"pad1 dpdown", false, SideControl::Down},
        {"pad1 dpright", false, SideControl::Right},
    };
    const SideControl all[] = {SideControl::Button, SideControl::Second, SideControl::Up,
                               SideControl::Down,   SideControl::Left,   SideControl::Right};
    for (const Binding& b : table) {
        SCOPED_TRACE(b.key);
        hit(b.key, true);
        for (SideControl c : all) {
            EXPECT_EQ(red.pressed(rt(), c), b.red && c == b.control);
            EXPECT_EQ(blue.pressed(rt(), c), !b.red && c == b.control);
        }
        // Lifted before the next row, since some rows share a control: "return" and "keypad enter"
        // are both blue's Button, and each has to count as a press of its own.
        hit(b.key, false);
    }
}

// In the frame of the press, pressed and held are both true. Three frames later just held is, and
// in the frame of the lift just released, which is gone again one frame on.
TEST_F(SideKeysTest, APressIsOneFrameItsHoldLastsAndItsLiftIsReportedOnce) {
    hit("space", true);
    EXPECT_TRUE(red.pressed(rt(), SideControl::Button));
    EXPECT_TRUE(red.held(rt(), SideControl::Button));
    step(3);
    EXPECT_FALSE(red.pressed(rt(), SideControl::Button)) << "holding is not pressing again";
    EXPECT_TRUE(red.held(rt(), SideControl::Button));
    EXPECT_FALSE(red.released(rt(), SideControl::Button));
    hit("space", false);
    EXPECT_TRUE(red.released(rt(), SideControl::Button));
    EXPECT_FALSE(red.held(rt(), SideControl::Button));
    step();
    EXPECT_FALSE(red.released(rt(), SideControl::Button));
}

// Both events fall in one frame, so pressed and released are true together while held is false. A
// piece that looked at held alone would miss such a tap.
TEST_F(SideKeysTest, ATapInsideOneFrameIsAWholePressAndLift) {
    key("return", true);
    key("return", false);
    step();
    EXPECT_TRUE(blue.pressed(rt(), SideControl::Button));
    EXPECT_TRUE(blue.released(rt(), SideControl::Button));
    EXPECT_FALSE(blue.held(rt(), SideControl::Button));
}

// The gate's state at the moment of the press decides. Opening it later does not revive the press,
// and the lift that follows is not reported either, so a piece gets no release without a press
// before it.
TEST_F(SideKeysTest, AKeyPressedBehindTheGateCountsOnlyOnceLiftedAndPressedAgain) {
    gate(false);
    hit("space", true);
    EXPECT_FALSE(red.pressed(rt(), SideControl::Button));
    gate(true);
    step(2);
    EXPECT_FALSE(red.pressed(rt(), SideControl::Button));
    EXPECT_FALSE(red.held(rt(), SideControl::Button)) << "down since before the gate opened";
    hit("space", false);
    EXPECT_FALSE(red.released(rt(), SideControl::Button)) << "a press never taken has no lift";
    hit("space", true);
    EXPECT_TRUE(red.pressed(rt(), SideControl::Button));
}

TEST_F(SideKeysTest, AHoldTheGateClosesUnderEndsWithoutALift) {
    hit("return", true);
    ASSERT_TRUE(blue.held(rt(), SideControl::Button));
    gate(false);
    // The closed gate has to be seen in a frame that is read; that read ends the hold, and
    // reopening the gate finds nothing left to continue.
    step();
    EXPECT_FALSE(blue.held(rt(), SideControl::Button));
    gate(true);
    step();
    EXPECT_FALSE(blue.held(rt(), SideControl::Button)) << "the gate reopening gives the hold no second life";
    hit("return", false);
    EXPECT_FALSE(blue.released(rt(), SideControl::Button));
}

// forget() spends the hold while the key stays physically down, and direction() obeys it as well:
// it falls from (1, 0) to zero without a lift.
TEST_F(SideKeysTest, AKeyHeldThroughForgetDoesNothingUntilPressedAgain) {
    hit("d", true);
    ASSERT_EQ(red.direction(rt()), (Vec2{1, 0}));
    red.forget();
    step();
    EXPECT_FALSE(red.held(rt(), SideControl::Right));
    EXPECT_EQ(red.direction(rt()), (Vec2{}));
    hit("d", false);
    EXPECT_FALSE(red.released(rt(), SideControl::Right));
    hit("d", true);
    EXPECT_TRUE(red.pressed(rt(), SideControl::Right));
}

TEST_F(SideKeysTest, AHoldThroughFramesNobodyReadEndsWithoutALift) {
    hit("space", true);
    ASSERT_TRUE(red.held(rt(), SideControl::Button));
    // Calls the base step on purpose, to run frames without the reads that the fixture's own
    // step() makes. That gap in reading is what ends the hold.
    GameFixture::step(3);  // the piece was hidden: nobody asked
    EXPECT_FALSE(red.held(rt(), SideControl::Button));
    hit("space", false);
    EXPECT_FALSE(red.released(rt(), SideControl::Button));
}

// W gives (0, 1) and A gives (-1, 0). Their sum (-1, 1) is about 1.414 long and is scaled to
// length 1, so a diagonal is no stronger than a single key.
TEST_F(SideKeysTest, TheDirectionIsTheHeldKeysOrElseTheSidesOwnStick) {
    hit("w", true);
    hit("a", true);
    Vec2 d = red.direction(rt());
    EXPECT_NEAR(d.x, -0.7071f, 1e-3f);
    EXPECT_NEAR(d.y, 0.7071f, 1e-3f);
    EXPECT_EQ(blue.direction(rt()), (Vec2{})) << "WASD is red's";
    hit("w", false);
    hit("a", false);
    // The first argument is the pad, 1 for blue. This lean is 0.5 long and comes back unscaled,
    // unlike the keys; the later (0.1, 0.1), about 0.14 long, reads as zero.
    engine->input().setStick(1, {0.3f, -0.4f});
    step();
    EXPECT_EQ(blue.direction(rt()), (Vec2{0.3f, -0.4f})) << "the stick keeps its lean";
    EXPECT_EQ(red.direction(rt()), (Vec2{})) << "pad 1 is blue's";
    engine->input().setStick(1, {0.1f, 0.1f});
    step();
    EXPECT_EQ(blue.direction(rt()), (Vec2{})) << "a resting stick's drift is no direction";
    // Leaned well past the resting drift, so the zero that follows comes from the closed gate and
    // not from a weak stick.
    engine->input().setStick(1, {0, -0.8f});
    gate(false);
    step();
    EXPECT_EQ(blue.direction(rt()), (Vec2{}));
}

// The stick goes through the same press, hold and lift as a key: 0.9 to the right presses Right
// for one frame, holding it there keeps held true, and the return to the middle reports the lift.
TEST_F(SideKeysTest, AStickLeanedFarIsOnePressOfThatDirection) {
    engine->input().setStick(0, {0.9f, 0});
    step();
    EXPECT_TRUE(red.pressed(rt(), SideControl::Right));
    step();
    EXPECT_FALSE(red.pressed(rt(), SideControl::Right));
    EXPECT_TRUE(red.held(rt(), SideControl::Right));
    engine->input().setStick(0, {0, 0});
    step();
    EXPECT_TRUE(red.released(rt(), SideControl::Right));
}

// Looks for each word anywhere in the line, so its order and the wording between may change
// freely.
TEST(ControlsLine, NamesBothSidesKeysAndButtons) {
    const std::string line = controlsLine();
    for (const char* word : {"Red", "WASD", "Space", "Blue", "arrows", "Enter"})
        EXPECT_NE(line.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace fo::game::testing
