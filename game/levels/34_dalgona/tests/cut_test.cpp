// Cutting by hand: every outline piece the tip meets cracks off and counts once, the last one
// decides the match with the winner screen a second later and nothing after; the tip on the
// inside breaks the candy, which slides away and comes back fresh while the other candy
// stays as it was; lifting the needle breaks nothing.
#include <cmath>

#include "game/levels/34_dalgona/tests/dalgona_fixture.hpp"

namespace fo::game::testing {
namespace {

class CutBySide : public DalgonaTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CutBySide, EveryPieceCountsOnceAndTheLastWinsASecondLater) {
    const bool red = GetParam();
    Level_34& g = play(false);
    const int total = int(candy(red).allOutSideCols.size());
    ASSERT_GE(total, dalgona::kFewestPieces);
    grab(red);
    ASSERT_TRUE(pin(red).isBeingDragged);
    const int sounds = countOf("sound", "tick") + countOf("sound", "place");
    const int pulses = int(count("haptic"));
    // Round the line until one piece is left: every piece met so far is counted, once.
    const size_t walked = walk(red, 0, SIZE_MAX, [&] { return cracked(red) >= total - 1; });
    const int before = cracked(red);
    EXPECT_EQ(before, total - 1);
    EXPECT_EQ(candy(red).candyEatNum, before);
    EXPECT_EQ(countText(red), std::to_string(before) + "/" + std::to_string(total));
    EXPECT_EQ(countOf("sound", "tick") + countOf("sound", "place") - sounds, before) << "a crack sound a piece";
    wait(0.2f);  // a pulse plays a moment after it is asked for
    EXPECT_EQ(int(count("haptic")) - pulses, before) << "a pulse a piece";
    EXPECT_NE(g.currentState, GameState::GameOver);
    EXPECT_FALSE(candy(red).candyFailed);
    EXPECT_FALSE(winnerShown());
    EXPECT_EQ(cracked(!red), 0) << "the other candy is not touched";

    walk(red, walked, SIZE_MAX, [&] { return cracked(red) == total; });
    EXPECT_EQ(cracked(red), total);
    EXPECT_TRUE(candy(red).candyCleared);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    wait(0.9f);
    EXPECT_FALSE(winnerShown());
    wait(0.2f);
    EXPECT_TRUE(shown(red ? ui().RedWinScreen : ui().BlueWinScreen));
    EXPECT_EQ(prefs().getInt(red ? "Dalgona_Red" : "Dalgona_Blue"), 1);

    // Nothing after: the other needle can neither be taken nor cut.
    lift(red);
    fingerDown(finger(!red), screenOf(needleAt(!red)));
    step();
    EXPECT_FALSE(pin(!red).isBeingDragged);
    candy(!red).isPinUsed = true;  // even a needle somehow in use cuts nothing now
    tipAt(!red, onCandy(!red, shape().line.front()));
    EXPECT_EQ(cracked(!red), 0);
    EXPECT_EQ(prefs().getInt(red ? "Dalgona_Blue" : "Dalgona_Red"), 0);
}
INSTANTIATE_TEST_SUITE_P(Sides, CutBySide, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Red" : "Blue"); });

class BreakBySide : public DalgonaTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BreakBySide, ABrokenCandySlidesAwayAndComesBackFreshTheOtherStaysAsItWas) {
    const bool red = GetParam();
    play(false);
    // The other side has cut some of its own.
    grab(!red);
    walk(!red, 0, 60);
    const int othersCut = cracked(!red);
    ASSERT_GT(othersCut, 0);
    lift(!red);
    // Most of this side's outline done, then the tip slips inside.
    grab(red);
    walk(red, 0, shape().line.size() - 30);
    ASSERT_GT(cracked(red), 10);
    const int brokenSounds = countOf("sound", "hit");
    tipAt(red, inside(red));
    Level_34_Player& c = candy(red);
    EXPECT_TRUE(c.candyFailed);
    EXPECT_FALSE(pin(red).isBeingDragged) << "the needle is let go at the break";
    EXPECT_EQ(countOf("sound", "hit"), brokenSounds + 1);
    GameObject& slab = *c.candy();
    const float start = now();
    auto x = [&] { return slab.transform().localPosition.x; };
    waitFor([&] { return now() - start >= 0.15f; }, 1);
    EXPECT_EQ(x(), 0) << "still for a moment";
    waitFor([&] { return now() - start >= 0.3f; }, 1);
    EXPECT_LT(x(), 0) << "sliding away";
    EXPECT_GT(x(), -15);
    waitFor([&] { return now() - start >= 0.72f; }, 1);
    EXPECT_FLOAT_EQ(x(), -15);
    EXPECT_TRUE(c.candyFailed);
    waitFor([&] { return now() - start >= 0.77f; }, 1);
    EXPECT_EQ(x(), 0) << "a fresh candy";
    EXPECT_FALSE(c.candyFailed);
    EXPECT_EQ(c.candyEatNum, 0);
    EXPECT_EQ(cracked(red), 0);
    EXPECT_EQ(needleAt(red), red ? kRedNeedleStart : kBlueNeedleStart);
    EXPECT_EQ(cracked(!red), othersCut) << "the other candy keeps its cuts";
    EXPECT_EQ(candy(!red).candy()->transform().localPosition.x, 0);
    EXPECT_NE(game()->currentState, GameState::GameOver);
}
INSTANTIATE_TEST_SUITE_P(Sides, BreakBySide, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Red" : "Blue"); });

TEST_F(DalgonaTest, LiftingTheNeedleBreaksNothingAndTheCutGoesOnFromThere) {
    play(false);
    grab(true);
    walk(true, 0, 80);
    const int cut = cracked(true);
    ASSERT_GT(cut, 0);
    lift(true);
    EXPECT_FALSE(candy(true).isPinUsed);
    wait(1);
    EXPECT_FALSE(candy(true).candyFailed);
    EXPECT_EQ(cracked(true), cut);
    // Taken up again where it lies, it carries on.
    grab(true);
    EXPECT_TRUE(pin(true).isBeingDragged);
    walk(true, 80, 60);
    EXPECT_GT(cracked(true), cut);
    EXPECT_FALSE(candy(true).candyFailed);
}

// A finger that stays on the needle eases it after itself, as far as the side reaches.
TEST_F(DalgonaTest, AHeldNeedleEasesAfterTheFingerEvenWhenTheFingerIsStill) {
    play(false);
    grab(true);
    const Vec2 from = needleAt(true);
    fingerMove(finger(true), screenOf(from + Vec2{-1, 0}));
    step();
    const float first = from.x - needleAt(true).x;
    EXPECT_GT(first, 0.1f);
    EXPECT_LT(first, 0.3f);  // a sixth of the way in a frame at 60 a second
    step(30);  // the finger held still
    EXPECT_NEAR(needleAt(true).x, from.x - 1, 0.01f);
}

}  // namespace
}  // namespace fo::game::testing
