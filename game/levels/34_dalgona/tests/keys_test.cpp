// The needles from the keys and pads: the side's button held takes its needle up and its
// directions move it (W A S D and Space for red, the arrows and Enter for blue, a pad's stick
// and A); lifting the button puts it down. A button held through the countdown waits to be
// pressed again, and blue's keys move nothing against the computer.
#include "game/levels/34_dalgona/tests/dalgona_fixture.hpp"

namespace fo::game::testing {
namespace {

struct KeyCase {
    const char* name;
    bool red;
    const char* button;
    const char* direction;  // a key, or empty for the pad's stick
    int pad;
    Vec2 way;  // where the direction leads
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class SideKeysCase : public DalgonaTest, public ::testing::WithParamInterface<KeyCase> {
public:
    void hold(const KeyCase& c, bool down) {
        if (*c.direction) key(c.direction, down);
        else engine->input().setStick(c.pad, down ? c.way : Vec2{});
    }
};

TEST_P(SideKeysCase, TheButtonTakesTheNeedleUpAndTheDirectionsMoveIt) {
    const KeyCase& c = GetParam();
    play(false);
    const Vec2 from = needleAt(c.red);
    key(c.button, true);
    step();
    EXPECT_TRUE(pin(c.red).isBeingDragged);
    EXPECT_TRUE(candy(c.red).isPinUsed);
    hold(c, true);
    wait(0.5f);
    hold(c, false);
    wait(0.5f);  // eased in
    const Vec2 moved = needleAt(c.red) - from;
    EXPECT_NEAR(Vec2::dot(moved, c.way), Level_34_Pin::kKeySpeed * 0.5f, 0.05f);
    EXPECT_NEAR(Vec2::cross(moved, c.way), 0, 0.02f);
    key(c.button, false);
    step();
    EXPECT_FALSE(pin(c.red).isBeingDragged);
    EXPECT_FALSE(candy(c.red).isPinUsed);
    const Vec2 left = needleAt(c.red);
    hold(c, true);
    wait(0.3f);
    hold(c, false);
    EXPECT_EQ(needleAt(c.red), left) << "directions alone move nothing";
}
INSTANTIATE_TEST_SUITE_P(
    Table, SideKeysCase,
    ::testing::Values(KeyCase{"RedSpaceAndD", true, "space", "d", 0, {1, 0}},
                      KeyCase{"RedSpaceAndW", true, "space", "w", 0, {0, 1}},
                      KeyCase{"RedPad", true, "pad0 a", "", 0, {-1, 0}},
                      KeyCase{"BlueEnterAndLeft", false, "return", "left", 1, {-1, 0}},
                      KeyCase{"BlueEnterAndDown", false, "return", "down", 1, {0, -1}},
                      KeyCase{"BluePad", false, "pad1 a", "", 1, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DalgonaTest, ANeedleTakenUpByItsButtonCutsLikeOneUnderAFinger) {
    play(false);
    pin(true).transform().setPosition(onCandy(true, shape().line.front()) - tipFromNeedle(true));
    key("space", true);
    step(2);
    EXPECT_GT(cracked(true), 0);
    // Held still on the outline, then pushed inside.
    key("a", true);
    waitFor([&] { return candy(true).candyFailed; }, 2);
    EXPECT_TRUE(candy(true).candyFailed);
    EXPECT_FALSE(pin(true).isBeingDragged);
}

TEST_F(DalgonaTest, AButtonHeldThroughTheCountdownWaitsToBePressedAgain) {
    open();
    chooseMode(false);
    key("space", true);
    wait(kPastTheCountdown);
    EXPECT_FALSE(pin(true).isBeingDragged);
    key("space", false);
    step();
    key("space", true);
    step();
    EXPECT_TRUE(pin(true).isBeingDragged);
}

TEST_F(DalgonaTest, BluesKeysMoveNothingAgainstTheComputer) {
    play(true, Difficulty::Easy);
    wait(0.5f);  // on its way round
    key("return", true);
    key("left", true);
    step(10);
    EXPECT_FALSE(pin(false).isBeingDragged);
    EXPECT_NE(pin(false).touchId, Level_34_Pin::kBlueKeys);
    EXPECT_EQ(needleAt(false), *follower().path().pointAt(follower().distance())) << "where the path has it";
}

}  // namespace
}  // namespace fo::game::testing
