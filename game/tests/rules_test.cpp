// The bookkeeping rules over a bare store: statistics, tournament, switches, indices,
// camera fit, canvas weight, ad pacing and the sound pool.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/store/memory_pref_store.hpp"
#include "game/base/camera_fit.hpp"
#include "game/base/canvas_match.hpp"
#include "game/match/match_stats.hpp"
#include "game/base/pref_keys.hpp"
#include "game/feedback/sound_rules.hpp"
#include "game/services/ad_pacing.hpp"

namespace fo::game {
namespace {

// Marks an input key that must not be written at all, so a case can tell a missing key from a
// stored 0. INT_MIN itself can therefore not be used as a stored value in the win cases.
constexpr int kAbsent = INT_MIN;

// One recordWin call: what the store holds before it, who won, and what the counters, the star and
// the game number must be afterwards. The fields are filled by position, so a new field in the
// middle shifts each row of the table.
struct WinCase {
    const char* name;
    Player winner;
    int pvp, curTorVal, gameNum;  // stored before; kAbsent = not stored
    int allRed, allBlue, lvlRed, lvlBlue;
    int starIndex;  // -1: no star written
    int starValue;
    int gameNumAfter;
};
// Test names and failure lines show the case by its name.
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }


class RecordWinTest : public ::testing::TestWithParam<WinCase> {};

// Each case starts with an empty store and makes a single call, so an expected 1 means exactly one
// win was added and an expected 0 means the other side was left alone.
TEST_P(RecordWinTest, WritesStatisticsAndStar) {
    const WinCase& c = GetParam();
    MemoryPrefStore prefs;
    // A skipped write leaves the key missing, which is how the first four cases stand for a player
    // who never started a tournament.
    if (c.pvp != kAbsent) prefs.setInt(keys::kIsTornamentPvP, c.pvp);
    if (c.curTorVal != kAbsent) prefs.setInt(keys::kCurTorVal, c.curTorVal);
    if (c.gameNum != kAbsent) prefs.setInt(keys::kGameNum, c.gameNum);
    // The level's name becomes the prefix of its two counters, here PingPong_Red and
    // PingPong_Blue, while the AllTimes counters are shared by all levels.
    WinRecord r = recordWin(prefs, "PingPong", c.winner);
    EXPECT_EQ(prefs.getInt("AllTimesRed"), c.allRed);
    EXPECT_EQ(prefs.getInt("AllTimesBlue"), c.allBlue);
    EXPECT_EQ(prefs.getInt("PingPong_Red"), c.lvlRed);
    EXPECT_EQ(prefs.getInt("PingPong_Blue"), c.lvlBlue);
    // The flag and the index must agree: an index of -1 goes with no star, 0 to 2 with a written
    // one.
    EXPECT_EQ(r.starWritten, c.starIndex >= 0);
    EXPECT_EQ(r.starIndex, c.starIndex);
    if (c.starIndex >= 0) {
        EXPECT_EQ(prefs.getInt(keys::star(c.starIndex)), c.starValue);
    }
    // A star in the wrong slot must fail even when the right one is correct, so the other slots
    // must not exist at all. With an index of -1 this covers all three.
    for (int n = 0; n < 3; ++n) {
        if (n != c.starIndex) {
            EXPECT_FALSE(prefs.hasKey(keys::star(n))) << n;
        }
    }
    // The default of 0 makes a game number that was never stored compare equal to an expected 0.
    EXPECT_EQ(prefs.getInt(keys::kGameNum, 0), c.gameNumAfter);
}

// A star goes in the slot given by the game number before it is raised: with 2 stored, an AI win
// writes 2 to star_2 and leaves 3. Red's star is 1 and blue's is 2. Numbers outside 0 to 2, such
// as 3 or -4, write no star and stay as they were. A start of 28 still counts as a tournament,
// even with the PvP flag at 0, while 29, -1 and 100 do not; the win itself is counted in the
// statistics either way.
INSTANTIATE_TEST_SUITE_P(
    Winners, RecordWinTest,
    ::testing::Values(
        WinCase{"RedNoTournament", Player::Player1, kAbsent, kAbsent, kAbsent, 1, 0, 1, 0, -1, 0, 0},
        WinCase{"Player2IsBlue", Player::Player2, kAbsent, kAbsent, kAbsent, 0, 1, 0, 1, -1, 0, 0},
        WinCase{"AIIsBlue", Player::AI, kAbsent, kAbsent, kAbsent, 0, 1, 0, 1, -1, 0, 0},
        WinCase{"NoneCountsBlue", Player::None, kAbsent, kAbsent, kAbsent, 0, 1, 0, 1, -1, 0, 0},
        WinCase{"AfterResetNoTournament", Player::Player1, 0, 100, 0, 1, 0, 1, 0, -1, 0, 0},
        WinCase{"PvpChosenButNoStart", Player::Player1, 1, 100, 0, 1, 0, 1, 0, -1, 0, 0},
        WinCase{"TournamentRedFirst", Player::Player1, 1, 12, 0, 1, 0, 1, 0, 0, 1, 1},
        WinCase{"TournamentAIThird", Player::AI, 0, 28, 2, 0, 1, 0, 1, 2, 2, 3},
        WinCase{"TournamentOverNoStar", Player::Player2, 1, 5, 3, 0, 1, 0, 1, -1, 0, 3},
        WinCase{"NegativeGameNumNoStar", Player::Player1, 1, 5, -4, 1, 0, 1, 0, -1, 0, -4},
        WinCase{"StartOutOfRangeIsNoTournament", Player::Player1, 1, 29, 0, 1, 0, 1, 0, -1, 0, 0},
        WinCase{"NegativeStartIsNoTournament", Player::Player2, 1, -1, 0, 0, 1, 0, 1, -1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One more than INT_MAX is undefined for a signed int, so a full counter must hold. Sumo_Red
// starts one below the limit: the first win fills it and the second must leave it there, while
// AllTimesRed is full from the start.
TEST(RecordWin, CountersSaturateInsteadOfWrapping) {
    MemoryPrefStore prefs;
    prefs.setInt("AllTimesRed", INT_MAX);
    prefs.setInt("Sumo_Red", INT_MAX - 1);
    recordWin(prefs, "Sumo", Player::Player1);
    recordWin(prefs, "Sumo", Player::Player1);
    EXPECT_EQ(prefs.getInt("AllTimesRed"), INT_MAX);
    EXPECT_EQ(prefs.getInt("Sumo_Red"), INT_MAX);
}

// The keys are spelled out here instead of taken from the constants, so renaming a stored key,
// which would lose players' saved values, fails this test.
TEST(Tournament, ResetWritesTheIdleValues) {
    MemoryPrefStore prefs;
    prefs.setInt("curTorVal", 7);
    prefs.setInt("isTornamentPvP", 1);
    prefs.setInt("gameNum", 2);
    prefs.setInt("star_0", 1);
    prefs.setInt("star_1", 2);
    resetTournament(prefs);
    // The default of -5 is a value the reset never writes, so a key that was removed instead of
    // written shows up as a failure.
    EXPECT_EQ(prefs.getInt("curTorVal", -5), 100);
    EXPECT_EQ(prefs.getInt("isTornamentPvP", -5), 0);  // 0, not 100
    EXPECT_EQ(prefs.getInt("gameNum", -5), 0);
    // star_2 was not stored above, yet it must read 0 and not -5: the reset writes all three
    // slots, not just those in use.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(prefs.getInt(keys::star(n), -5), 0);
    EXPECT_FALSE(tournamentRunning(prefs));
}

// A stored 0 means on and anything else means off, so a missing key toggles from on to 1. Stray
// values such as 7 or -1 count as off and toggle to a proper 0, after which the store holds only 0
// or 1.
TEST(Switches, ToggleRecoversStrayValues) {
    struct Case {
        bool present;
        int before, after;
    };
    for (Case c : {Case{false, 0, 1}, Case{true, 0, 1}, Case{true, 1, 0}, Case{true, 7, 0}, Case{true, -1, 0}}) {
        MemoryPrefStore prefs;
        if (c.present) prefs.setInt("Sound", c.before);
        EXPECT_EQ(toggleSwitch(prefs, "Sound"), c.after) << c.before;
        // Reading the value back shows that the toggle was stored and not merely returned; -9
        // would mean the key is missing.
        EXPECT_EQ(prefs.getInt("Sound", -9), c.after);
        EXPECT_EQ(switchOn(prefs, "Sound"), c.after == 0);
    }
    MemoryPrefStore prefs;
    prefs.setString("Music", "off");  // a value of another type reads as the default: on
    EXPECT_TRUE(switchOn(prefs, "Music"));
}

// The % operator keeps the sign of the left side, so -1 % 31 is -1 and would be a bad list index;
// the result here must wrap to 30. Likewise -32 leaves -1 and becomes 30, and 31 wraps to 0. A
// count of 0 has no valid index and gives -1 instead of dividing by zero.
TEST(StoredIndex, NonNegativeModulo) {
    MemoryPrefStore prefs;
    struct Case {
        int stored, count, expected;
    };
    for (Case c : {Case{0, 31, 0}, Case{31, 31, 0}, Case{-1, 31, 30}, Case{-32, 31, 30}, Case{INT_MIN, 4, 0},
                   Case{5, 0, -1}}) {
        prefs.setInt("Level", c.stored);
        EXPECT_EQ(storedIndex(prefs, "Level", c.count), c.expected) << c.stored << " % " << c.count;
    }
}

// A screen, a level's camera size and the roomy flag, with the camera size and height they must
// lead to. The expected y is either 0 or the -1 of a roomy level that was given extra space.
struct FitCase {
    const char* name;
    float w, h, camSize;
    bool roomy;
    float expectSize;
    float expectY;
};
// Test names and failure lines show the case by its name.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }


class CameraFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(CameraFitTest, Size) {
    const FitCase& c = GetParam();
    // Fields left out keep their defaults, so these cases run without a roll or an explicit
    // placement.
    CameraFitResult r = fitCamera({.screenWidth = c.w, .screenHeight = c.h, .camSize = c.camSize, .roomy = c.roomy});
    EXPECT_NEAR(r.adjustedSize, c.expectSize, 1e-3f);
    EXPECT_FLOAT_EQ(r.position.y, c.expectY);
    EXPECT_FLOAT_EQ(r.position.z, -10);
    // A screen of zero height would make width over height infinite or not a number, and that
    // would spread to whatever is computed from the ratio.
    EXPECT_TRUE(std::isfinite(r.currentAspectRatio));
}

// Screens narrower than 9:16 enlarge the camera so that the visible width is kept: 5 * 2340 / 1920
// is 6.09375. Wider ones keep the level's size, and a zero dimension is treated as 9:16. A roomy
// level needs at least one unit more than its size: 5 fitted to 6.09 is enough and stays centred,
// but 6 on 1080 by 2000 fits to just 6.25, so it becomes 7 and the camera moves down to -1.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraFitTest,
    ::testing::Values(FitCase{"NineBySixteen", 1080, 1920, 5, false, 5, 0},
                      FitCase{"NineByNineteenHalf", 1080, 2340, 5, false, 5 * 2340.0f / 1920.0f, 0},
                      FitCase{"ThreeByFourClamped", 1536, 2048, 5, false, 5, 0},
                      FitCase{"Landscape", 1920, 1080, 7, false, 7, 0},
                      FitCase{"ZeroByZero", 0, 0, 5, false, 5, 0},
                      FitCase{"ZeroHeight", 540, 0, 6, false, 6, 0},
                      FitCase{"RoomyLevelOnNineBySixteen", 1080, 1920, 5, true, 6, -1},
                      FitCase{"RoomyLevelOnZeroByZero", 0, 0, 5, true, 6, -1},
                      FitCase{"RoomyLevelTallEnough", 1080, 2340, 5, true, 5 * 2340.0f / 1920.0f, 0},
                      FitCase{"RoomyLevelJustShort", 1080, 2000, 6, true, 7, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraFit, PlacementAndWalls) {
    // Both the roll and an explicit placement are asked for, to settle which has priority.
    CameraFitResult rolled = fitCamera({.screenWidth = 540, .screenHeight = 960, .isCam_90_Degree = true,
                                        .useCamPosRot = true, .camPos = {1, 2, -5}});
    EXPECT_EQ(rolled.eulerDegrees, (Vec3{0, 0, -90}));
    EXPECT_EQ(rolled.position, (Vec3{0, 0, -10}));  // the roll wins over an explicit placement
    // The same placement without the roll is now used as given, including its own z of -5 in place
    // of the usual -10.
    CameraFitResult placed =
        fitCamera({.screenWidth = 540, .screenHeight = 960, .useCamPosRot = true, .camPos = {1, 2, -5}, .camRot = {10, 0, 5}});
    EXPECT_TRUE(placed.usedPosRot);
    EXPECT_EQ(placed.position, (Vec3{1, 2, -5}));
    EXPECT_EQ(placed.eulerDegrees, (Vec3{10, 0, 5}));
    // The walls follow the fitted size, not the level's 5, so the top is at 6.09375 and the sides
    // come from that height times the screen's ratio.
    WallPlacement w = wallPlacement(fitCamera({.screenWidth = 1080, .screenHeight = 2340, .camSize = 5}));
    EXPECT_NEAR(w.top, 5 * 2340.0f / 1920.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w.bottom, -w.top);
    EXPECT_NEAR(w.right, 1080.0f / 2340.0f * w.top, 1e-3f);  // the width of a 9:16 screen: 2.8125
    EXPECT_NEAR(w.right, 2.8125f, 1e-3f);
    EXPECT_FLOAT_EQ(w.left, -w.right);
}

// The weight rises with width over height: 0 at 0.439, 1 at 3:4. Outside that span the raw
// function runs on, to 4.3055 for a landscape screen and below zero for a very narrow one, and the
// clamped one cuts it to 0 to 1. A screen of size zero gets the 9:16 weight.
TEST(CanvasMatch, WeightPerScreen) {
    struct Case {
        float w, h, weight, clamped;
    };
    for (Case c : {Case{1080, 1920, 0.39550f, 0.39550f}, Case{1080, 2340, 0.07395f, 0.07395f},
                   Case{1000, 1600, 0.59807f, 0.59807f}, Case{1536, 2048, 1.0f, 1.0f}, Case{439, 1000, 0, 0},
                   Case{1920, 1080, 4.3055f, 1.0f}, Case{1, 4, -0.6077f, 0.0f}, Case{0, 0, 0.39550f, 0.39550f}}) {
        EXPECT_NEAR(canvasMatchWeight(c.w, c.h), c.weight, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(clampedCanvasMatchWeight(c.w, c.h), c.clamped, 1e-3f) << c.w << "x" << c.h;
    }
}

// The steps share one object and must run in this order. The chance that opens at 15 s stays open
// until it is used, as at 40 s. The next one counts from the use and not from when it opened: used
// at 41 it returns at 61, used at 70 it returns at 90.
TEST(AdPacing, FirstChanceAfterFifteenThenEveryTwenty) {
    AdPacing p;
    struct Step {
        double now;
        bool consume;
        bool expected;  // canShowAd after the step
    };
    for (Step s : {Step{0, false, false}, Step{14.9, false, false}, Step{15.0, false, true}, Step{40, false, true},
                   Step{41, true, false}, Step{60.9, false, false}, Step{61, false, true}, Step{70, true, false},
                   Step{89.99, false, false}, Step{90, false, true}}) {
        // The use comes before the update at the same moment, so the update must not reopen the
        // chance straight away.
        if (s.consume) p.consume(s.now);
        p.update(s.now);
        EXPECT_EQ(p.canShowAd(), s.expected) << "at " << s.now;
    }
    // Elapsed time is counted from the last use, at 70 s.
    EXPECT_DOUBLE_EQ(p.elapsed(95), 25);
}

// Each refused case breaks just one condition. For the last argument zero or less passes, so a
// countdown that has run slightly past its end does not block.
TEST(AdPacing, InterstitialNeedsAllThreeConditions) {
    EXPECT_TRUE(interstitialAllowed(true, 0, 0));
    EXPECT_TRUE(interstitialAllowed(true, 0, -0.5f));
    EXPECT_FALSE(interstitialAllowed(false, 0, 0));
    EXPECT_FALSE(interstitialAllowed(true, 1, 0));
    EXPECT_FALSE(interstitialAllowed(true, 0, 0.01f));
}

// Bit i of the mask marks source i as playing. A busy current source hands over to the next,
// wrapping at the end: from 1 of 2 it goes to 0, even though 0 is playing too, so a full pool
// still gives a source. Stray positions end up in range: 5 of 3 gives 2, and -1 gives 0.
TEST(SoundPool, PicksCurrentOrNextAndStaysInRange) {
    struct Case {
        int cur, size;
        int playingMask;
        int expected;
    };
    for (Case c : {Case{0, 2, 0b00, 0}, Case{0, 2, 0b01, 1}, Case{1, 2, 0b11, 0}, Case{5, 3, 0b000, 2},
                   Case{-1, 3, 0b100, 0}, Case{1, 1, 0b1, 0}}) {
        auto pick = pickPoolSource(c.cur, c.size, [&](int i) { return (c.playingMask >> i) & 1; });
        // An assert, since the result is dereferenced right below.
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->index, c.expected) << c.cur << "/" << c.size;
        EXPECT_EQ(pick->curAudNum, c.expected);
    }
    // An empty pool has nothing to pick, so the result is empty and callers must test it before
    // use.
    EXPECT_FALSE(pickPoolSource(0, 0, [](int) { return false; }));
}

// The first flag off silences both the sound and the pulse; the second can stop the pulse but
// cannot bring it about alone.
TEST(SoundRules, SoundSwitchGatesThePulse) {
    EXPECT_EQ(decideSound(true, true).play, true);
    EXPECT_EQ(decideSound(true, true).pulse, true);
    EXPECT_EQ(decideSound(true, false).pulse, false);
    EXPECT_EQ(decideSound(false, true).play, false);
    EXPECT_EQ(decideSound(false, true).pulse, false);
}

}  // namespace
}  // namespace fo::game
