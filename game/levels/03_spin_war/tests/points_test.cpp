// A top out of the ring, on the clock; the deciding point for each side; and the two ways a
// decided match used to be decided again.
#include <ostream>
#include <vector>

#include "game/levels/03_spin_war/tests/spin_fixture.hpp"

namespace fo::game::testing {
namespace {

// An empty list fails, so a top that lost its colliders cannot pass as being back in play.
bool collidersOn(Level_03_Spinner& s) {
    std::vector<Collider2D*> colliders;
    s.gameObject().getComponentsInChildren<Collider2D>(colliders, true);
    for (Collider2D* c : colliders)
        if (!c->enabled()) return false;
    return !colliders.empty();
}
bool collidersOff(Level_03_Spinner& s) {
    std::vector<Collider2D*> colliders;
    s.gameObject().getComponentsInChildren<Collider2D>(colliders, true);
    for (Collider2D* c : colliders)
        if (c->enabled()) return false;
    return true;
}

// Follows one top from the ring back to the centre. Each wait is worked out from outAt rather than
// from the wait before, so the time spent stepping does not add up and push the later checks off
// their marks.
TEST_F(SpinTest, ATopOutShrinksScoresForTheOtherSideAndComesBackInTheCentre) {
    play(false);
    pushOut(red());
    ASSERT_TRUE(waitOut(red()));
    const float outAt = now();
    step();
    EXPECT_EQ(velocityOf(red()), (Vec2{0, 0})) << "stopped at once";
    EXPECT_TRUE(collidersOff(red())) << "nothing meets a top that is going";
    wait(outAt + 0.5f - now());
    EXPECT_NEAR(red().lookScale(), 0.5f, 0.04f);
    const Vec3 scale = red().look.get()->transform().localScale;
    EXPECT_EQ(scale.z, 1.0f);
    EXPECT_EQ(red().transform().localScale, (Vec3{1, 1, 1})) << "the physics shape never shrinks";
    // The checks at 0.95 s and 1.05 s straddle kShrinkTime, pinning the point to the end of the
    // shrink.
    wait(outAt + 0.95f - now());
    EXPECT_EQ(game()->blueWins, 0) << "no point before the shrink is over";
    wait(outAt + 1.05f - now());
    EXPECT_EQ(game()->blueWins, 1);
    EXPECT_EQ(game()->redWins, 0);
    EXPECT_EQ(game()->blueWinText.get()->text, "1");
    EXPECT_TRUE(red().isDead) << "still out for a quarter second";
    ASSERT_TRUE(waitFor([this] { return !red().isDead; }, 0.5f));
    // One second of shrinking plus the quarter second of kRespawnWait.
    EXPECT_NEAR(now() - outAt, 1.25f, 0.04f);
    EXPECT_LT(red().position().length(), 0.05f) << "back in the centre";
    EXPECT_TRUE(collidersOn(red()));
    EXPECT_EQ(red().lookScale(), 1.0f);
}

class SpinDecider : public SpinTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SpinDecider, TheFourthPointEndsTheMatchAndTheLoserStaysOut) {
    const bool redWinsIt = GetParam();
    play(false);
    // At three all the next point is the fourth, whichever side takes it, so one test body serves
    // both parameters.
    game()->redWins = game()->blueWins = 3;
    // The top that goes out belongs to the side that loses, hence the negation.
    Level_03_Spinner& loser = top(!redWinsIt);
    pushOut(loser);
    ASSERT_TRUE(waitOut(loser));
    wait(1.1f);
    EXPECT_EQ(game()->currentState, GameState::GameOver);
    EXPECT_EQ(redWinsIt ? game()->redWins : game()->blueWins, 4);
    EXPECT_TRUE(shown(redWinsIt ? ui().RedWinScreen : ui().BlueWinScreen));
    EXPECT_FALSE(game()->rotation.get()->isPlaying()) << "the spinning stops";
    // Brings the time since going out to about 1.7 s, well past the 1.25 s at which a top still in
    // the match would have come back.
    wait(0.6f);
    EXPECT_TRUE(loser.isDead) << "the loser's top does not come back";
    EXPECT_FALSE(loser.look.get()->activeSelf()) << "shrunk away, not drawn at no size";
    EXPECT_EQ(velocityOf(top(redWinsIt)), (Vec2{0, 0})) << "the winner's top stands";
}

INSTANTIATE_TEST_SUITE_P(Sides, SpinDecider, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Red" : "Blue"); });

// Red goes out first and blue follows while red is still shrinking, so two Point calls are pending
// at once. Red's comes first and gives blue the fourth point; blue's then finds the match over and
// scores nothing.
TEST_F(SpinTest, BothTopsOutAtThreeAllGiveOneWinner) {
    play(false);
    game()->redWins = game()->blueWins = 3;
    pushOut(red());
    ASSERT_TRUE(waitOut(red()));
    wait(0.4f);
    pushOut(blue());
    ASSERT_TRUE(waitOut(blue()));
    wait(2.0f);
    EXPECT_EQ(game()->blueWins, 4);
    EXPECT_EQ(game()->redWins, 3) << "the second shrink came after the decision";
    // The all-time tally must also move just once, for the winner alone.
    EXPECT_EQ(prefs().getInt("AllTimesBlue", 0), 1);
    EXPECT_EQ(prefs().getInt("AllTimesRed", 0), 0);
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    EXPECT_FALSE(shown(ui().RedWinScreen));
}

// Asks for a new game after the decision, while the loser is still waiting for its ReSpawn call,
// and checks that the finished match stays as it was.
TEST_F(SpinTest, ARestartAfterTheWinPutsNothingBackInPlay) {
    play(false);
    game()->blueWins = 3;
    pushOut(red());
    ASSERT_TRUE(waitOut(red()));
    wait(1.1f);
    ASSERT_EQ(game()->currentState, GameState::GameOver);
    game()->StartNewGame();
    // Blue won and is still in play, so a held key would move it if the end of the match did not
    // hold its velocity at zero.
    key("up", true);
    // Long enough for the pending ReSpawn, due 1.25 s after red went out, to have run and found
    // the match over.
    wait(1.0f);
    EXPECT_EQ(game()->currentState, GameState::GameOver);
    EXPECT_EQ(game()->blueWins, 4);
    EXPECT_TRUE(red().isDead);
    EXPECT_EQ(velocityOf(blue()), (Vec2{0, 0})) << "the winner's top stays put";
    EXPECT_EQ(prefs().getInt("AllTimesBlue", 0), 1);
}

}  // namespace
}  // namespace fo::game::testing
