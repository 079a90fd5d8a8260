// Ludo from the keys: the side to play rolls with its button, picks among the offered
// tokens with left and right (a highlight shows which), and moves it with its button; the
// other side's keys, and against the computer blue's, do nothing.
#include <vector>

#include "game/kit/tests/key_taps.hpp"
#include "game/levels/26_ludo/level_26_key_chooser.hpp"
#include "game/levels/26_ludo/tests/ludo_fixture.hpp"

namespace fo::game::testing {
namespace {

// A die tumbles for one second and reports its value kReportDelay later; the last 0.05 s puts the
// check just past that moment.
constexpr float kRollAndReport = 1.0f + Level_26_Dice::kReportDelay + 0.05f;

class LudoKeysTest : public LudoTest {
protected:
    Level_26_KeyChooser& chooser(bool isRed) { return *side(isRed).gameObject().getComponent<Level_26_KeyChooser>(); }
};

struct RollCase {
    const char* key;
    bool vsComputer;
    bool redRolls;  // red is to play at the start; a key of blue's never rolls red's die
};

// Each case boots a fresh match because a roll uses up red's turn to roll. The checks follow the
// key with no wait, as the die starts and awaitingRoll drops at once.
TEST_F(LudoKeysTest, TheSideToPlaysButtonRollsItsDieAsATapWould) {
    for (const RollCase& c : {RollCase{"space", false, true}, RollCase{"pad0 a", false, true},
                              RollCase{"return", false, false}, RollCase{"d", false, false},
                              RollCase{"space", true, true}}) {
        SCOPED_TRACE(c.key);
        boot();
        play(c.vsComputer);
        tapKeys(*this, {c.key});
        EXPECT_EQ(dice(true).isRolling, c.redRolls);
        EXPECT_EQ(red().awaitingRoll, !c.redRolls);
        EXPECT_FALSE(dice(false).isRolling);
    }
}

TEST_F(LudoKeysTest, LeftAndRightPickAnOfferedTokenAndTheButtonMovesIt) {
    struct PickCase {
        std::vector<std::string> keys;
        int moved;
    };
    // The pick starts at token 0 and wraps round at both ends: one "a" goes from 0 to 3, and "d",
    // "a", "a" goes 1, 0, 3. Either of red's buttons confirms it.
    for (const PickCase& c : {PickCase{{"space"}, 0}, PickCase{{"d", "space"}, 1}, PickCase{{"d", "d", "d", "space"}, 3},
                              PickCase{{"a", "space"}, 3}, PickCase{{"d", "a", "a", "pad0 a"}, 3}}) {
        SCOPED_TRACE(c.keys.size());
        boot();
        play(false);
        // Red's first roll of a match is a six, so all four home tokens are offered without fixing
        // a value.
        tapKeys(*this, {"space"});
        wait(kRollAndReport);
        ASSERT_EQ(offered(true).size(), 4u);
        for (const std::string& k : c.keys) tapKeys(*this, {k});
        EXPECT_TRUE(offered(true).empty());
        wait(Level_26_Token::kEnterSeconds + 0.05f);
        for (int i = 0; i < ludo::kTokensPerSide; ++i) EXPECT_EQ(token(true, i).stepNum, i == c.moved ? 0 : -1) << i;
    }
}

TEST_F(LudoKeysTest, TheHighlightSitsOnTheTokenTheKeysWouldMoveOnceKeysAreUsed) {
    play(false);
    tapDie(true);
    wait(kRollAndReport);
    ASSERT_EQ(offered(true).size(), 4u);
    EXPECT_FALSE(shown(chooser(true).highlight)) << "a game played by touch shows no highlight";
    // Two steps right from token 0 put the pick on token 2, whose position the highlight must
    // share.
    tapKeys(*this, {"d", "d"});
    ASSERT_TRUE(shown(chooser(true).highlight));
    EXPECT_EQ(chooser(true).highlight.get()->transform().position(), token(true, 2).transform().position());
}

TEST_F(LudoKeysTest, AgainstTheComputerBluesKeysNeitherRollNorMove) {
    play(true);
    // A four with every token at home moves nothing, so the turn passes straight to the computer.
    rolled(true, 4);
    ASSERT_EQ(game()->currentState, GameState::AITurn);
    // Well inside the computer's half second before its roll.
    tapKeys(*this, {"return", "right", "return"});
    EXPECT_FALSE(dice(false).isRolling);
    EXPECT_FALSE(shown(chooser(false).highlight));
}

TEST_F(LudoKeysTest, KeysDuringTheCountdownOrUnderTheWinScreenDoNothing) {
    open();
    chooseMode(false);
    key("space", true);
    wait(kPastTheCountdown);
    EXPECT_FALSE(dice(true).isRolling);
    EXPECT_TRUE(red().awaitingRoll) << "the key held since the countdown rolls nothing";
    // The release needs a step of its own before the next tap, so that the tap counts as a new
    // press and not as the held key.
    key("space", false);
    step();
    tapKeys(*this, {"space"});
    EXPECT_TRUE(dice(true).isRolling);

    boot();
    play(false);
    // Tokens laid on the goal by place() do not end the match; only the walk below does. A one
    // would carry these three past the goal, so token 3 is the only one offered and the button
    // moves it without a pick.
    for (int i = 0; i < 3; ++i) place(true, i, kGoal);
    place(true, 3, kGoal - 1);
    rolled(true, 1);
    tapKeys(*this, {"space"});
    ASSERT_TRUE(waitFor([&] { return game()->currentState == GameState::GameOver; }, 3.0f));
    // Long enough for the win screen to come up, so the taps below land under it.
    wait(2.0f);
    tapKeys(*this, {"return", "space"});
    EXPECT_FALSE(dice(false).isRolling);
    EXPECT_FALSE(dice(true).isRolling);
}

}  // namespace
}  // namespace fo::game::testing
