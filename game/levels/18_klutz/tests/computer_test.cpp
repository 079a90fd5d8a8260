// The computer's runner: straight up at the difficulty's speed while the light is green,
// still from each red light on, so the watch never catches it; and whole matches against it
// from the home screen back to it, one a difficulty.
#include <ostream>
#include <string>

#include "game/levels/18_klutz/tests/klutz_fixture.hpp"

namespace fo::game::testing {
namespace {

struct SpeedCase {
    Difficulty difficulty;
    float speed;
};
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << difficultyName(c.difficulty); }

class ComputerSpeed : public KlutzTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ComputerSpeed, WalksUpOnGreenAtItsSpeedAndStandsWhileWatched) {
    const SpeedCase& c = GetParam();
    start(true, c.difficulty);
    EXPECT_EQ(ai().moveSpeed, c.speed);
    until(1.0f);
    const Vec2 from = blue().position();
    until(3.0f);
    const Vec2 to = blue().position();
    EXPECT_NEAR(to.x, from.x, 1e-4f) << "straight up";
    EXPECT_NEAR((to.y - from.y) / 2.0f, c.speed, 0.03f);
    EXPECT_NEAR(blue().commandedVelocity().y, c.speed, 1e-5f);
    EXPECT_EQ(blue().characterNumber, Level_18_Character::kRunning);
    // From the red light to the next green: never commanded, never moved, never shot.
    until(5.3f);
    const float stoodAt = blue().position().y;
    while (now() - greenAt < 9.2f) {
        step();
        ASSERT_EQ(blue().commandedVelocity(), (Vec2{0, 0})) << "at " << now() - greenAt;
        ASSERT_EQ(body(blue()).velocity(), (Vec2{0, 0}));
    }
    EXPECT_EQ(blue().position().y, stoodAt);
    EXPECT_EQ(blue().characterNumber, Level_18_Character::kIdle);
    EXPECT_FALSE(blue().isDead);
    // And off again with the next green light.
    until(9.6f);
    EXPECT_GT(blue().position().y, stoodAt);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerSpeed,
                         ::testing::Values(SpeedCase{Difficulty::Easy, 0.9f}, SpeedCase{Difficulty::Medium, 1.35f},
                                           SpeedCase{Difficulty::Hard, 1.75f}),
                         [](const auto& info) { return std::string(difficultyName(info.param.difficulty)); });

TEST_F(KlutzTest, InATwoPlayerMatchTheComputerNeverMoves) {
    start(false);
    EXPECT_TRUE(shown(game()->blueController));
    until(3.0f);
    EXPECT_FALSE(ai().makeMovement);
    EXPECT_EQ(blue().position(), (Vec2{klutz_track::kBlueStartX, klutz_track::kStartY}));
}

// A whole match against the computer, opened from the home list, red's player never
// touching the controls: the computer walks into the top of the view, the match is decided
// once, and the scene goes home.
class WholeMatch : public KlutzTest, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(WholeMatch, AgainstAnIdlePlayerTheComputerWinsAndTheGameGoesHome) {
    const Difficulty d = GetParam();
    openFromHome();
    chooseMode(true, d);
    const uint64_t loads = rt().sceneLoadCount();
    EXPECT_EQ(countOf("event", std::string("Klutz_") + std::string(difficultyName(d))), 1);
    ASSERT_TRUE(waitFor([this] { return game()->gameOver(); }, 90.0f)) << "no decision";
    EXPECT_TRUE(blue().isWin);
    EXPECT_TRUE(red().isDead);
    EXPECT_FALSE(ai().makeMovement) << "the computer stops with the decision";
    wait(1.1f);
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    EXPECT_FALSE(shown(ui().RedWinScreen));
    ASSERT_TRUE(waitFor([&] { return rt().sceneLoadCount() > loads && shown(ui().HomeSCreen); }, 10.0f));
    EXPECT_EQ(prefs().getInt("AllTimesBlue"), 1);
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 0);
    EXPECT_EQ(prefs().getInt("Klutz_Blue"), 1);
    EXPECT_EQ(prefs().getInt("Klutz_Level"), 1);
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WholeMatch,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(difficultyName(info.param)); });

// On a track without crates, red's player running at a steady lean on every green light and
// standing from the first blink. Each harder computer beats a pace the one below it loses
// to; a full pace beats them all; an idle player loses to each, sooner to a harder one.
struct RaceCase {
    const char* name;
    Difficulty difficulty;
    float lean;  // red's stick, straight up; 0 stands all match
    bool redWins;
    float within;  // seconds after the first green light
};
void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.name; }

class Race : public KlutzTest, public ::testing::WithParamInterface<RaceCase> {
protected:
    void SetUp() override {
        boot(0, bareTrack);
    }
};

TEST_P(Race, TheDifficultyDecidesWhoWinsAGivenPace) {
    const RaceCase& c = GetParam();
    start(true, c.difficulty);
    while (!game()->gameOver() && now() - greenAt < c.within + 1) {
        const bool go = robot().phase() == Level_18_Robot::Phase::Green;
        engine->input().setStick(0, {0, go ? c.lean : 0});
        step();
    }
    engine->input().setStick(0, {0, 0});
    ASSERT_TRUE(game()->gameOver()) << "red at " << red().position().y << ", blue at " << blue().position().y;
    EXPECT_LT(now() - greenAt, c.within);
    RecordProperty("decidedAfter", std::to_string(now() - greenAt));
    EXPECT_EQ(red().isWin, c.redWins);
    EXPECT_EQ(blue().isWin, !c.redWins);
}

INSTANTIATE_TEST_SUITE_P(
    Paces, Race,
    ::testing::Values(RaceCase{"IdleAgainstEasy", Difficulty::Easy, 0, false, 25},
                      RaceCase{"IdleAgainstMedium", Difficulty::Medium, 0, false, 16},
                      RaceCase{"IdleAgainstHard", Difficulty::Hard, 0, false, 13},
                      RaceCase{"SlowAgainstEasy", Difficulty::Easy, 0.35f, true, 60},
                      RaceCase{"SlowAgainstMedium", Difficulty::Medium, 0.35f, false, 50},
                      RaceCase{"SteadyAgainstMedium", Difficulty::Medium, 0.45f, true, 45},
                      RaceCase{"SteadyAgainstHard", Difficulty::Hard, 0.45f, false, 40},
                      RaceCase{"BriskAgainstHard", Difficulty::Hard, 0.6f, true, 35},
                      RaceCase{"FullPaceAgainstHard", Difficulty::Hard, 1.0f, true, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
