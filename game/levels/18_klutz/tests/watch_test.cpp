// The robot's watch: a runner whose control moves it once the turn is over is shot, blue
// looked at first; a runner its player holds still is safe however its body is pushed.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/levels/18_klutz/tests/klutz_fixture.hpp"

namespace fo::game::testing {
namespace {

enum class Shot { Nobody, Red, Blue };

struct WatchCase {
    const char* name;
    std::vector<std::string> keys;  // held from `from` to `to` seconds after the first green light
    float from, to;
    Shot shot;
    // Blue's body is seen moving meanwhile, pushed while its player holds it still.
    bool bluePushed = false;
};
void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

// The green light runs to 5.25 s, the turn to 5.75 s, the watch to 9.25 s.
const WatchCase kCases[] = {
    {"GreenOnly", {"w", "up"}, 0.5f, 1.0f, Shot::Nobody},
    {"ThroughTheBlinks", {"a"}, 3.0f, 5.2f, Shot::Nobody},
    {"StoppedBeforeTheTurnEnds", {"d"}, 5.0f, 5.6f, Shot::Nobody, true},
    {"StillMovingWhenTheTurnEnds", {"w"}, 5.5f, 6.0f, Shot::Red},
    // Red runs into blue and is still pushing it when the robot has turned: blue, looked at
    // first, is moved but not moving.
    {"RedPushingBlueWhenTheTurnEnds", {"d"}, 5.0f, 6.0f, Shot::Red, true},
    {"RedDuringTheWatch", {"w"}, 6.5f, 6.7f, Shot::Red},
    {"BlueDuringTheWatch", {"left"}, 6.5f, 6.7f, Shot::Blue},
    {"BothDuringTheWatch", {"w", "up"}, 6.5f, 6.7f, Shot::Blue},
    {"SidewaysDown", {"a", "s"}, 6.5f, 6.7f, Shot::Red},
    {"StraightDown", {"s", "down"}, 6.5f, 7.5f, Shot::Nobody},
    {"GreenAgain", {"w", "up"}, 9.4f, 9.6f, Shot::Nobody},
};

class Watch : public KlutzTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(Watch, WhoMovesWhileTheRobotWatchesIsShot) {
    const WatchCase& c = GetParam();
    start(false);
    // Where no crate stops a move.
    place(red(), {-1.5f, -4});
    place(blue(), {1.5f, -4});
    until(c.from);
    for (const std::string& k : c.keys) hold(k);
    bool bluePushed = false;
    while (now() < greenAt + c.to) {
        step();
        bluePushed = bluePushed || (body(blue()).velocity().length() > 0.5f && !blue().isMoving());
    }
    for (const std::string& k : c.keys) lift(k);
    until(std::max(c.to, 6.0f) + 0.3f);
    EXPECT_EQ(bluePushed, c.bluePushed);
    EXPECT_EQ(red().isDead, c.shot == Shot::Red);
    EXPECT_EQ(blue().isDead, c.shot == Shot::Blue);
    // The one left wins, and a shot ends the match.
    EXPECT_EQ(red().isWin, c.shot == Shot::Blue);
    EXPECT_EQ(blue().isWin, c.shot == Shot::Red);
    EXPECT_EQ(game()->gameOver(), c.shot != Shot::Nobody);
    if (c.shot == Shot::Nobody) return;
    Level_18_Character& dead = c.shot == Shot::Red ? red() : blue();
    EXPECT_EQ(dead.characterNumber, Level_18_Character::kDead);
    EXPECT_EQ(body(dead).velocity(), (Vec2{0, 0}));
    EXPECT_EQ(countOf("sound", "explosion"), 1) << "one shot";
    wait(1.1f);
    EXPECT_TRUE(shown(c.shot == Shot::Red ? ui().BlueWinScreen : ui().RedWinScreen));
    EXPECT_EQ(wins(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Watch, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing

namespace fo::game::testing {
namespace {

// A scene whose computer is not wired: a shot still decides the match, in either mode.
class WithoutAComputer : public KlutzTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        boot(0, [](GameObject& root) {
            buildLevel18(root);
            root.getComponent<Level_18>()->aiController = {};
        });
    }
};

TEST_P(WithoutAComputer, AShotStillDecidesTheMatch) {
    const bool vsComputer = GetParam();
    start(vsComputer);
    until(6.0f);
    hold("w");
    ASSERT_TRUE(waitFor([this] { return red().isDead; }, 0.2f));
    lift("w");
    EXPECT_TRUE(blue().isWin);
    wait(1.1f);
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, WithoutAComputer, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AgainstTheComputer" : "TwoPlayers"); });

}  // namespace
}  // namespace fo::game::testing
