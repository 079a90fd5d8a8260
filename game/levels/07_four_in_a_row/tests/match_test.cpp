// Four-in-a-row played on the headless engine with fingers and keys: the wins and their
// lines, the drops that must do nothing, the draw in each mode and in a tournament, a full
// column, a ball that never touches anything, the columns and the controller found by the
// pieces, the finger that drags, a restart mid-line, and whole matches against the computer.
#include <algorithm>

#include "engine/input/input_system.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/base/pref_keys.hpp"
#include "game/levels/07_four_in_a_row/level_07_trigger.hpp"
#include "game/levels/07_four_in_a_row/tests/four_fixture.hpp"

namespace fo::game::testing {
namespace {

// --- Wins -------------------------------------------------------------------------------------

struct WinCase {
    // Becomes the end of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    // Top row first, so the last string is row 0 of the board.
    std::array<const char*, 6> rows;
    int drop;
    // In the cases below 0 is a row, 1 a column, 2 a diagonal rising to the right and 3 one
    // falling to the right.
    int lineKind;  // -1: no win
    // Counts the dropped ball too, and passes four when the drop joins two runs.
    int ballsOfWin;
};

// WithParamInterface adds the parameter to a fixture that already has its own base; TestWithParam
// would bring in a second ::testing::Test.
class WinTest : public FourInARowTest, public ::testing::WithParamInterface<WinCase> {};

// Red makes one drop on a laid board. Either the turn passes to blue, or the match is over at once
// while the line and the win screen follow on their own delays.
TEST_P(WinTest, OneDropOnALaidBoard) {
    const WinCase& c = GetParam();
    Level_07& g = play(false);
    // Laying balls plays no turns, so red is still to move whatever the counts: RisingDiagonal has
    // four red balls and five blue.
    lay(c.rows);
    // True only once a next ball has replaced the dropped one, which happens after a winning drop
    // as well.
    ASSERT_TRUE(dropAndLand(c.drop));
    if (c.lineKind < 0) {
        EXPECT_EQ(g.currentState, GameState::Player2Turn);
        EXPECT_EQ(g.winner, Player::None);
        EXPECT_TRUE(g.ballsOfWin.empty());
        ASSERT_NE(ballInPlay(), nullptr);
        EXPECT_EQ(ballInPlay()->gameObject().name, "BlueBall");
        return;
    }
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(g.winner, Player::Player1);
    EXPECT_EQ(int(g.ballsOfWin.size()), c.ballsOfWin);
    EXPECT_EQ(g.lineKind, c.lineKind);
    // The win is already known here, but no ball may show its line before the second is up.
    for (const auto& h : g.ballsOfWin) EXPECT_EQ(h.get()->getComponent<Level_07_Ball>()->lineShown(), -1);
    wait(1.1f);  // the line pictures a second after the drop
    for (const auto& h : g.ballsOfWin) EXPECT_EQ(h.get()->getComponent<Level_07_Ball>()->lineShown(), c.lineKind);
    EXPECT_FALSE(shown(ui().RedWinScreen));
    // With the 1.1 s above this makes at least 2.6 s, just past the decision.
    wait(1.5f);  // the decision 2.5 s after it
    EXPECT_TRUE(shown(ui().RedWinScreen));
    // One sound for the whole line, not one for each of its balls.
    EXPECT_EQ(countOf("sound", "line"), 1);
}

// The last two cases pin down the counting. A ball between two pairs makes 2 + 1 + 2 = 5. In the
// last, the drop lands at row 3, column 3 and completes both that column's rows 0 to 3 and that
// row's columns 0 to 3; the column is reported, with its own four balls and none of the row's.
INSTANTIATE_TEST_SUITE_P(
    Boards, WinTest,
    ::testing::Values(
        WinCase{"ColumnAtTheLeftEdge", {".......", ".......", ".......", "R......", "R......", "R.BBB.."}, 0, 1, 4},
        WinCase{"RowToTheRightEdge", {".......", ".......", ".......", ".......", "...BBB.", "...RRR."}, 6, 0, 4},
        WinCase{"RisingDiagonal", {".......", ".......", ".......", "..RB...", ".RBR...", "RBBB..."}, 3, 2, 4},
        WinCase{"FallingDiagonalIntoTheEdge", {".......", ".......", "...R...", "...BR..", "...BBR.", "B..RBB."}, 6, 3, 4},
        WinCase{"ThreeOnly", {".......", ".......", ".......", ".......", ".......", "RR...B."}, 2, -1, 0},
        WinCase{"GapFilledMakesFive", {".......", ".......", ".......", ".......", "BB.BB..", "RR.RR.."}, 2, 0, 5},
        WinCase{"ColumnAndRowAtOnceShowTheColumn",
                {".......", ".......", "RRR....", "BRBR...", "RBRR...", "BRBR..."}, 3, 1, 4}),
    [](const auto& info) { return info.param.name; });

// --- Drops that do nothing --------------------------------------------------------------------

TEST_F(FourInARowTest, NoDropDuringTheCountdown) {
    open();
    chooseMode(false);
    wait(0.5f);
    // Falls inside the countdown. The wait after it outlasts the countdown, so a tap that was
    // stored and played later would show up as a ball on the board.
    tapColumn(2);
    wait(2.0f);
    EXPECT_EQ(ballsOnBoard(), 0);
    ASSERT_NE(ballInPlay(), nullptr);
    EXPECT_FALSE(ballInPlay()->isPlaced);
    EXPECT_TRUE(dropAndLand(2)) << "the countdown over, a drop lands";
    EXPECT_EQ(game()->board.at(0, 2), Player::Player1);
}

// The two waits bracket the computer's second: nothing at 0.8 s, its ball dropped by 1.05 s.
TEST_F(FourInARowTest, NoDropWhileTheComputerPicksItTakesASecondAfterItsBallAppears) {
    Level_07& g = play(true, Difficulty::Easy);
    ASSERT_TRUE(dropAndLand(3));
    EXPECT_EQ(g.currentState, GameState::AITurn);
    // The ball in play is now the computer's, and the touch pad passes it any finger, so the ball
    // itself has to turn this one away.
    tapColumn(5);
    wait(0.8f);
    EXPECT_EQ(ballsOnBoard(), 1) << "red's finger took nothing during the computer's second";
    EXPECT_FALSE(ballInPlay()->isPlaced);
    wait(0.25f);
    // The square is filled when the ball is dropped, not when it lands: the falling ball is still
    // the one in play on the next line.
    EXPECT_EQ(ballsOnBoard(), 2);
    EXPECT_TRUE(ballInPlay()->isPlaced);
    // Both halves are needed: a dropped ball stays the ball in play until the next is made, so the
    // turn alone does not show that red has a ball to move.
    ASSERT_TRUE(waitFor([&] { return g.currentState == GameState::Player1Turn && !ballInPlay()->isPlaced; }, 4));
    EXPECT_EQ(ballInPlay()->gameObject().name, "RedBall");
}

TEST_F(FourInARowTest, AReleaseOutsideEveryColumnKeepsTheBallForTheNextTouch) {
    Level_07& g = play(false);
    touch(kRed, overColumn(5));
    // Moves the same finger off the columns before it lifts, so the release comes where there is
    // no column to drop into.
    fingerMove(kRed, belowBoard());
    step();
    lift(kRed);
    wait(0.5f);
    EXPECT_FALSE(ballInPlay()->isPlaced);
    EXPECT_EQ(ballsOnBoard(), 0);
    EXPECT_NEAR(ballInPlay()->transform().position().x, g.ColumnX(3), 0.05f) << "below the board is the middle";
    // The same finger id starts over, which shows that the release let go of the ball.
    ASSERT_TRUE(dropAndLand(1));
    EXPECT_EQ(g.board.at(0, 1), Player::Player1);
}

TEST_F(FourInARowTest, AfterTheDecidingDropNoBallShowsAndNoTouchDrops) {
    Level_07& g = play(false);
    lay({".......", ".......", ".......", ".......", "BBB....", "RRR...."});
    tapColumn(3);
    // Checked right after the tap, with no wait: the drop decides the match, not the landing.
    EXPECT_EQ(g.currentState, GameState::GameOver);
    // Waits for the ball made after the winning one; until then the ball in play is the winning
    // ball itself.
    ASSERT_TRUE(waitFor([&] { return g.ball.get() && !ballInPlay()->isPlaced; }, 4));
    EXPECT_FALSE(ballInPlay()->gameObject().activeSelf()) << "spawned after the deciding landing, before the decision";
    tapColumn(5);
    wait(3.0f);
    // Six laid balls and the winning one; a drop from the tap on column 5 would make eight.
    EXPECT_EQ(ballsOnBoard(), 7);
    EXPECT_FALSE(ballInPlay()->gameObject().activeSelf()) << "and after it";
    EXPECT_TRUE(shown(ui().RedWinScreen));
}

// --- The draw ---------------------------------------------------------------------------------

// Forty balls and no four anywhere; column 6 has room for red's ball and then blue's.
const std::array<const char*, 6> kNearlyFull{"RRBBRR.", "BBRRBB.", "RRBBRRB", "BBRRBBR", "RRBBRRB", "BBRRBBR"};

// Each mode is played alone and in a tournament, since the way out of a draw differs between the
// two.
struct DrawCase {
    const char* name;
    bool vsComputer;
    bool tournament;
};

class DrawTest : public FourInARowTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawTest, AFullBoardShowsDrawThenLeavesOrInATournamentOffersTheGameAgain) {
    const DrawCase& c = GetParam();
    if (c.tournament) {
        // A start resets the tournament keys, so the running tournament is written after it.
        prefs().setInt(keys::kIsTornamentPvP, c.vsComputer ? 0 : 1);
        prefs().setInt(keys::kCurTorVal, 2);
        prefs().setInt(keys::kGameNum, 1);
    }
    // The tournament branch opens the game without choosing a mode; the keys written above decide
    // it, which the next line confirms. The comma expression yields the controller only after both
    // calls have run.
    Level_07& g = c.tournament ? (open(), wait(kPastTheCountdown), *game()) : play(c.vsComputer);
    ASSERT_EQ(g.playsComputer(), c.vsComputer);
    lay(kNearlyFull, c.vsComputer);
    // Guards the test's own data: a win is judged from one square, so each laid ball is tried in
    // turn. A four hidden in the layout would make the draw meaningless.
    for (int r = 0; r < 6; ++r)
        for (int col = 0; col < 7; ++col)
            if (g.board.at(r, col) != Player::None) {
                ASSERT_FALSE(g.isCheckWin(r, col, g.board.at(r, col))) << r << col;
            }
    // Red fills row 4 of column 6, leaving row 5 of that column as the last free square.
    ASSERT_TRUE(dropAndLand(6));
    // Against the computer no tap is needed: column 6 is the one column with room, so its pick is
    // forced at any difficulty.
    if (!c.vsComputer) tapColumn(6, kBlue);
    ASSERT_TRUE(waitFor([&] { return g.IsBoardFull(); }, 3));
    EXPECT_EQ(g.currentState, GameState::GameOver);
    // Compared with red because blue's side is Player2 or AI depending on the mode; an empty
    // square is already ruled out by the full board.
    EXPECT_NE(g.board.at(5, 6), Player::Player1) << "the 42nd ball is blue's";
    // Taken before the scene is left, so the wait below needs a real reload and not just a screen
    // that happens to be showing.
    const uint64_t loads = rt().sceneLoadCount();
    wait(2.5f);
    EXPECT_EQ(resultText(), "Draw!");
    EXPECT_TRUE(shown(g.blueDrawText));
    EXPECT_FALSE(shown(ui().RedWinScreen) || shown(ui().BlueWinScreen));
    const char* screen = c.tournament ? "Canvas/TournamentScreen" : "Canvas/HomeSCreen";
    ASSERT_TRUE(waitFor([&] { return rt().sceneLoadCount() > loads && shown(screen); }, 5.0f));
    EXPECT_FALSE(shown(ui().exitTournamentScreen));
    // A draw adds to neither side's all-time wins.
    EXPECT_EQ(prefs().getInt(keys::kAllTimesRed) + prefs().getInt(keys::kAllTimesBlue), 0);
    if (c.tournament) {
        EXPECT_EQ(prefs().getInt(keys::kGameNum), 1) << "no star: the same game is offered again";
        EXPECT_EQ(prefs().getInt(keys::star(1)), 0);
        EXPECT_TRUE(shown(ui().TournamentScreen));
        EXPECT_EQ(countOf("event", "lvl_FourInARow_cross"), 0);
    } else {
        EXPECT_EQ(countOf("event", "lvl_FourInARow_cross"), 1);
        EXPECT_TRUE(shown(ui().HomeSCreen));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawTest,
                         ::testing::Values(DrawCase{"TwoPlayers", false, false}, DrawCase{"Computer", true, false},
                                           DrawCase{"TournamentTwoPlayers", false, true},
                                           DrawCase{"TournamentComputer", true, true}),
                         [](const auto& info) { return info.param.name; });

// --- A full column, a ball that never lands ---------------------------------------------------

TEST_F(FourInARowTest, ABallOnAFullColumnStaysOnTopOfItCountsForNothingAndPassesTheTurn) {
    // The full column takes no seventh ball: the drop gets no row and leaves the board as it was,
    // yet it still lands and ends red's turn.
    Level_07& g = play(false);
    lay({"B......", "R......", "B......", "R......", "B......", "R......"});
    // Kept because g.ball moves on to the next ball as soon as this one has landed.
    Handle<GameObject> dropped = g.ball;
    ASSERT_TRUE(dropAndLand(0));
    EXPECT_EQ(ballsOnBoard(), 6);
    EXPECT_EQ(g.currentState, GameState::Player2Turn);
    EXPECT_EQ(ballInPlay()->gameObject().name, "BlueBall");
    // Pushed by the next falls or not, it stays where it landed.
    ASSERT_TRUE(dropAndLand(1));
    wait(2.0f);
    auto* b = dropped.get()->getComponent<Level_07_Ball>();
    EXPECT_EQ(b->row_col.row, -1);
    EXPECT_EQ(b->body.get()->bodyType(), BodyType2D::Static);
    const Vec3 at = b->transform().position();
    EXPECT_NEAR(at.x, g.ColumnX(0), 0.05f);
    // Rows run from 0 to 5, so slotY(6) is one pitch above the top ball.
    EXPECT_NEAR(at.y, slotY(6), 0.1f) << "on top of its own column";
    EXPECT_EQ(g.board.at(0, 1), Player::Player2);
}

TEST_F(FourInARowTest, ABallThatNeverTouchesLandsOnceThreeSecondsAfterItsDrop) {
    Level_07& g = play(false);
    Handle<GameObject> first = g.ball;
    // Without its collider the ball meets neither floor nor balls, so no contact can report a
    // landing and only the time limit is left to end the turn.
    ballInPlay()->gameObject().getComponent<Collider2D>()->setEnabled(false);
    tapColumn(4);
    wait(2.5f);
    EXPECT_EQ(g.ball, first) << "still falling";
    // 3.5 s after the tap, past the three-second limit.
    wait(1.0f);
    ASSERT_NE(g.ball, first);
    EXPECT_TRUE(first.get()->getComponent<Level_07_Ball>()->isHit);
    EXPECT_TRUE(logged("debug", "landed"));
    Handle<GameObject> second = g.ball;
    // Longer than the limit itself, so a second landing of the same ball would have made a third
    // ball by now.
    wait(4.0f);
    EXPECT_EQ(g.ball, second) << "one landing, one next ball";
    // The ball that fell through and the one waiting to be dropped.
    EXPECT_EQ(g.ballParent.get()->childCount(), 2u);
    EXPECT_EQ(g.currentState, GameState::Player2Turn);
}

// --- What the pieces find ---------------------------------------------------------------------

// The columns laid out in another order than the board reads them, and the balls kept
// under an object the controller is not above.
void buildShuffled(GameObject& root) {
    buildLevel07(root);
    // Column 0 becomes child 6 and columns 1 to 6 each move down one place, so no column's sibling
    // index matches its number any more.
    root.find("Board/Columns")->child(0)->setAsLastSibling();
    // The object above the balls has no controller.
    GameObject& shelf = root.scene().createObject("Shelf", &root);
    root.getComponent<Level_07>()->ballParent.get()->setParent(&shelf);
}

TEST_F(FourInARowTest, ADropGoesToTheColumnTheBoardRecordsWhateverTheSiblingOrder) {
    // SetUp has already booted the usual scene; this boots again with the shuffled one.
    boot({}, buildShuffled);
    Level_07& g = play(false);
    EXPECT_TRUE(logged("debug", "is child 6 but column 0"));
    // The finger is aimed by the object's name, Column 0. Reading its sibling index instead would
    // record the drop in column 6.
    ASSERT_TRUE(dropAndLand(0));
    EXPECT_EQ(g.board.at(0, 0), Player::Player1);
    auto* landed = g.ballFixed[0][0].get()->getComponent<Level_07_Ball>();
    EXPECT_NEAR(landed->transform().position().x, g.ColumnX(0), 0.05f);
    EXPECT_EQ(landed->level.get(), &g) << "handed its controller when it was made";
    // Checks the other end: Column 6 is now child 5.
    ASSERT_TRUE(dropAndLand(6));
    EXPECT_EQ(g.board.at(0, 6), Player::Player2);
}

// --- The finger that drags --------------------------------------------------------------------

TEST_F(FourInARowTest, TheTouchThatBeganTheDragDropsOthersAreIgnoredUntilItLifts) {
    Level_07& g = play(false);
    touch(kRed, overColumn(1));
    // A second finger arrives while the first still holds the ball; its press, its move and its
    // lift must all leave the ball where it is.
    touch(kBlue, overColumn(5));
    fingerMove(kBlue, overColumn(6));
    step();
    EXPECT_NEAR(ballInPlay()->transform().position().x, g.ColumnX(1), 0.05f);
    lift(kBlue);
    EXPECT_FALSE(ballInPlay()->isPlaced);
    fingerMove(kRed, overColumn(2));
    step();
    // splash follows the column the dragging finger is over.
    EXPECT_EQ(ballInPlay()->splash, 2);
    lift(kRed);
    EXPECT_TRUE(ballInPlay()->isPlaced);
    ASSERT_TRUE(waitFor([&] { return g.board.at(0, 2) == Player::Player1 && !ballInPlay()->isPlaced; }, 4));
    EXPECT_EQ(ballsOnBoard(), 1);
}

TEST_F(FourInARowTest, ACancelledTouchDropsNothing) {
    Level_07& g = play(false);
    touch(kRed, overColumn(4));
    // Ends the touch as a cancelled release, over a column where an ordinary lift would drop the
    // ball.
    engine->input().cancelAllPointers();
    step();
    wait(1.0f);
    EXPECT_FALSE(ballInPlay()->isPlaced);
    EXPECT_EQ(ballsOnBoard(), 0);
    // The same finger can take the ball again, so the cancelled touch has not kept hold of it.
    ASSERT_TRUE(dropAndLand(4));
    EXPECT_EQ(g.board.at(0, 4), Player::Player1);
}

// --- Keys -------------------------------------------------------------------------------------

TEST_F(FourInARowTest, KeysMoveTheBallAColumnAtATimeAndDropIt) {
    Level_07& g = play(true, Difficulty::Easy);
    // Down for one frame and up for the next, so two hits of the same key count as two presses.
    auto hit = [&](const char* name) {
        key(name, true);
        step();
        key(name, false);
        step();
    };
    hit("d");
    hit("d");
    // Two steps right from the middle: 3 + 2 = 5.
    EXPECT_EQ(ballInPlay()->splash, 5);
    hit("space");
    ASSERT_TRUE(waitFor([&] { return g.currentState == GameState::AITurn; }, 4));
    EXPECT_EQ(g.board.at(0, 5), Player::Player1);
    hit("left");
    hit("return");
    // Shorter than the second the computer takes, so a ball placed by now could only be the work
    // of blue's keys.
    wait(0.5f);
    EXPECT_FALSE(ballInPlay()->isPlaced) << "blue's keys do nothing against the computer";
}

// --- Restart ----------------------------------------------------------------------------------

TEST_F(FourInARowTest, ARestartWhileTheLineShowsClearsTheWinAndNothingDecidesLater) {
    Level_07& g = play(false);
    lay({".......", ".......", ".......", ".......", "BBB....", "RRR...."});
    tapColumn(3);
    // Between the line at 1 s and the decision at 2.5 s, so the decision is still pending when the
    // restart comes.
    wait(1.3f);
    ASSERT_EQ(g.winner, Player::Player1);
    press(ui().restartButton);
    EXPECT_EQ(g.winner, Player::None);
    EXPECT_TRUE(g.ballsOfWin.empty());
    EXPECT_EQ(g.lineKind, -1);
    EXPECT_EQ(ballsOnBoard(), 0);
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
    // Runs well past the moment the old decision was due; if it had outlived the restart, red's
    // win screen would show.
    wait(4.0f);
    EXPECT_FALSE(shown(ui().RedWinScreen));
    EXPECT_EQ(ballInPlay()->gameObject().name, "RedBall");
    // Balls made after a win are hidden, so this shows that the restart lifted that too.
    EXPECT_TRUE(ballInPlay()->gameObject().activeSelf());
}

// --- Whole matches ----------------------------------------------------------------------------

class WholeMatchTest : public FourInARowTest, public ::testing::WithParamInterface<Difficulty> {};

// Plays a full match through the real turn order, with fixed moves for red, up to the return to
// the home screen.
TEST_P(WholeMatchTest, RedAgainstTheComputerReachesADecisionAndTheHomeScreen) {
    Level_07& g = play(true, GetParam());
    // Red drops into the leftmost column with room, a turn at a time.
    for (int turn = 0; turn < 30 && g.currentState != GameState::GameOver; ++turn) {
        ASSERT_TRUE(waitFor([&] { return g.currentState != GameState::AITurn && ballInPlay() && !ballInPlay()->isPlaced; }, 5))
            << "the match stalled at turn " << turn;
        // The computer may have won during the wait; the hidden ball made afterwards satisfies the
        // wait too.
        if (g.currentState == GameState::GameOver) break;
        // The search ends within the seven columns because a full board is already GameOver and
        // has left the loop.
        int col = 0;
        while (!g.IsValidMove(col)) ++col;
        tapColumn(col);
    }
    ASSERT_EQ(g.currentState, GameState::GameOver);
    const uint64_t loads = rt().sceneLoadCount();
    ASSERT_TRUE(waitFor([&] { return rt().sceneLoadCount() > loads && shown(ui().HomeSCreen); }, 12));
    // A draw would leave the sum at 0, so this also requires that one side won, and that the win
    // was counted once.
    EXPECT_EQ(prefs().getInt(keys::kAllTimesRed) + prefs().getInt(keys::kAllTimesBlue), 1);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WholeMatchTest,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(difficultyName(info.param)); });

}  // namespace
}  // namespace fo::game::testing
