// Ludo played on the headless engine: the first roll, entering, sharing squares, captures
// on safe and unsafe squares, three sixes, the goal, and the turn passing between sides.
#include <algorithm>
#include <ostream>

#include "engine/graphics/camera_component.hpp"
#include "game/levels/26_ludo/tests/ludo_fixture.hpp"

namespace fo::game::testing {
namespace {

// One second of tumbling, then the delay before the die hands its value to its side, and a small
// margin so that checks fall after the report.
constexpr float kRollAndReport = 1.0f + Level_26_Dice::kReportDelay + 0.05f;
// Game time for a walk of `steps` squares, with 0.1 s of slack for the last landing and what
// follows from it.
float walk(int steps) { return steps * Level_26_Token::kStepSeconds + 0.1f; }

TEST_F(LudoTest, TheFirstRollIsASixThatOffersEveryTokenAndEnteringEarnsAnotherRoll) {
    Level_26& g = play(false);
    ASSERT_TRUE(promptsShown(true));
    EXPECT_FALSE(promptsShown(false));
    // Tapping the real die, not calling rolled(), matters here: rolled() clears isFirstTime, and
    // with it the six that a side's first roll gives.
    tapDie(true);
    EXPECT_TRUE(dice(true).isRolling);
    EXPECT_FALSE(promptsShown(true)) << "the die button gives way to the cube";
    wait(1.0f);
    EXPECT_FALSE(dice(true).isRolling);
    EXPECT_EQ(dice(true).value, 6);
    EXPECT_TRUE(offered(true).empty()) << "the tokens are offered half a second after the die lands";
    wait(Level_26_Dice::kReportDelay + 0.05f);
    EXPECT_EQ(offered(true), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(countOf("ad", "AdInLevel"), 1) << "a six that is not forfeited offers an ad";

    tapToken(true, 2);
    EXPECT_TRUE(offered(true).empty());
    wait(Level_26_Token::kEnterSeconds + 0.05f);
    EXPECT_EQ(token(true, 2).stepNum, 0);
    EXPECT_FALSE(token(true, 2).isLocked);
    // A token's place on the board is also its place in the scene tree: entering moves it from its
    // start parent to the token parent of square 0.
    EXPECT_EQ(token(true, 2).gameObject().parent(), square(true, 0).tokenParent.get());
    EXPECT_EQ(g.currentState, GameState::Player1Turn) << "the six earns another roll";
    EXPECT_TRUE(promptsShown(true));
    EXPECT_TRUE(red().awaitingRoll);
}

TEST_F(LudoTest, ARollOtherThanSixWithAllTokensHomePassesTheTurnAndBlueFirstRollsASixToo) {
    Level_26& g = play(false);
    // rolled() spends only red's first roll. Blue's die still has isFirstTime set, so the tap
    // below must show a six.
    rolled(true, 4);
    EXPECT_EQ(g.currentState, GameState::Player2Turn);
    EXPECT_TRUE(promptsShown(false));
    EXPECT_TRUE(offered(true).empty());
    tapDie(false);
    wait(kRollAndReport);
    EXPECT_EQ(dice(false).value, 6);
    EXPECT_EQ(offered(false).size(), 4u);
}

TEST_F(LudoTest, OfferedTokensShowTheirRingAndOnlyTheyTakeATap) {
    play(false);
    place(true, 0, 10);
    // Two squares short of the goal, a three would overshoot, and a roll may land on the goal but
    // never pass it. Token 0 on square 10 is then the only one a three can move.
    place(true, 1, kGoal - 2);
    rolled(true, 3);
    EXPECT_EQ(offered(true), (std::vector<int>{0}));
    EXPECT_TRUE(shown(token(true, 0).availableToUnlockObj));
    EXPECT_FALSE(shown(token(true, 1).availableToUnlockObj));
    tapToken(true, 1);  // too near the goal for a three
    tapToken(true, 2);  // at home
    // No wait is needed to trust this check: stepNum changes as soon as a token sets off, so a
    // token wrongly started by either tap would already show it.
    EXPECT_EQ(stepNums(true), (std::vector<int>{10, kGoal - 2, -1, -1}));
    tapToken(true, 0);
    EXPECT_TRUE(token(true, 0).moving());
    wait(walk(3));
    EXPECT_EQ(stepNums(true), (std::vector<int>{13, kGoal - 2, -1, -1}));
}

TEST_F(LudoTest, TheTokenStepsOneSquareAJumpAndTwoTokensOfASideShareASquareSpreadOut) {
    Level_26& g = play(false);
    place(true, 0, 4);
    place(true, 1, 7);
    // The ticks are counted from here, so sounds made before the walk do not enter the total.
    int ticks = countOf("sound", "tick");
    rolled(true, 3);
    tapToken(true, 0);
    // Each jump sets off for the next square at once and lands before the next one starts.
    EXPECT_EQ(token(true, 0).stepNum, 5);
    // Just past the first landing, when the second jump has already set off: stepNum names the
    // square being jumped to, so it reads 6 here and 7 one step later, before the token has landed
    // there.
    wait(Level_26_Token::kStepSeconds + 0.01f);
    EXPECT_EQ(token(true, 0).stepNum, 6);
    wait(Level_26_Token::kStepSeconds);
    EXPECT_EQ(token(true, 0).stepNum, 7);
    EXPECT_NE(square(true, 7).TokenCount(), 0);
    wait(Level_26_Token::kStepSeconds + 0.1f);
    EXPECT_EQ(countOf("sound", "tick") - ticks, 3) << "one for each square";
    // Both on square 7: the layout for two spreads and shrinks them.
    Level_26_WayPoint& w = square(true, 7);
    ASSERT_EQ(w.TokenCount(), 2);
    Transform& a = token(true, 0).transform();
    Transform& b = token(true, 1).transform();
    // A token alone on its square is larger than this; the two must also come out at equal size
    // and at different positions within the square.
    EXPECT_LT(a.localScale.x, 0.9f);
    EXPECT_FLOAT_EQ(a.localScale.x, b.localScale.x);
    EXPECT_GT(Vec3::distance(a.localPosition, b.localPosition), 0.1f);
    EXPECT_EQ(g.currentState, GameState::Player2Turn) << "no six, no capture: blue's turn";
}

TEST_F(LudoTest, TheBackgroundFadesToTheMoversColourAndTheCameraGetsItsOwnBackWhenLudoCloses) {
    // Read before play() starts the match, since Ludo repaints the camera's background and must
    // give this colour back on closing.
    const Color before = Camera::main(rt().scene())->background;
    play(false);
    auto background = [&] { return Camera::main(rt().scene())->background; };
    EXPECT_EQ(background(), ui().bgColorPlayer_1);
    rolled(true, 4);
    // Half way through the fade the colour must differ from both ends, which tells a fade from a
    // jump. The full fade time waited next runs well past its end.
    wait(Level_26::kFadeSeconds / 2);
    EXPECT_NE(background(), ui().bgColorPlayer_1) << "it fades";
    EXPECT_NE(background(), ui().bgColorPlayer_2);
    wait(Level_26::kFadeSeconds);
    EXPECT_EQ(background(), ui().bgColorPlayer_2);
    EXPECT_FALSE(game()->bgSprite.get()->enabled()) << "painted by the camera, not drawn again on top";
    gm().OffAllLevels();
    EXPECT_EQ(background(), before);
}

// --- Captures ---------------------------------------------------------------------------------

struct CaptureCase {
    const char* name;
    int landing;      // red's path index of the landing square
    // Placed as blue's tokens 0 and up, so this may not exceed kTokensPerSide.
    int blueTokens;   // blue tokens standing on it
    bool captured;
};

// Cases print by name in test listings, not as bytes.
inline void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }

class CaptureTest : public LudoTest, public ::testing::WithParamInterface<CaptureCase> {};

// Red starts four squares short and is handed a four, so a six can earn neither the extra roll nor
// an ad; either one seen here comes from the capture. Blue's entry lies half way round the
// 44-square ring, so red's square 12 is blue's 34, and red's 22 is blue's 0.
TEST_P(CaptureTest, LandingOnBlueOutsideASafeSquareSendsEveryBlueTokenThereHome) {
    const CaptureCase& c = GetParam();
    Level_26& g = play(false);
    place(true, 0, c.landing - 4);
    for (int i = 0; i < c.blueTokens; ++i) place(false, i, blueIndexOf(c.landing));
    // Captures depend on both sides' paths sharing the same square object, not two objects at one
    // position, so this is checked before the move.
    ASSERT_EQ(&square(false, blueIndexOf(c.landing)), &square(true, c.landing)) << "one square object for both";
    int ads = countOf("ad", "AdInLevel");
    rolled(true, 4);
    tapToken(true, 0);
    // The walk is followed by the captured tokens' trip home, which takes kHomeSeconds more.
    wait(walk(4) + Level_26_Token::kHomeSeconds);
    EXPECT_EQ(token(true, 0).stepNum, c.landing);
    for (int i = 0; i < c.blueTokens; ++i) {
        if (c.captured) {
            EXPECT_EQ(token(false, i).stepNum, -1) << "a captured token starts again from home";
            EXPECT_TRUE(token(false, i).isLocked);
            EXPECT_EQ(token(false, i).gameObject().parent(), token(false, i).startParent.get());
        } else {
            EXPECT_EQ(token(false, i).stepNum, blueIndexOf(c.landing));
        }
    }
    // One hit sound covers the whole landing, however many tokens it sends home, while the ad is
    // offered once for each captured token.
    EXPECT_EQ(countOf("sound", "hit"), c.captured ? 1 : 0);
    EXPECT_EQ(countOf("ad", "AdInLevel") - ads, c.captured ? c.blueTokens : 0);
    // place() set this flag for blue. With every blue token that was out sent home, the capture
    // must clear it again.
    EXPECT_EQ(blue().isAnyOneOpenToMove, !c.captured);
    // A capture earns another roll; otherwise the turn passes.
    EXPECT_EQ(g.currentState, c.captured ? GameState::Player1Turn : GameState::Player2Turn);
    EXPECT_EQ(square(true, c.landing).TokenCount(), c.captured ? 1 : 1 + c.blueTokens);
}

// The plain squares 12 and 15 allow a capture. The other three are the safe kind: eight ahead of
// red's entry, blue's entry, and eight ahead of that. A side's own safe square thus protects the
// opponent too.
INSTANTIATE_TEST_SUITE_P(Squares, CaptureTest,
                         ::testing::Values(CaptureCase{"OneOnAPlainSquare", 12, 1, true},
                                           CaptureCase{"TwoOnAPlainSquare", 15, 2, true},
                                           CaptureCase{"OnRedsOwnSafeSquare", 8, 1, false},
                                           CaptureCase{"OnBluesEntry", ludo::kBlueEntryOnLoop, 1, false},
                                           CaptureCase{"TwoOnBluesSafeSquare", ludo::kBlueEntryOnLoop + 8, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LudoTest, ACapturedTokenNearTheEndOfItsPathEntersAgainOnASix) {
    play(false);
    // Blue's token has gone almost all the way round when red catches it.
    int nearEnd = ludo::kLoopSquaresWalked - 3;
    // blueIndexOf() also converts from blue's path to red's, because the offset is half the ring:
    // adding it twice comes back to the same square.
    int redIndex = blueIndexOf(nearEnd);  // the same square, counted on red's path
    place(false, 0, nearEnd);
    place(true, 0, redIndex - 2);
    rolled(true, 2);
    tapToken(true, 0);
    wait(walk(2) + Level_26_Token::kHomeSeconds);
    ASSERT_EQ(token(false, 0).stepNum, -1);
    // The capture earned red another roll, so the turn is handed to blue by hand before blue gets
    // its six.
    game()->currentState = GameState::Player2Turn;
    rolled(false, 6);
    EXPECT_EQ(offered(false), (std::vector<int>{0, 1, 2, 3})) << "the captured token is offered with the others";
}

// --- Sixes --------------------------------------------------------------------------------------

TEST_F(LudoTest, TheThirdSixInARowPassesTheTurnWithoutAMoveAndTheNextTurnCountsAfresh) {
    Level_26& g = play(false);
    place(true, 0, 0);
    // The token goes from 0 to 6 to 12. Each walk has to finish before the next roll, since the
    // turn comes back to red only after the move.
    for (int six = 1; six <= 2; ++six) {
        rolled(true, 6);
        ASSERT_FALSE(offered(true).empty()) << "six " << six;
        tapToken(true, 0);
        wait(walk(6));
        ASSERT_EQ(g.currentState, GameState::Player1Turn) << "six " << six << " rolls again";
        EXPECT_EQ(red().NumberOfSixesInRow, six);
    }
    int before = token(true, 0).stepNum;
    rolled(true, 6);
    EXPECT_TRUE(offered(true).empty());
    EXPECT_EQ(token(true, 0).stepNum, before);
    EXPECT_EQ(g.currentState, GameState::Player2Turn);
    EXPECT_EQ(red().NumberOfSixesInRow, 0);
    // The first two sixes each offered one ad, so a third would raise this to 3.
    EXPECT_EQ(countOf("ad", "AdInLevel"), 2) << "the forfeited six offers no ad";

    // Red's token is caught; blue passes; red, all at home, rolls a six: it may enter.
    token(true, 0).OnDeath();
    red().CheckAllLocked();
    // Blue has no token out, so a three moves nothing and the turn comes straight back to red.
    rolled(false, 3);
    ASSERT_EQ(g.currentState, GameState::Player1Turn);
    // Had the run of sixes not been reset by the forfeit, this one would add to it and could not
    // be used.
    rolled(true, 6);
    EXPECT_EQ(offered(true), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(LudoTest, ASixThatNoTokenCanUseIsRolledAgainAndCountsTowardsThree) {
    Level_26& g = play(false);
    // The tokens stand one to four squares from the goal, so a six overshoots with each of them
    // and none is at home to enter.
    for (int i = 0; i < 4; ++i) place(true, i, kGoal - 1 - i);
    rolled(true, 6);
    EXPECT_TRUE(offered(true).empty());
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
    EXPECT_TRUE(red().awaitingRoll);
    EXPECT_TRUE(promptsShown(true)) << "red has its die to tap again";
    EXPECT_EQ(red().NumberOfSixesInRow, 1);
    // With nothing offered, no tap is needed between rolls: these are the second and third sixes,
    // and the third ends the turn.
    rolled(true, 6);
    rolled(true, 6);
    EXPECT_EQ(g.currentState, GameState::Player2Turn) << "the third six still forfeits";
}

// --- The goal ---------------------------------------------------------------------------------

TEST_F(LudoTest, TheFirstTokenOnTheGoalEndsTheMatchAndRedWinsASecondLater) {
    Level_26& g = play(false);
    place(true, 0, kGoal - 2);
    // A second token still on its way shows that a single token on the goal is enough to end the
    // match.
    place(true, 1, 3);
    place(false, 0, 30);
    rolled(true, 2);
    tapToken(true, 0);
    wait(walk(2));
    EXPECT_EQ(token(true, 0).stepNum, kGoal);
    // The match is decided on landing, with the score already counted, while the win screen waits
    // for kWinnerDelay. Both states are checked in that order.
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(g.redWin, 1);
    EXPECT_EQ(g.redWInText.get()->text, "1");
    EXPECT_EQ(countOf("sound", "coin"), 1);
    EXPECT_FALSE(shown(red().offDice.front()));
    EXPECT_FALSE(shown(ui().RedWinScreen));
    wait(Level_26::kWinnerDelay);
    EXPECT_TRUE(shown(ui().RedWinScreen));
    // The win is stored twice, under this game's own key and in the total over all games' key that
    // follows.
    EXPECT_EQ(prefs().getInt("Ludo_Red"), 1);
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 1);
    // Nothing moves any more.
    rolled(true, 3);
    EXPECT_TRUE(offered(true).empty());
    tapWhere(dieButton(true));  // under the win screen, on purpose
    EXPECT_FALSE(dice(true).isRolling);
}

TEST_F(LudoTest, BluesGoalAgainstTheComputerCountsForBlue) {
    Level_26& g = play(true, Difficulty::Hard);
    // A five takes this token exactly onto the goal, and the three at home need a six, so the
    // computer has one choice whatever its difficulty.
    place(false, 0, kGoal - 5);
    rolled(true, 2);  // red passes
    ASSERT_EQ(g.currentState, GameState::AITurn);
    // The roll the computer is about to make shows five; its own roll then finds the die
    // already spent.
    rolled(false, 5);
    // The computer thinks for kMoveDelay before it picks a token, and only then do the five steps
    // begin.
    wait(Level_26_AI::kMoveDelay + walk(5));
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(g.blueWin, 1);
    wait(Level_26::kWinnerDelay);
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    EXPECT_EQ(prefs().getInt("Ludo_Blue"), 1);
}

}  // namespace
}  // namespace fo::game::testing
