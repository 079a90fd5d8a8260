// Tic-tac-toe played on the headless engine by taps on the cells: the computer's first
// reply, Medium's choices, a mark completing two lines, the taps that must do nothing, the
// draw restart, the background and the turn markers, and the restart button catching the
// computer's reply, a draw restart or a winner routine still on its way.
#include <algorithm>
#include <set>

#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/levels/06_tic_tac_toe/level_06_trigger.hpp"
#include "game/levels/06_tic_tac_toe/tests/ttt_fixture.hpp"

namespace fo::game::testing {
namespace {

bool isCorner(int x, int y) { return (x == 0 || x == 2) && (y == 0 || y == 2); }

// --- The computer's first reply ---------------------------------------------------------------

struct OpeningCase {
    Difficulty difficulty;
    int x, y;
};

class FirstReplyTest : public TicTacToeTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(FirstReplyTest, CentreUnlessRedTookItThenACornerHalfASecondLater) {
    const OpeningCase& c = GetParam();
    Level_06& g = play(true, c.difficulty);
    ASSERT_EQ(ai().currentDifficulty, c.difficulty);
    tapCell(c.x, c.y);
    EXPECT_EQ(owner(c.x, c.y), R);
    EXPECT_EQ(g.currentState, GameState::AITurn);
    wait(0.5f - 2 * Engine::kHeadlessFrame);  // the tap's lift frame already counted once
    EXPECT_EQ(marks(C), 0) << "the reply comes 0.5 s after red's mark, not before";
    wait(2 * Engine::kHeadlessFrame);
    ASSERT_EQ(marks(C), 1);
    bool redHasCentre = c.x == 1 && c.y == 1;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (owner(x, y) == C) {
                if (redHasCentre) {
                    EXPECT_TRUE(isCorner(x, y)) << x << "," << y;
                } else {
                    EXPECT_TRUE(x == 1 && y == 1) << x << "," << y;
                }
            }
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
    EXPECT_TRUE(ai().isFirstMove);
}

std::vector<OpeningCase> openings() {
    std::vector<OpeningCase> out;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) out.push_back({d, x, y});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Openings, FirstReplyTest, ::testing::ValuesIn(openings()), [](const auto& info) {
    return std::string(difficultyName(info.param.difficulty)) + "_" + std::to_string(info.param.x) +
           std::to_string(info.param.y);
});

// Red holds the centre: over many seeds the corner is drawn from all four.
TEST_F(TicTacToeTest, TheCornerAnsweringTheCentreIsDrawnFromAllFour) {
    std::set<std::pair<int, int>> seen;
    for (uint64_t seed = 1; seed <= 24 && seen.size() < 4; ++seed) {
        boot(false, seed);
        play(true, Difficulty::Hard);
        tapCell(1, 1);
        wait(0.55f);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (owner(x, y) == C) seen.insert({x, y});
    }
    EXPECT_EQ(seen.size(), 4u);
}

// --- Medium ------------------------------------------------------------------------------

struct MediumCase {
    const char* name;
    std::array<std::array<Player, 3>, 3> before;  // red's last mark is tapped on top
    BoardCell redTaps;
    std::optional<BoardCell> expected;  // none: a random empty cell
    std::vector<std::string> searchLines;
};

class MediumTest : public TicTacToeTest, public ::testing::WithParamInterface<MediumCase> {};

TEST_P(MediumTest, WinsThenBlocksInScanOrderElseRandom) {
    const MediumCase& c = GetParam();
    Level_06& g = play(true, Difficulty::Medium);
    ai().isFirstMove = true;  // past the first move, which has its own rule
    lay(c.before);
    tapCell(c.redTaps.x, c.redTaps.y);
    int computerBefore = marks(C);
    wait(0.55f);
    ASSERT_EQ(marks(C), computerBefore + 1);
    if (c.expected) {
        EXPECT_EQ(owner(c.expected->x, c.expected->y), C);
    }
    std::vector<std::string> lines;
    for (const LogEntry& e : rt().log().entries())
        if (e.category == "debug" && e.text.rfind("Try To", 0) == 0) lines.push_back(e.text);
    EXPECT_EQ(lines, c.searchLines);
    bool won = c.searchLines.front() == "Try To Win";
    EXPECT_EQ(g.currentState, won ? GameState::GameOver : GameState::Player1Turn);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, MediumTest,
    ::testing::Values(
        // Red's tap at (0, 1) threatens (0, 2); the computer wins at (2, 2) instead.
        MediumCase{"WinOverBlock", {{{_, R, _}, {_, _, C}, {R, _, C}}}, {0, 1}, BoardCell{2, 2}, {"Try To Win"}},
        // Wins at (1, 2) and (2, 0): the first in scan order (x, then y).
        MediumCase{"FirstOfTwoWins", {{{R, _, _}, {R, C, R}, {C, C, _}}}, {2, 2}, BoardCell{1, 2}, {"Try To Win"}},
        // No win; red threatens (0, 2) and (1, 1): the first in scan order is blocked.
        MediumCase{"FirstOfTwoBlocks", {{{_, _, _}, {R, _, C}, {R, C, _}}}, {2, 2}, BoardCell{0, 2},
                   {"Try To Win False", "Try To Block"}},
        // Neither: a random empty cell, after both searches said no.
        MediumCase{"NeitherPlaysAtRandom", {{{_, _, _}, {_, C, _}, {R, _, _}}}, {2, 2}, std::nullopt,
                   {"Try To Win False", "Try To Block False"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Lines --------------------------------------------------------------------------------

TEST_F(TicTacToeTest, OneMarkCompletingTwoLinesDrawsBothAndRedWinsASecondLater) {
    Level_06& g = play(false);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 0}, {1, 2}, {0, 2}, {2, 2}, {1, 0}, {2, 1}})
        tapCell(x, y);
    ASSERT_EQ(g.currentState, GameState::Player1Turn);
    tapCell(0, 0);  // completes the left column and the bottom row, and fills the board
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_TRUE(shown(g.winLines[0]));
    EXPECT_TRUE(shown(g.winLines[3]));
    EXPECT_EQ(std::count_if(g.winLines.begin(), g.winLines.end(), [&](auto& h) { return shown(h); }), 2);
    EXPECT_EQ(countOf("sound", "line"), 1);
    EXPECT_EQ(resultText(), "") << "a full board with a line is a win, not a draw";
    wait(1.0f - 2 * Engine::kHeadlessFrame);
    EXPECT_FALSE(shown(ui().RedWinScreen));
    wait(2 * Engine::kHeadlessFrame);
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_EQ(prefs().getInt("TicTacToe_Red"), 1);
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 1);
}

// --- Taps that do nothing ---------------------------------------------------------------------

TEST_F(TicTacToeTest, TheCountdownAndAMarkedCellRefuseTaps) {
    press("Canvas/HomeSCreen/LevelList/Content/Level " + std::to_string(levelNumber));
    press("Canvas/choicePanel/Card/pvpBtn");
    wait(1.0f);
    tapCell(1, 1);
    EXPECT_EQ(owner(1, 1), _) << "the countdown is still up";
    EXPECT_EQ(countOf("sound", "pop") + countOf("sound", "place"), 0);
    wait(0.6f);
    tapCell(1, 1);
    EXPECT_EQ(owner(1, 1), R);
    int sounds = countOf("sound", "pop") + countOf("sound", "place");
    tapCell(1, 1);  // blue on red's mark
    EXPECT_EQ(owner(1, 1), R);
    EXPECT_EQ(game()->currentState, GameState::Player2Turn);
    EXPECT_EQ(countOf("sound", "pop") + countOf("sound", "place"), sounds);
}

TEST_F(TicTacToeTest, ATapDuringTheComputersHalfSecondPopsButPlacesNothing) {
    Level_06& g = play(true, Difficulty::Easy);
    tapCell(0, 0);
    int sounds = countOf("sound", "pop") + countOf("sound", "place");
    tapCell(2, 2);
    EXPECT_EQ(countOf("sound", "pop") + countOf("sound", "place"), sounds + 1);
    EXPECT_EQ(owner(2, 2), _);
    EXPECT_EQ(g.currentState, GameState::AITurn);
    wait(0.5f);
    EXPECT_EQ(marks(C), 1);
    EXPECT_EQ(marks(R), 1);
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
}

TEST_F(TicTacToeTest, AfterTheDecisionTapsDoNothing) {
    Level_06& g = play(false);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}) tapCell(x, y);
    ASSERT_EQ(g.currentState, GameState::GameOver);
    int sounds = countOf("sound", "pop") + countOf("sound", "place");
    tapCell(2, 2);
    wait(0.3f);
    EXPECT_EQ(owner(2, 2), _);
    EXPECT_EQ(countOf("sound", "pop") + countOf("sound", "place"), sounds);
}

