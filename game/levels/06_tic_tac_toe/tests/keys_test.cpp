// Tic-tac-toe from the keys: the side to play moves the highlighted cell with its
// directions and marks it with its button, as a tap on that cell would; keys count only
// through the input gate, and against the computer blue's keys do nothing.
#include <vector>

#include "game/kit/tests/key_taps.hpp"
#include "game/levels/06_tic_tac_toe/level_06_key_cursor.hpp"
#include "game/levels/06_tic_tac_toe/tests/ttt_fixture.hpp"

namespace fo::game::testing {
namespace {

class TicTacToeKeysTest : public TicTacToeTest {
protected:
    // The cursor component sits on the parent of the cells and is reached through cell 0. Nothing
    // is checked on the way, so the game must be open before this is called.
    Level_06_KeyCursor& cursor() {
        return *game()->cells[0].get()->transform().parent()->gameObject().getComponent<Level_06_KeyCursor>();
    }
    bool highlightShown() { return shown(cursor().highlight); }
};

struct Mark {
    int x, y;
    Player owner;
};
struct KeysCase {
    const char* name;
    std::vector<std::string> keys;
    std::vector<Mark> marks;  // every mark on the board afterwards
};

class KeyBindingTest : public TicTacToeKeysTest, public ::testing::WithParamInterface<KeysCase> {};

// The listed cells are checked one by one, then the total is compared, so a mark on an unlisted
// cell fails too. An empty list means that the keys must leave the board bare.
TEST_P(KeyBindingTest, TheKeysMarkTheCellATapWould) {
    const KeysCase& c = GetParam();
    play(false);
    for (const std::string& k : c.keys) tapKeys(*this, {k});
    int expected = 0;
    for (const Mark& m : c.marks) {
        EXPECT_EQ(owner(m.x, m.y), m.owner) << m.x << "," << m.y;
        ++expected;
    }
    EXPECT_EQ(marks(R) + marks(B), expected) << "no other cell is marked";
}

// The cursor starts at (1, 1); d adds one to x and w adds one to y, so "d", "w" reaches (2, 2). In
// the edge case a third "a" would leave x = 0 if the cursor wrapped round. Blue's "left" after
// red's mark gives (0, 1), so blue carries on from the cell where red stopped.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyBindingTest,
    ::testing::Values(KeysCase{"SpaceMarksTheMiddleFirst", {"space"}, {{1, 1, R}}},
                      KeysCase{"RedMovesWithWASD", {"d", "w", "space"}, {{2, 2, R}}},
                      KeysCase{"TheEdgeStopsTheCursor", {"a", "a", "a", "s", "s", "pad0 a"}, {{0, 0, R}}},
                      KeysCase{"BlueAnswersWithArrowsAndEnter", {"space", "left", "return"}, {{1, 1, R}, {0, 1, B}}},
                      KeysCase{"BluesPadMarksToo", {"space", "pad1 dpdown", "pad1 a"}, {{1, 1, R}, {1, 0, B}}},
                      KeysCase{"EnterOutOfTurnDoesNothing", {"return"}, {}},
                      KeysCase{"AMarkedCellTakesNoSecondMark", {"space", "return"}, {{1, 1, R}}},
                      KeysCase{"ArrowsOutOfTurnDoNotMoveRed", {"right", "space"}, {{1, 1, R}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TicTacToeKeysTest, TheHighlightShowsOnceKeysAreUsedOnTheCellTheyPlay) {
    play(false);
    EXPECT_FALSE(highlightShown()) << "a game played by touch shows no highlight";
    tapKeys(*this, {"d"});
    ASSERT_TRUE(highlightShown());
    // Cells are indexed as x * 3 + y, so this is (2, 1), one step right of the middle.
    EXPECT_EQ(cursor().highlight.get()->transform().localPosition,
              game()->cells[2 * 3 + 1].get()->transform().localPosition);
}

TEST_F(TicTacToeKeysTest, AgainstTheComputerOnlyRedsKeysPlay) {
    Level_06& g = play(true);
    tapKeys(*this, {"space"});
    ASSERT_EQ(owner(1, 1), R);
    // It is the computer's turn here, and its marks count as C, so a B mark could only come from
    // these keys.
    tapKeys(*this, {"down", "return"});
    EXPECT_EQ(marks(B), 0);
    wait(1.0f);
    ASSERT_EQ(marks(C), 1);
    ASSERT_EQ(g.currentState, GameState::Player1Turn);
    tapKeys(*this, {"return"});
    EXPECT_EQ(marks(R), 1) << "Enter is never red's";
}

TEST_F(TicTacToeKeysTest, KeysDuringTheCountdownOrUnderTheWinScreenDoNothing) {
    open();
    chooseMode(false);
    tapKeys(*this, {"d", "space"});
    wait(kPastTheCountdown);
    EXPECT_EQ(marks(R), 0);
    // Had the "d" counted, x would be 2.
    EXPECT_EQ(cursor().x, 1) << "nor do they move the cursor";
    // Red takes the bottom row; blue answers on the row above.
    tapKeys(*this, {"s", "a", "space", "up", "return", "s", "d", "space", "up", "return", "s", "d", "space"});
    // From (1, 1) red marks (0, 0), (1, 0) and (2, 0), while blue marks (0, 1) and (1, 1) in
    // between. Both sides steer the same cursor, so red presses "s" to come back down after each
    // blue move.
    ASSERT_EQ(game()->currentState, GameState::GameOver);
    wait(1.5f);
    ASSERT_TRUE(shown(ui().RedWinScreen));
    int red = marks(R), blue = marks(B);
    tapKeys(*this, {"w", "return", "space"});
    EXPECT_EQ(marks(R), red);
    EXPECT_EQ(marks(B), blue);
}

TEST_F(TicTacToeKeysTest, ARestartPutsTheCursorBackInTheMiddleAndHidesIt) {
    play(false);
    tapKeys(*this, {"a", "a", "w"});
    // Shows that the cursor has left the middle; without this the checks after the restart could
    // pass on a cursor that never moved.
    ASSERT_EQ(cursor().x, 0);
    game()->RestartGame();
    step();
    EXPECT_EQ(cursor().x, 1);
    EXPECT_EQ(cursor().y, 1);
    EXPECT_FALSE(highlightShown());
}

}  // namespace
}  // namespace fo::game::testing
