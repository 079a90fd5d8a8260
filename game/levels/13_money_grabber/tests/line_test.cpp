// The elastic line: its pull as long as itself beyond the finger's dead zone, the drag a
// piece has while held and once let go, the colour that follows the way the dot moves, and a
// line whose dot sits on its hand (no direction at all), which pulls nothing and keeps its
// look instead of filling the piece with NaN.
#include "game/levels/13_money_grabber/tests/money_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace money;

struct PullCase {
    const char* name;
    float length;
    float dragSpeed;
    float deadZone;
    float expected;  // the pull's length
};
void PrintTo(const PullCase& c, std::ostream* os) { *os << c.name; }

class Pull : public ::testing::TestWithParam<PullCase> {};

TEST_P(Pull, IsTheLinesLengthBeyondTheDeadZone) {
    const PullCase& c = GetParam();
    for (Vec2 way : {Vec2{1, 0}, Vec2{-0.6f, 0.8f}}) {
        const Vec2 hand{1, -2};
        const Vec2 v = pull(hand, hand + way * c.length, c.dragSpeed, kDistanceMultiplier, c.deadZone);
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        EXPECT_NEAR(v.length(), c.expected, 1e-5f);
        if (c.expected > 0) {
            EXPECT_NEAR(Vec2::dot(v.normalized(), way), 1, 1e-5f) << "towards the dot";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Pull,
    ::testing::Values(PullCase{"ThreeLong", 3, kDragSpeed, kDeadZone, 3},
                      PullCase{"JustPastTheDeadZone", 0.6f, kDragSpeed, kDeadZone, 0.6f},
                      PullCase{"AtTheDeadZone", 0.5f, kDragSpeed, kDeadZone, 0},
                      PullCase{"InsideTheDeadZone", 0.3f, kDragSpeed, kDeadZone, 0},
                      PullCase{"ComputerHasNoDeadZone", 0.3f, kDragSpeed, 0, 0.3f},
                      PullCase{"ComputerDotOnItsHand", 0, kDragSpeed, 0, 0},
                      PullCase{"FasterMoney", 3, 4, kDeadZone, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// The colour rule from its inputs: the dot's movement against the way to each safe.
TEST(LineLook, FollowsTheSafeTheDotMovesTowardsAndKeepsItWhenTheDotStands) {
    const Vec2 red{0, -7}, blue{0, 8}, from{0, 0};
    const Vec2 hand{0, 0};
    EXPECT_EQ(lookAfterMove({0, -1}, {0, -2}, hand, from, red, blue), std::optional<bool>(true));
    EXPECT_EQ(lookAfterMove({0, 1}, {0, 2}, hand, from, red, blue), std::optional<bool>(false));
    // Moving towards red while beyond the hand from red: neither rule holds.
    EXPECT_EQ(lookAfterMove({0, 3}, {0, 2}, hand, from, red, blue), std::nullopt);
    EXPECT_EQ(lookAfterMove({0, 2}, {0, 2}, hand, from, red, blue), std::nullopt) << "a dot that stood still";
    EXPECT_EQ(lookAfterMove({0, 2}, {0, 2 + 1e-7f}, hand, from, red, blue), std::nullopt);
}

TEST_F(MoneyTest, AFingersLinePullsThePieceAsHardAsTheLineIsLong) {
    quietMatch();
    Level_13_Money& coin = place(false, {0, 0});
    down(kRedFinger, {0, 0});
    step();
    Level_13_Line* line = lineOf(kRedFinger);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(coin.rb.get()->linearDrag(), kHeldDrag);
    move(kRedFinger, {3, 0});
    step(3);
    const std::vector<Vec2>& p = line->lineRenderer.get()->points;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(line->_velocity.length(), Vec2::distance(p[0], p[1]), 1e-4f);
    EXPECT_GT(line->_velocity.x, 2.5f);
    EXPECT_NEAR(line->_velocity.y, 0, 1e-3f);
    wait(1.0f);
    EXPECT_GT(at(coin).x, 1.5f) << "the coin follows the finger";
    fingerUp(kRedFinger);
    step();
    EXPECT_EQ(lineOf(kRedFinger), nullptr);
    EXPECT_EQ(coin.rb.get()->linearDrag(), kLooseDrag);
    const float speed = coin.rb.get()->velocity().length();
    EXPECT_GT(speed, 0.1f) << "let go, it coasts";
    wait(0.5f);
    EXPECT_LT(coin.rb.get()->velocity().length(), speed * 0.6f) << "and slows";
}

TEST_F(MoneyTest, AFingerWithinTheDeadZonePullsNothingAndAStillFingerPutsNoNaNAnywhere) {
    quietMatch();
    Level_13_Money& coin = place(false, {0, 0});
    down(kRedFinger, {0, 0});
    step();
    Level_13_Line* line = lineOf(kRedFinger);
    ASSERT_NE(line, nullptr);
    // The dot on the hand: no direction.
    wait(0.5f);
    const float turn = line->_hand.get()->transform().rotationZ();
    EXPECT_TRUE(std::isfinite(turn));
    EXPECT_TRUE(std::isfinite(at(coin).x) && std::isfinite(at(coin).y));
    EXPECT_EQ(line->_velocity, Vec2{});
    EXPECT_TRUE(line->curIsRed) << "a line starts red and a dot that stands keeps its look";
    slide(kRedFinger, {0, 0}, {0.4f, 0}, 0.2f);
    wait(0.5f);
    EXPECT_EQ(line->_velocity, Vec2{});
    EXPECT_NEAR(at(coin).x, 0, 1e-3f) << "within the dead zone nothing pulls";
    slide(kRedFinger, {0.4f, 0}, {1.2f, 0}, 0.2f);
    wait(0.3f);
    EXPECT_GT(at(coin).x, 0.2f);
}

TEST_F(MoneyTest, ALineShowsTheSafeItsDotMovesTowards) {
    quietMatch();
    place(false, {0, 0});
    down(kRedFinger, {0, 0});
    step();
    Level_13_Line* line = lineOf(kRedFinger);
    ASSERT_NE(line, nullptr);
    slide(kRedFinger, {0, 0}, {0.5f, 3}, 0.3f);
    EXPECT_FALSE(line->curIsRed) << "dragged towards blue's safe";
    EXPECT_TRUE(shown(line->blueHand) && shown(line->blueDot));
    EXPECT_FALSE(shown(line->redHand) || shown(line->redDot));
    wait(1.0f);
    EXPECT_FALSE(line->curIsRed) << "a finger that stands keeps the look";
    slide(kRedFinger, {0.5f, 3}, {0.5f, -4}, 0.4f);
    EXPECT_TRUE(line->curIsRed);
    EXPECT_TRUE(shown(line->redHand) && shown(line->redDot));
    fingerUp(kRedFinger);
    step();
}

// The computer's line has no dead zone: with its dot held on its hand it pulls nothing and
// the piece stays whole and still; let the dot drift and even a short line pulls.
TEST_F(MoneyTest, TheComputersLineWithItsDotOnItsHandPullsNothing) {
    quietMatch(true);
    Level_13_Money& coin = place(false, {1, 0});
    ai().moveSpeed = 0;
    ai().targetMoney = Handle<Level_13_Money>(&coin);
    ai().GrabMoney();
    ASSERT_EQ(lines().size(), 1u);
    Level_13_Line* line = lines().front();
    EXPECT_TRUE(line->isAILine);
    wait(0.5f);
    EXPECT_EQ(line->_velocity, Vec2{});
    EXPECT_NEAR(at(coin).x, 1, 1e-4f);
    EXPECT_NEAR(at(coin).y, 0, 1e-4f);
    EXPECT_TRUE(std::isfinite(line->_hand.get()->transform().rotationZ()));
    ai().moveSpeed = kAIMoveSpeed;
    step(3);
    EXPECT_LT(Vec2::distance(line->_worldPos, at(coin)), kDeadZone);
    EXPECT_GT(line->_velocity.y, 0) << "a line shorter than a finger's dead zone still pulls";
    wait(1.0f);
    EXPECT_GT(at(coin).y, 0.3f) << "towards the blue safe";
}

}  // namespace
}  // namespace fo::game::testing