// --- The draw ------------------------------------------------------------------------------

class DrawTest : public TicTacToeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DrawTest, ShowsDrawAndRestartsInTheSameModeASecondLaterWithoutACountdown) {
    bool vsComputer = GetParam();
    Level_06& g = play(vsComputer, Difficulty::Hard);
    Player blue = vsComputer ? C : B;
    ai().isFirstMove = true;
    lay({{{R, blue, R}, {R, blue, blue}, {blue, R, _}}});
    tapCell(2, 0);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(resultText(), "Draw!");
    EXPECT_EQ(ui().resultText.get()->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(countOf("sound", "draw"), 1);
    EXPECT_EQ(countOf("ad", "AdInLevel"), 1);
    EXPECT_FALSE(shown(ui().RedWinScreen) || shown(ui().BlueWinScreen));
    wait(1.0f - 2 * Engine::kHeadlessFrame);
    EXPECT_EQ(marks(_), 0);
    wait(2 * Engine::kHeadlessFrame);
    EXPECT_EQ(marks(_), 9);
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
    EXPECT_EQ(g.currentPlayer, vsComputer ? C : B);
    EXPECT_EQ(resultText(), "");
    EXPECT_FALSE(shown(ui().CountDownScreen));
    EXPECT_FALSE(ai().isFirstMove);
    EXPECT_EQ(prefs().getInt("AllTimesRed") + prefs().getInt("AllTimesBlue"), 0) << "a draw writes nothing";
    tapCell(1, 1);
    EXPECT_EQ(owner(1, 1), R) << "no countdown: the board takes taps at once";
    wait(0.55f);
    if (vsComputer) {
        // A fresh first move: red has the centre, so a corner.
        EXPECT_EQ(marks(C), 1);
        EXPECT_TRUE(owner(0, 0) == C || owner(0, 2) == C || owner(2, 0) == C || owner(2, 2) == C);
    } else {
        EXPECT_EQ(g.currentState, GameState::Player2Turn);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "VsComputer" : "TwoPlayers"); });

