// Whole matches against the computer, one a difficulty, from the home screen back to it.
// Red drives a fixed sweep up and down the floor with its keys while the computer wanders
// and chases power-ups: each match is decided at 60 s, the computer never stands without
// turning, the result is counted once and the scene reloads. The higher the difficulty,
// the more of the floor the computer takes.
#include <algorithm>
#include <string>

#include "game/levels/33_paint_fight/tests/paint_fight_fixture.hpp"

namespace fo::game::testing {
namespace {

struct Outcome {
    double blueShare = 0;
    bool blueWon = false;
};

class WholeMatch : public PaintFightTest {
protected:
    // Red's sweep: up and down the floor, a lane further right each time, and round again.
    void redDrives(float t) {
        const int leg = int(t / 1.6f);
        const bool up = leg % 2 == 0;
        const bool across = int(t / 0.2f) % 8 == 7;
        key("w", up && !across);
        key("s", !up && !across);
        key(leg % 6 < 3 ? "d" : "a", across);
        key(leg % 6 < 3 ? "a" : "d", false);
    }
    Outcome playOut(Difficulty d) {
        Level_33& g = start(true, d);
        EXPECT_EQ(ai().currentDifficulty, d);
        const uint64_t loads = rt().sceneLoadCount();
        const float began = now();
        float lastTurnAt = now(), longestGap = 0;
        int turns = ai().moves(), ticksMoving = 0, ticksSeen = 0, lastTick = g.ticks();
        while (!g.gameOver() && now() - began < 62) {
            redDrives(now() - began);
            step();
            if (ai().moves() != turns) {
                turns = ai().moves();
                longestGap = std::max(longestGap, now() - lastTurnAt);
                lastTurnAt = now();
            }
            if (g.ticks() != lastTick) {
                lastTick = g.ticks();
                ++ticksSeen;
                ticksMoving += blue().moving();
            }
        }
        for (const char* k : {"w", "a", "s", "d"}) key(k, false);
        EXPECT_TRUE(g.gameOver()) << "no decision after " << now() - began << " s";
        EXPECT_NEAR(now() - began, 60, 0.1f);
        EXPECT_LE(longestGap, 2.85f) << "the computer went " << longestGap << " s without turning";
        // Turned into an edge it has just hit, it slides along it or waits for its next turn.
        EXPECT_GT(ticksMoving, ticksSeen * 6 / 10) << "the computer keeps rolling";
        EXPECT_GT(powers().deployed(), 2) << "power-ups kept coming as they were picked";
        Outcome out{share(false), shown(ui().BlueWinScreen)};
        EXPECT_NE(out.blueWon, shown(ui().RedWinScreen)) << "exactly one side wins";
        EXPECT_EQ(out.blueWon, g.blueCount > g.redCount);
        wait(6.5f);  // 3 s of win screen, the panel after it, the reload
        EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
        EXPECT_EQ(prefs().getInt("AllTimesRed") + prefs().getInt("AllTimesBlue"), 1);
        EXPECT_EQ(prefs().getInt(out.blueWon ? "PaintFight_Blue" : "PaintFight_Red"), 1);
        EXPECT_EQ(rt().log().errorCount(), 0u);
        return out;
    }
};

TEST_F(WholeMatch, EachDifficultyPlaysToOneDecisionAndHarderTakesMoreFloor) {
    double shares[3] = {};
    int blueWins[3] = {};
    constexpr int kSeeds = 3;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(std::string(difficultyName(d)) + " seed " + std::to_string(seed));
            boot(seed);
            const Outcome o = playOut(d);
            shares[int(d)] += o.blueShare / kSeeds;
            blueWins[int(d)] += o.blueWon;
        }
    }
    RecordProperty("blueShareEasy", std::to_string(shares[0]));
    RecordProperty("blueShareMedium", std::to_string(shares[1]));
    RecordProperty("blueShareHard", std::to_string(shares[2]));
    EXPECT_GT(shares[2], shares[0] * 1.2) << "Hard takes clearly more than Easy";
    EXPECT_GT(shares[1], shares[0]);
}

}  // namespace
}  // namespace fo::game::testing
