// Keys and pads: each side's directions move its hand over the table, its button put down
// over money grabs it as a finger would, the dot follows the hand while the button is held
// and the piece is let go when the button lifts. Against the computer blue takes no keys,
// and a button held through the countdown does nothing until pressed again.
#include "game/levels/13_money_grabber/tests/money_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace money;

struct KeyCase {
    const char* name;
    bool red;
    bool pad;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class SideControls : public MoneyTest, public ::testing::WithParamInterface<KeyCase> {
public:
    // Holds the side's way `dir` (+1 up the screen, -1 down) until `done`, or for `seconds`.
    void hold(const KeyCase& c, int dir, const std::function<bool()>& done, float seconds) {
        const std::string k = c.red ? (dir > 0 ? "w" : "s") : (dir > 0 ? "up" : "down");
        if (c.pad) engine->input().setStick(c.red ? 0 : 1, {0, float(dir)});
        else key(k, true);
        waitFor(done, seconds);
        if (c.pad) engine->input().setStick(c.red ? 0 : 1, {});
        else key(k, false);
        step();
    }
    std::string button(const KeyCase& c) {
        if (c.pad) return c.red ? "pad0 a" : "pad1 a";
        return c.red ? "space" : "return";
    }
};

TEST_P(SideControls, SteerTheHandGrabWithTheButtonAndPullIntoTheSafe) {
    const KeyCase& c = GetParam();
    quietMatch();
    Level_13_KeyHand& hand = keyHand(c.red);
    const float toward = c.red ? 1.0f : -1.0f;  // up the screen is towards the middle for red
    EXPECT_FALSE(hand.shown());
    const Vec2 home = hand.point();
    Level_13_Money& coin = place(false, home + Vec2{0, toward * 2.2f});
    const Handle<Level_13_Money> h(&coin);
    hold(c, int(toward), [&] { return std::fabs(hand.point().y - at(coin).y) < 0.1f; }, 2.0f);
    EXPECT_TRUE(hand.shown());
    EXPECT_TRUE(shown(hand.marker));
    key(button(c), true);
    step();
    Level_13_Line* line = hand.holding();
    ASSERT_NE(line, nullptr) << "the button over the coin grabs it";
    EXPECT_EQ(line->_TargetMoney.get(), &coin);
    EXPECT_FALSE(line->isAILine);
    hold(c, -int(toward), [&] { return gone(h) || coin.banked(); }, 3.0f);
    ASSERT_TRUE(gone(h) || coin.banked()) << "pulled home along the hand";
    EXPECT_EQ(total(c.red), 1);
    EXPECT_EQ(total(!c.red), 0);
    key(button(c), false);
    step();
    // Grabbed again and let go: the line goes when the button lifts.
    hold(c, int(toward), [] { return false; }, 0.6f);
    Level_13_Money& next = place(false, hand.point());
    key(button(c), true);
    step();
    ASSERT_NE(hand.holding(), nullptr);
    key(button(c), false);
    step();
    EXPECT_EQ(hand.holding(), nullptr);
    EXPECT_EQ(next.activeLines(), 0);
}

INSTANTIATE_TEST_SUITE_P(Money, SideControls,
                         ::testing::Values(KeyCase{"RedKeys", true, false}, KeyCase{"BlueKeys", false, false},
                                           KeyCase{"RedPad", true, true}, KeyCase{"BluePad", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyTest, AgainstTheComputerBlueTakesNoKeys) {
    quietMatch(true);
    Level_13_KeyHand& blue = keyHand(false);
    place(false, blue.point());
    const Vec2 home = blue.point();
    key("down", true);
    key("return", true);
    wait(0.5f);
    key("down", false);
    key("return", false);
    step();
    EXPECT_EQ(blue.point(), home);
    EXPECT_FALSE(blue.shown());
    EXPECT_TRUE(lines().empty());
}

TEST_F(MoneyTest, AButtonHeldThroughTheCountdownGrabsNothingUntilPressedAgain) {
    open();
    chooseMode(false);
    quiet();
    key("space", true);
    wait(kPastTheCountdown);
    place(false, keyHand(true).point());
    wait(0.2f);
    EXPECT_TRUE(lines().empty());
    key("space", false);
    step();
    key("space", true);
    step();
    EXPECT_NE(keyHand(true).holding(), nullptr);
    key("space", false);
    step();
}

}  // namespace
}  // namespace fo::game::testing