// --- Background and turn markers -----------------------------------------------------------------

TEST_F(TicTacToeTest, TheBackgroundFadesToTheSideToMoveInAQuarterSecond) {
    Level_06& g = play(true, Difficulty::Hard);
    ShapeRenderer& bg = *g.bgSprite.get();
    EXPECT_EQ(bg.color, g.bgColorPlayer_1);
    tapCell(0, 0);
    wait(0.1f);
    EXPECT_NE(bg.color, g.bgColorPlayer_1);
    EXPECT_NE(bg.color, g.bgColorPlayer_2);
    wait(0.2f);
    EXPECT_EQ(bg.color, g.bgColorPlayer_2);
    EXPECT_FALSE(shown(ui().yourTurn_Blue_Text)) << "the computer gets no marker";
    wait(0.5f);  // the computer answered at 0.5 s, and the fade took its quarter second
    EXPECT_EQ(bg.color, g.bgColorPlayer_1);
}

struct DecidingCase {
    const char* name;
    bool vsComputer;
};

class DecidingMoveTest : public TicTacToeTest, public ::testing::WithParamInterface<DecidingCase> {};

// The deciding mark changes the turn before the win test runs; the side that would move
// next never sees its "your turn", and the background ends neutral.
TEST_P(DecidingMoveTest, ShowsNoTurnMarkerAfterTheMatchIsDecided) {
    const DecidingCase& c = GetParam();
    Level_06& g = play(c.vsComputer, Difficulty::Medium);
    Handle<GameObject> loser;
    if (c.vsComputer) {
        wait(1.2f);  // red's opening "your turn" is over
        ai().isFirstMove = true;
        lay({{{_, _, _}, {R, C, _}, {R, C, _}}});
        tapCell(2, 2);  // red threatens (0, 2), but the computer completes its column at (1, 2)
        wait(0.5f);
        loser = ui().yourTurn_Red_Text;
    } else {
        for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}) tapCell(x, y);
        wait(1.5f);  // the last "your turn" is over
        tapCell(2, 0);
        loser = ui().yourTurn_Blue_Text;
    }
    ASSERT_EQ(g.currentState, GameState::GameOver);
    bool everShown = false;
    for (int frame = 0; frame < 80; ++frame) {
        step();
        everShown = everShown || shown(loser);
    }
    EXPECT_FALSE(everShown);
    EXPECT_EQ(g.bgSprite.get()->color, g.bgColorDefault);
}

