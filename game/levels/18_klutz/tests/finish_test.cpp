// The ends of a match on the track: the finish line (with its hop to the robot's feet), the
// view's top and bottom edges, each deciding once however many arrive in one step; the win
// screen a second later; the layout counter moved on by exactly one per decided match.
#include <algorithm>
#include <ostream>
#include <vector>
#include <string>

#include "game/levels/18_klutz/tests/klutz_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace klutz_track;

struct EndCase {
    const char* name;
    Vec2 redAt, blueAt;  // where the race has brought them, during the first green light
    const char* key;     // the key that carries the winner over (none: the edge comes to it)
    bool redWins;
    bool hops;  // the winner crossed the finish line
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

const EndCase kEnds[] = {
    // Red at the finish shoots blue, though the light is green.
    {"RedCrossesTheFinish", {-1.5f, 21.0f}, {1.5f, 20.5f}, "w", true, true},
    {"BlueCrossesTheFinish", {-1.5f, 20.5f}, {1.5f, 21.0f}, "up", false, true},
    // Red idles at the start, so the view's top edge is at 7.
    {"BlueLeavesTheViewAtTheTop", {-1.5f, -5}, {1.5f, 6.2f}, "up", false, false},
    // Red far enough up that blue, still on the start line, is behind the view.
    {"BlueFallsBehindTheBottom", {-1.5f, 3.2f}, {1.5f, -5}, "", true, false},
};

class Ends : public KlutzTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Ends, EachEndDecidesOnceAndShowsTheWinnerASecondLater) {
    const EndCase& c = GetParam();
    start(false);
    place(red(), c.redAt);
    place(blue(), c.blueAt);
    step();
    hold(c.key);
    ASSERT_TRUE(waitFor([this] { return game()->gameOver(); }, 1.0f));
    const float decidedAt = now();
    lift(c.key);
    Level_18_Character& winner = c.redWins ? red() : blue();
    Level_18_Character& loser = c.redWins ? blue() : red();
    EXPECT_TRUE(winner.isWin);
    EXPECT_FALSE(winner.isDead);
    EXPECT_TRUE(loser.isDead);
    EXPECT_EQ(loser.characterNumber, Level_18_Character::kDead);
    EXPECT_EQ(prefs().getInt("Klutz_Level"), 1) << "the counter moves at the decision";
    const float crossX = winner.position().x;
    wait(0.6f);
    if (c.hops) {
        EXPECT_NEAR(winner.position().y, kHopY, 1e-3f);
        EXPECT_NEAR(winner.position().x, crossX, 1e-3f);
    }
    EXPECT_EQ(wins(), 0) << "the win screen waits a second";
    ASSERT_TRUE(waitFor([this] { return wins() > 0; }, 0.6f));
    EXPECT_NEAR(now() - decidedAt, Level_18::kWinnerDelay, 0.05f);
    EXPECT_TRUE(shown(c.redWins ? ui().RedWinScreen : ui().BlueWinScreen));
    EXPECT_FALSE(shown(c.redWins ? ui().BlueWinScreen : ui().RedWinScreen));
    wait(2.0f);
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(prefs().getInt("Klutz_Level"), 1);
    EXPECT_EQ(countOf("sound", "explosion"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Ends, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KlutzTest, TheHopCarriesTheWinnerOverInOneJump) {
    start(false);
    place(red(), {-1.5f, 21.0f});
    place(blue(), {1.5f, 20.5f});
    hold("w");
    ASSERT_TRUE(waitFor([this] { return red().isWin; }, 1.0f));
    lift("w");
    // Frame by frame to its end, then measured against the straight line from the first
    // frame to the last: half a unit high in the middle.
    std::vector<float> ys{red().position().y};
    while (ys.back() < kHopY - 1e-4f && ys.size() < 60) {
        step();
        ys.push_back(red().position().y);
    }
    ASSERT_LT(ys.size(), 60u);
    EXPECT_NEAR(float(ys.size()) / 60.0f, 0.5f, 0.05f) << "over half a second";
    float highest = 0;
    for (size_t k = 0; k < ys.size(); ++k) {
        const float chord = ys.front() + (ys.back() - ys.front()) * float(k) / float(ys.size() - 1);
        highest = std::max(highest, ys[k] - chord);
    }
    EXPECT_NEAR(highest, 0.5f, 0.06f);
    step(10);
    EXPECT_NEAR(red().position().y, kHopY, 1e-4f) << "and it stays there";
}

// Everything arriving in one physics step still decides one match, once.
struct SameStep {
    const char* name;
    Vec2 redAt, blueAt;
    const char* key;
};
void PrintTo(const SameStep& c, std::ostream* os) { *os << c.name; }

class SameStepEnds : public KlutzTest, public ::testing::WithParamInterface<SameStep> {};

TEST_P(SameStepEnds, OneWinnerOneShowOneStep) {
    const SameStep& c = GetParam();
    start(false);
    until(6.0f);  // the robot watches
    ASSERT_EQ(robot().phase(), Level_18_Robot::Phase::Watch);
    hold(c.key);
    place(red(), c.redAt);
    place(blue(), c.blueAt);
    step(2);  // a physics step among them
    lift(c.key);
    ASSERT_TRUE(game()->gameOver());
    EXPECT_NE(red().isWin, blue().isWin) << "one winner";
    EXPECT_NE(red().isDead, blue().isDead) << "one shot";
    EXPECT_EQ(red().isWin, blue().isDead);
    wait(3.0f);
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(prefs().getInt("Klutz_Level"), 1) << "exactly one step of the counter";
    EXPECT_EQ(countOf("sound", "explosion"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SameStepEnds,
    ::testing::Values(
        // Both on the finish line at once.
        SameStep{"BothOnTheFinishLine", {-1.5f, 22}, {1.5f, 22}, ""},
        // Red on the line as blue moves under the robot's eyes.
        SameStep{"FinishWhileTheOtherIsCaught", {-1.5f, 22}, {1.5f, 20}, "up"},
        // Blue over the top edge as red moves under the robot's eyes.
        SameStep{"TopEdgeWhileTheOtherIsCaught", {-1.5f, -5}, {1.5f, 7.5f}, "w"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KlutzTest, ShotsAndWinsAfterTheDecisionChangeNothing) {
    start(false);
    until(6.0f);
    hold("w");
    ASSERT_TRUE(waitFor([this] { return red().isDead; }, 0.2f));
    lift("w");
    red().ShootMe();
    blue().ShootMe();
    blue().OnWin();
    game()->CheckWinCondition(Player::Player1);
    EXPECT_TRUE(red().isDead);
    EXPECT_TRUE(blue().isWin);
    wait(1.5f);
    EXPECT_EQ(wins(), 1);
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    EXPECT_FALSE(shown(ui().RedWinScreen));
    EXPECT_EQ(prefs().getInt("Klutz_Level"), 1);
}

TEST_F(KlutzTest, TheExitButtonMovesTheLayoutOnByOne) {
    start(false);
    press("Canvas/inGamePanel/resetButton");
    EXPECT_EQ(prefs().getInt("Klutz_Level"), 1);
}

}  // namespace
}  // namespace fo::game::testing
