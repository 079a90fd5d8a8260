// The match around the fight: the mode panel's line, the engines' hum, a restart in play
// that begins again at full hit points, a decided match that no restart reopens, and both
// sides playing from their keys and pads as from their sticks.
#include <ostream>
#include <string>
#include <vector>

#include "game/levels/14_tank/tests/tank_fixture.hpp"

namespace fo::game::testing {
namespace {

TEST_F(TankTest, TheModePanelSaysHowToPlayFromSticksAndKeys) {
    // The same how-to-play line stands in two labels, one in the card and one at the top of the
    // panel, so a change of wording has to reach both.
    open();
    const std::string line = labelText("Canvas/choicePanel/Card/howToPlay");
    EXPECT_NE(line.find("stick"), std::string::npos) << line;
    EXPECT_NE(line.find("second button"), std::string::npos) << line;
    EXPECT_EQ(labelText("Canvas/choicePanel/howToPlayTop"), line);
}

// Follows the one engine sound through a match: silent on the mode panel, humming from the choice
// of mode onward, which is before the countdown has run out, and silent again once the match is
// decided.
TEST_F(TankTest, TheEnginesHumOnlyWhilePlayGoesOn) {
    AudioSource& hum = *game()->tank.get();
    open();
    EXPECT_EQ(hum.volume, 0);
    EXPECT_FALSE(hum.isPlaying());
    chooseMode(false);
    EXPECT_EQ(hum.volume, Level_14::kEngineVolume);
    EXPECT_TRUE(hum.isPlaying());
    wait(kPastTheCountdown);
    // With one hit point left, a single shell decides the match. It is made at (0, 2.5) and sent
    // straight at blue, so the test needs no aiming or driving.
    game()->blueWins = 1;
    shell(red(), {0, 2.5f}, blue().position());
    ASSERT_TRUE(waitFor([this] { return game()->over(); }, 0.5f));
    EXPECT_EQ(hum.volume, 0);
    EXPECT_FALSE(hum.isPlaying());
}

TEST_F(TankTest, TheEnginesStaySilentWithTheSoundOff) {
    prefs().setInt("Sound", 1);  // the switch off
    AudioSource& hum = *game()->tank.get();
    play(false);
    EXPECT_EQ(hum.volume, 0);
    EXPECT_FALSE(hum.isPlaying());
}

// A restart in play: both tanks back at their pads at full hit points, nothing in flight, no
// smoke, and the computer's gun at work again at once.
TEST_F(TankTest, ARestartInPlayBeginsAgainAtFullHitPoints) {
    play(true, Difficulty::Medium);
    // Both tanks are moved off their pads first, so the position checks after the restart can only
    // pass if the restart brought them back.
    place(red(), {-1.8f, -2.8f});
    place(blue(), {1.8f, 3.2f});
    // Each shell must be gone before the next is made, so the hits land one by one: three of them
    // take blue from 10 to 7.
    for (int i = 0; i < 3; ++i) {
        shell(red(), {1.8f, 2.2f}, blue().position());
        ASSERT_TRUE(waitShellsGone());
    }
    ASSERT_EQ(hitPoints(false), 7);
    // Sent sideways at neither tank and still in flight when restart is pressed, this shell is
    // what the empty list below is about: the restart has to remove it.
    shell(red(), {0, -1.5f}, {-2, -1.5f});
    press("Canvas/inGamePanel/restartButton");
    step();
    EXPECT_EQ(hitPoints(true), Level_14::kHitPoints);
    EXPECT_EQ(hitPoints(false), Level_14::kHitPoints);
    EXPECT_EQ(game()->blueWinText.get()->text, "10");
    EXPECT_TRUE(shells().empty());
    for (bool isRed : {true, false}) {
        Level_14_Tank& t = tank(isRed);
        EXPECT_EQ(t.position(), isRed ? tank_arena::kRedStart : tank_arena::kBlueStart);
        EXPECT_EQ(smokeRate(isRed), 0);
        EXPECT_FLOAT_EQ(t.time, tank_arena::kStartCooldown);
    }
    EXPECT_FALSE(computerSide().makeMovement);
    // A restart in play goes straight on, without a second countdown.
    EXPECT_FALSE(shown(ui().CountDownScreen));
    // The computer gets one shot interval for its first shot, with 0.05 s of slack for the frames
    // around it.
    ASSERT_TRUE(waitFor([this] { return blue().shotsFired == 1; }, Level_14_AI::shotInterval(Difficulty::Medium) + 0.05f));
}

// Restart and a new game once the match is decided: nothing reopens it, so the tank at 0 is
// not hit again into a second decision.
TEST_F(TankTest, NoRestartReopensADecidedMatch) {
    play(false);
    game()->blueWins = 1;
    shell(red(), {0, 2.5f}, blue().position());
    ASSERT_TRUE(waitFor([this] { return game()->over(); }, 0.5f));
    // The generation is compared as well as the state, since a match begun anew would show there.
    const uint64_t generation = game()->matchGeneration();
    // Both ways in are called directly on the controller, so the guard is tested there and not in
    // a button that might be hidden.
    game()->RestartGame();
    game()->StartNewGame();
    EXPECT_EQ(game()->currentState, GameState::GameOver);
    EXPECT_EQ(game()->matchGeneration(), generation);
    EXPECT_EQ(hitPoints(false), 0);
    EXPECT_TRUE(logged("debug", "restart ignored: the match is over"));
    // One more shell at the beaten tank: its count has to stay at 0 rather than drop to -1, and
    // the extra second leaves time for a second decision to show up in the saved wins, which add
    // up both sides' totals.
    shell(red(), {0, 2.5f}, blue().position());
    ASSERT_TRUE(waitShellsGone());
    wait(1);
    EXPECT_EQ(hitPoints(false), 0);
    EXPECT_EQ(wins(), 1);
}

// --- Keys and pads --------------------------------------------------------------------------------

enum class Does { Drives, FiresAlongTheGun, TurnsTheGun };

// One row of the table: what a side holds down and what its tank should do about it. Keys and
// stick can be held together, as in BluePadBTurnsTheGun, where the button picks the gun and the
// stick gives the direction.
struct KeyCase {
    const char* name;
    bool red;
    std::vector<std::string> keys;  // held together
    Vec2 padStick;                  // the side's pad stick, when no key is
    Does does;
    Vec2 way;  // where it drives, or where the barrel ends up pointing
};
// googletest finds this by its name and prints the case's name on a failure instead of the
// struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Pad 0 belongs to red and pad 1 to blue. In the plain firing rows the way is where the gun points
// untouched, up for red and down for blue; in the turning rows a direction that would otherwise
// drive turns the barrel.
const KeyCase kKeys[] = {
    {"RedKeyDrives", true, {"d"}, {}, Does::Drives, {1, 0}},
    {"RedPadDpadDrives", true, {"pad0 dpup"}, {}, Does::Drives, {0, 1}},
    {"RedPadStickDrives", true, {}, {-0.9f, 0}, Does::Drives, {-1, 0}},
    {"BlueKeyDrives", false, {"left"}, {}, Does::Drives, {-1, 0}},
    {"BluePadStickDrives", false, {}, {0, -0.9f}, Does::Drives, {0, -1}},
    {"RedSpaceFires", true, {"space"}, {}, Does::FiresAlongTheGun, {0, 1}},
    {"RedPadAFires", true, {"pad0 a"}, {}, Does::FiresAlongTheGun, {0, 1}},
    {"BlueEnterFires", false, {"return"}, {}, Does::FiresAlongTheGun, {0, -1}},
    {"BluePadAFires", false, {"pad1 a"}, {}, Does::FiresAlongTheGun, {0, -1}},
    {"RedShiftTurnsTheGun", true, {"left shift", "d"}, {}, Does::TurnsTheGun, {1, 0}},
    {"RedPadBTurnsTheGun", true, {"pad0 b", "pad0 dpleft"}, {}, Does::TurnsTheGun, {-1, 0}},
    {"BlueShiftTurnsTheGun", false, {"right shift", "right"}, {}, Does::TurnsTheGun, {1, 0}},
    {"BluePadBTurnsTheGun", false, {"pad1 b"}, {0, 0.9f}, Does::TurnsTheGun, {0, 1}},
};

class TankKeys : public TankTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TankKeys, EachSidesKeysAndPadPlayItsOwnTank) {
    const KeyCase& c = GetParam();
    play(false);
    Level_14_Tank& mine = tank(c.red);
    Level_14_Tank& theirs = tank(!c.red);
    place(mine, {0, c.red ? -2.5f : 2.5f});
    const Vec2 theirsAt = theirs.position();
    for (const std::string& k : c.keys) key(k, true);
    // A zero stick in the row means the stick is not part of the case and is left alone.
    if (c.padStick != Vec2{}) engine->input().setStick(c.red ? 0 : 1, c.padStick);
    const Vec2 from = mine.position();
    wait(0.15f);
    const Vec2 moved = mine.position() - from;
    if (c.does == Does::Drives) {
        // The dot product with a unit way is the distance covered along it, so moving sideways
        // counts for nothing and moving backwards is negative. More than 0.3 in 0.15 s means
        // better than 2 units a second on average.
        EXPECT_GT(Vec2::dot(moved, c.way), 0.3f);
        EXPECT_EQ(mine.shotsFired, 0);
    } else {
        EXPECT_LT(moved.length(), 1e-3f) << "the tank stands while its gun works";
    }
    // Input stays held for about 1.15 s in all, long enough for the gun to turn and to fire the
    // four shots expected below.
    wait(1.0f);
    for (const std::string& k : c.keys) key(k, false);
    engine->input().setStick(c.red ? 0 : 1, {});
    step();
    if (c.does != Does::Drives) {
        EXPECT_GE(mine.shotsFired, 4);
        // The barrel's direction runs from the tank's centre to the point where shells leave. For
        // unit vectors a dot product above 0.99 allows about 8 degrees of error.
        const Vec2 barrel = mine.ballPoint.get()->transform().position2D() - mine.position();
        EXPECT_GT(Vec2::dot(barrel.normalized(), c.way), 0.99f) << "the barrel points along the way";
    }
    EXPECT_LT(Vec2::distance(theirs.position(), theirsAt), 1e-3f) << "the other side stands";
    EXPECT_EQ(theirs.shotsFired, 0);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Keys, TankKeys, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TankTest, AKeyHeldThroughTheCountdownDoesNothingUntilPressedAgain) {
    open();
    chooseMode(false);
    key("space", true);
    key("w", true);
    // Half a second past the countdown, a key wrongly taken as pressed would have fired or moved
    // the tank by now.
    wait(kPastTheCountdown + 0.5f);
    EXPECT_EQ(red().shotsFired, 0);
    EXPECT_EQ(red().position(), tank_arena::kRedStart);
    key("space", false);
    key("w", false);
    // A frame with both keys up lets the game see the release before space goes down again.
    step();
    key("space", true);
    wait(0.5f);
    EXPECT_GE(red().shotsFired, 1);
}

}  // namespace
}  // namespace fo::game::testing