INSTANTIATE_TEST_SUITE_P(Sides, DecidingMoveTest,
                         ::testing::Values(DecidingCase{"RedWins", false}, DecidingCase{"ComputerWins", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TicTacToeTest, AnOrdinaryMoveShowsTheNextSidesMarkerForASecond) {
    play(false);
    wait(1.5f);  // red's opening marker is over
    tapCell(1, 1);
    wait(0.3f);
    EXPECT_TRUE(shown(ui().yourTurn_Blue_Text));
    wait(1.0f);
    EXPECT_FALSE(shown(ui().yourTurn_Blue_Text));
}

// --- The restart button and what was still on its way ---------------------------------------------

TEST_F(TicTacToeTest, RestartDuringTheComputersHalfSecondDropsItsReply) {
    Level_06& g = play(true, Difficulty::Hard);
    tapCell(0, 0);
    ASSERT_EQ(g.currentState, GameState::AITurn);
    wait(0.2f);
    press("Canvas/inGamePanel/restartButton");
    EXPECT_EQ(marks(_), 9);
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
    wait(1.0f);
    EXPECT_EQ(marks(_), 9) << "no computer mark lands on the fresh board";
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
    tapCell(2, 2);
    wait(0.55f);
    EXPECT_EQ(marks(C), 1);
    EXPECT_EQ(owner(1, 1), C);
}

TEST_F(TicTacToeTest, TheComputersMoveWaitsForItsTurn) {
    Level_06& g = play(true, Difficulty::Easy);
    ASSERT_EQ(g.currentState, GameState::Player1Turn);
    ai()._MakeMove();
    EXPECT_EQ(marks(_), 9);
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
}

TEST_F(TicTacToeTest, RestartBeforeTheWinnerRoutineLeavesNoStaleWinScreen) {
    Level_06& g = play(false);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}) tapCell(x, y);
    ASSERT_EQ(g.currentState, GameState::GameOver);
    wait(0.5f);
    press("Canvas/inGamePanel/restartButton");
    EXPECT_TRUE(std::none_of(g.winLines.begin(), g.winLines.end(), [&](auto& h) { return shown(h); }));
    wait(3.0f);
    EXPECT_FALSE(shown(ui().RedWinScreen));
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 0);
    EXPECT_EQ(countOf("sound", "win"), 0);
    EXPECT_FALSE(g.matchDecided());
    tapCell(1, 1);
    EXPECT_EQ(owner(1, 1), R);
}

TEST_F(TicTacToeTest, RestartBeforeTheDrawRestartKeepsTheNewBoard) {
    Level_06& g = play(false);
    lay({{{R, B, R}, {R, B, B}, {B, R, _}}});
    tapCell(2, 0);
    ASSERT_EQ(resultText(), "Draw!");
    wait(0.4f);
    press("Canvas/inGamePanel/restartButton");
    EXPECT_EQ(resultText(), "");
    tapCell(0, 0);
    wait(1.0f);
    EXPECT_EQ(owner(0, 0), R) << "the old draw's restart must not wipe the new board";
    EXPECT_EQ(g.currentState, GameState::Player2Turn);
}

// --- Opening and the board's edges ----------------------------------------------------------------

TEST_F(TicTacToeTest, ATournamentGameStartsAtOnceAgainstMediumWithTheEmptyBoardShown) {
    // A start resets the tournament keys, so the running tournament is written after it.
    prefs().setInt("isTornamentPvP", 0);
    prefs().setInt("curTorVal", 3);
    ASSERT_TRUE(gm().LoadLevelByHomeScreen(levelNumber));
    step();
    Level_06& g = *game();
    EXPECT_FALSE(shown(ui().choicePanel));
    EXPECT_TRUE(shown(ui().CountDownScreen));
    EXPECT_EQ(g.currentPlayer, C);
    EXPECT_EQ(ai().currentDifficulty, Difficulty::Medium);
    for (const auto& cell : g.cells) {
        auto* t = cell.get()->getComponent<Level_06_Trigger>();
        EXPECT_TRUE(shown(t->defaultSprite)) << cell.get()->path();
        EXPECT_FALSE(shown(t->player1Sprite) || shown(t->player2Sprite));
    }
}

// The restart and exit buttons sit at the right edge beside the middle line: a finger at
// the far edge of a right-hand cell must still mark the cell, never leave or restart.
TEST_F(TicTacToeTest, TheRightEdgeOfEveryCellBelongsToTheBoard) {
    Level_06& g = play(false);
    Camera& cam = *Camera::main(rt().scene());
    uint64_t generation = g.matchGeneration();
    for (int y = 0; y < 3; ++y) {
        GameObject& cell = *g.cells[size_t(2 * 3 + y)].get();
        Vec2 edge = cell.transform().position2D() + Vec2{cell.getComponent<BoxCollider2D>()->size().x / 2 - 0.02f, 0};
        engine->tap(cam.worldToScreen(edge));
        EXPECT_NE(owner(2, y), _) << "cell (2, " << y << ")";
    }
    EXPECT_EQ(g.matchGeneration(), generation) << "the restart button took a tap";
    EXPECT_EQ(countOf("event", "_cross"), 0) << "the exit button took a tap";
}

}  // namespace
}  // namespace fo::game::testing
