// A round's timeline from its start, the board's arming draw (and the boards too small to
// arm), and who may still run between the warning and the blast.
#include <ostream>
#include <set>
#include <string>

#include "game/levels/20_mines_are_coming/tests/mines_fixture.hpp"

namespace fo::game::testing {
namespace {

// What the board and the runners show at a moment of the round.
struct Moment {
    const char* name;
    float at;  // seconds from the round's start
    bool armed, pulsing, exploding, redMay, blueMay;
};
void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }

const Moment kTimeline[] = {
    {"BeforeArming", 0.65f, false, false, false, true, true},
    {"Armed", 0.75f, true, false, false, true, true},
    {"BeforeThePulse", 2.9f, true, false, false, true, true},
    {"PulseAndRedStops", 3.0f, true, true, false, false, true},
    {"BeforeTheBlast", 3.9f, true, true, false, false, true},
    {"Explosion", 4.0f, true, false, true, false, true},
    // Past the death test a two-player match lets both survivors walk on.
    {"SurvivorsWalkOn", 4.25f, true, false, true, true, true},
    {"BlastsStillShown", 4.5f, true, false, true, true, true},
    {"BlastsHidden", 4.6f, true, false, false, true, true},
};

class RoundTimeline : public MinesTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(RoundTimeline, TheBoardAndTheRunnersFollowTheRound) {
    const Moment& m = GetParam();
    play(false);
    ASSERT_EQ(game()->roundsStarted, 1);
    // Both runners off the board: nobody dies, so the round runs its whole course.
    waitIntoRound(m.at);
    ASSERT_EQ(game()->roundsStarted, 1) << "still the first round";
    const int tilesNow = int(tiles().size());
    ASSERT_EQ(tilesNow, minefield::kRows * minefield::kColumns);
    EXPECT_EQ(armedCount(), m.armed ? tilesNow - 2 : 0);
    int pulsing = 0, exploding = 0;
    for (Level_20_Tile* t : tiles()) {
        pulsing += t->pulsing() ? 1 : 0;
        exploding += t->exploding() ? 1 : 0;
    }
    EXPECT_EQ(pulsing, m.pulsing ? tilesNow - 2 : 0);
    EXPECT_EQ(exploding, m.exploding ? tilesNow - 2 : 0);
    if (m.armed) {
        Level_20_Tile &a = safeTile(0), &b = safeTile(1);
        EXPECT_NE(&a, &b) << "two different safe tiles";
        EXPECT_FALSE(a.armed());
        EXPECT_FALSE(b.armed());
    }
    EXPECT_EQ(red().canMove, m.redMay);
    EXPECT_EQ(blue().canMove, m.blueMay);
    EXPECT_EQ(shown(red()._joystick.get()->gameObject().handle()), m.redMay);
}

INSTANTIATE_TEST_SUITE_P(Moments, RoundTimeline, ::testing::ValuesIn(kTimeline),
                         [](const auto& info) { return std::string(info.param.name); });

// Red stops at the pulse, 2.95 s in; blue 0.2 s after the blast, at 4.15 s; the death test
// runs at the next physics step, and the next round begins half a second after it.
TEST_F(MinesTest, RedStopsAtThePulseAndBlueJustAfterTheBlast) {
    play(false);
    float redStop = -1, blueStop = -1, survivorsFree = -1;
    const int round = game()->roundsStarted;
    while (game()->roundsStarted == round && roundTime() < 6) {
        step();
        if (redStop < 0 && !red().canMove) redStop = roundTime();
        if (redStop >= 0 && blueStop < 0 && !blue().canMove) blueStop = roundTime();
        if (blueStop >= 0 && survivorsFree < 0 && blue().canMove) survivorsFree = roundTime();
    }
    const float frame = 1.0f / 60;
    EXPECT_NEAR(redStop, 2.95f, frame + 1e-3f);
    EXPECT_NEAR(blueStop, 4.15f, frame + 1e-3f);
    EXPECT_GT(survivorsFree, blueStop);
    EXPECT_LE(survivorsFree, blueStop + 0.02f + 2 * frame) << "the death test waits one physics step";
    EXPECT_EQ(game()->roundsStarted, round + 1);
    EXPECT_EQ(game()->detonateCount, 1);
}

// Over many rounds the two safe tiles always differ, and each tile is sometimes safe and
// sometimes armed: last round's safe tiles can be armed again.
TEST_F(MinesTest, SafeTilesDifferAndLastRoundsSafeTilesMayBeArmedAgain) {
    play(false);
    std::set<const Level_20_Tile*> everSafe, everArmedAfterSafe;
    std::set<const Level_20_Tile*> lastSafe;
    for (int round = 0; round < 14; ++round) {
        waitIntoRound(1.0f);
        const Level_20_Tile *a = &safeTile(0), *b = &safeTile(1);
        ASSERT_NE(a, b);
        ASSERT_EQ(armedCount(), int(tiles().size()) - 2);
        for (const Level_20_Tile* t : lastSafe)
            if (t->armed()) everArmedAfterSafe.insert(t);
        everSafe.insert(a);
        everSafe.insert(b);
        lastSafe = {a, b};
        ASSERT_TRUE(waitNextRound());
    }
    EXPECT_GE(everSafe.size(), 6u);
    EXPECT_FALSE(everArmedAfterSafe.empty());
}

// Sticks held from the warning through the blast: blue runs on, red stands.
TEST_F(MinesTest, BetweenThePulseAndTheBlastOnlyBlueRuns) {
    play(false);
    place(red(), {-1.5f, -3.6f});
    place(blue(), {1.5f, 3.6f});
    waitIntoRound(3.0f);
    holdStick(red()._joystick, kRedStick, {1, 0});
    holdStick(blue()._joystick, kBlueStick, {-1, 0});
    const Vec2 redFrom = red().position(), blueFrom = blue().position();
    waitIntoRound(3.9f);
    EXPECT_LT(Vec2::distance(red().position(), redFrom), 1e-3f) << "red stopped at the pulse";
    EXPECT_LT(blue().position().x, blueFrom.x - 1.0f) << "blue still runs";
    EXPECT_NEAR(blue().position().y, blueFrom.y, 0.05f);
    holdStick(red()._joystick, kRedStick, {});
    holdStick(blue()._joystick, kBlueStick, {});
}

// A board too small to arm a round (one tile: no second safe tile could be drawn; two: no
// mine) starts no round and says so; three tiles arm exactly one mine.
struct Board {
    const char* name;
    int rows, columns;
    bool plays;
};
void PrintTo(const Board& b, std::ostream* os) { *os << b.name; }
const Board kBoards[] = {
    {"OneTile", 1, 1, false},
    {"TwoTiles", 1, 2, false},
    {"ThreeTiles", 1, 3, true},
    {"FourTilesInAColumn", 4, 1, true},
};
class SmallBoard : public MinesTest, public ::testing::WithParamInterface<Board> {};

TEST_P(SmallBoard, ABoardNeedsThreeTilesToArm) {
    const Board& b = GetParam();
    open();
    Level_20_Grid& g = grid();
    g.rows = b.rows;
    g.columns = b.columns;
    g.BuildGrid();
    step();
    ASSERT_EQ(int(tiles().size()), b.rows * b.columns);
    chooseMode(false);
    wait(kPastTheCountdown + 1.0f);
    if (!b.plays) {
        EXPECT_EQ(game()->roundsStarted, 0);
        EXPECT_EQ(armedCount(), 0);
        EXPECT_TRUE(logged("debug", "tiles or more"));
        EXPECT_FALSE(g.ActivateMines()) << "the draw itself refuses too, at once";
        return;
    }
    EXPECT_EQ(game()->roundsStarted, 1);
    EXPECT_EQ(armedCount(), b.rows * b.columns - 2);
    EXPECT_NE(g.lastFirstMine.get(), g.lastSecondMine.get());
}

INSTANTIATE_TEST_SUITE_P(Boards, SmallBoard, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
