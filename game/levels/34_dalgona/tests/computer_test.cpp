// The computer's blue needle: when it sets off and how fast at each difficulty, that it keeps
// its tip on the line, that it waits behind a panel over the play, that every shape's path cuts the whole outline without touching the
// inside, whole matches against a steady human hand at each difficulty, and the waits that
// must not stack (two set-ups, a move meant for a broken candy, a restart).
#include <cmath>
#include <iostream>

#include "game/levels/34_dalgona/tests/dalgona_fixture.hpp"

namespace fo::game::testing {
namespace {

float distanceToLine(const std::vector<Vec2>& line, Vec2 local) {
    float best = 1e9f;
    for (size_t i = 0; i < line.size(); ++i) {
        const Vec2 a = line[i], b = line[(i + 1) % line.size()];
        const Vec2 ab = b - a;
        const float t = std::clamp(Vec2::dot(local - a, ab) / std::max(ab.sqrLength(), 1e-12f), 0.0f, 1.0f);
        best = std::min(best, Vec2::distance(local, a + ab * t));
    }
    return best;
}

struct PaceCase {
    Difficulty difficulty;
    float speed;
};
void PrintTo(const PaceCase& c, std::ostream* os) { *os << difficultyName(c.difficulty); }

class Pace : public DalgonaTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(Pace, SetsOffHalfASecondAfterTheCountdownAtItsSpeedWithItsTipOnTheLine) {
    const PaceCase& c = GetParam();
    open();
    chooseMode(true, c.difficulty);
    step();
    const float chosen = now();
    waitFor([&] { return now() - chosen >= 1.95f; }, 3);
    EXPECT_FALSE(follower().running());
    EXPECT_FALSE(candy(false).isPinUsed);
    // Nearly carried over to where the path begins by then.
    EXPECT_LT(Vec2::distance(needleAt(false), *follower().path().pointAt(0)), 0.25f);
    waitFor([&] { return now() - chosen >= 2.02f; }, 1);
    EXPECT_TRUE(follower().running());
    EXPECT_TRUE(candy(false).isPinUsed);
    EXPECT_FLOAT_EQ(follower().speed, c.speed);
    const float d0 = follower().distance();
    wait(1);
    EXPECT_NEAR(follower().distance() - d0, c.speed, 0.02f);
    // Its tip runs along the middle of the outline, where only outline pieces are in reach.
    const Vec2 tipLocal = -(candy(false).tip() - kBlueCandy);
    EXPECT_LT(distanceToLine(shape().line, tipLocal), 0.01f);
    EXPECT_GT(cracked(false), 0);
    EXPECT_FALSE(candy(false).candyFailed);
}
// A panel over the play (a locked shape's offer, say) closes the gate for red's needle, and
// the computer's needle waits with it: a first move falling due behind the panel sets off
// only once it goes, and a needle on its way stands still behind it and goes on after.
TEST_P(Pace, ItsNeedleStandsStillWhileAPanelClosesTheGate) {
    const PaceCase& c = GetParam();
    open();
    chooseMode(true, c.difficulty);
    step();
    const float chosen = now();
    GameObject& blocker = rt().scene().createObject("Blocker");
    ui().panelToBlockInput.push_back(blocker.handle());
    waitFor([&] { return now() - chosen >= 2.5f; }, 3);
    ASSERT_FALSE(ui().DetectInput());
    EXPECT_FALSE(follower().running()) << "no start behind the panel";
    EXPECT_EQ(follower().distance(), 0);
    ui().panelToBlockInput.pop_back();
    step(2);
    ASSERT_TRUE(follower().running()) << "off once the panel has gone";
    wait(0.5f);
    ui().panelToBlockInput.push_back(blocker.handle());
    step(2);  // the piece under the tip where it stopped still cracks
    const float held = follower().distance();
    const int crackedThen = cracked(false);
    wait(1);
    EXPECT_EQ(follower().distance(), held) << "no cut behind the panel";
    EXPECT_EQ(cracked(false), crackedThen);
    ui().panelToBlockInput.pop_back();
    step();
    const float resumed = follower().distance();
    wait(0.5f);
    EXPECT_NEAR(follower().distance() - resumed, c.speed * 0.5f, 0.02f) << "on from where it stood";
}
INSTANTIATE_TEST_SUITE_P(Table, Pace,
                         ::testing::Values(PaceCase{Difficulty::Easy, 0.5f}, PaceCase{Difficulty::Medium, 1.0f},
                                           PaceCase{Difficulty::Hard, 1.5f}),
                         [](const auto& info) { return std::string(difficultyName(info.param.difficulty)); });

class EveryShape : public DalgonaTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryShape, ItsPathCutsTheWholeOutlineAndNoInsidePiece) {
    const int number = GetParam();
    boot([number](PrefStore& p) { p.setInt("Dalgona_Level", number); });
    Level_34& g = play(true, Difficulty::Hard);
    ASSERT_EQ(candy(false).levelDalgonaName, dalgona::candyShapes()[size_t(number)].levelName);
    bool broke = false;
    const bool cleared = waitFor(
        [&] {
            broke = broke || candy(false).candyFailed;
            return candy(false).candyCleared;
        },
        20);
    EXPECT_TRUE(cleared) << piecesLeft(false) << " pieces left";
    EXPECT_FALSE(broke);
    EXPECT_EQ(piecesLeft(false), 0);
    for (const auto& h : candy(false).allInSideCols) EXPECT_TRUE(h.get()->isActiveAndEnabled()) << "an inside piece went";
    EXPECT_EQ(g.currentState, GameState::GameOver);
    wait(1.1f);
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    EXPECT_EQ(prefs().getInt("Dalgona_Blue"), 1);
}
INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape, ::testing::Range(0, 6), [](const auto& info) {
    return dalgona::candyShapes()[size_t(info.param)].levelName;
});

// Red played by a steady hand that never slips: its tip goes round the line at `pace` from
// the end of the countdown. Returns the winner; fails if the match is not decided in time.
Player playAgainstTheComputer(DalgonaTest& t, Difficulty d, float pace, float* seconds) {
    t.boot();
    t.play(true, d);
    const float began = t.now();
    std::vector<Vec2> world;
    for (Vec2 p : t.shape().line) world.push_back(onCandy(true, p));
    const Path line(world, true);
    t.grab(true);
    float along = 0;
    while (!t.winnerShown() && t.now() - began < 60) {
        along += pace / 60;
        t.tipAt(true, *line.pointAt(along));
    }
    EXPECT_TRUE(t.winnerShown()) << "a match against the computer at " << difficultyName(d) << " stalled";
    *seconds = t.now() - began;
    return t.shown(t.ui().RedWinScreen) ? Player::Player1 : Player::Player2;
}

TEST_F(DalgonaTest, WholeMatchesAgainstASteadyHandEndAndOnlyEasyIsBeaten) {
    constexpr float kHand = 0.8f;  // units a second: careful, but not slow
    struct Result {
        Difficulty d;
        Player winner;
        float seconds;
    };
    std::vector<Result> results;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        float seconds = 0;
        results.push_back({d, playAgainstTheComputer(*this, d, kHand, &seconds), seconds});
        std::cout << difficultyName(d) << ": " << (results.back().winner == Player::Player1 ? "red" : "the computer")
                  << " won after " << seconds << " s\n";
    }
    EXPECT_EQ(results[0].winner, Player::Player1);
    EXPECT_EQ(results[1].winner, Player::Player2);
    EXPECT_EQ(results[2].winner, Player::Player2);
    EXPECT_LT(results[2].seconds, results[1].seconds);
}

TEST_F(DalgonaTest, ALaterFreshCandySetsOffHalfASecondAfterItComes) {
    prefs().setInt("Dalgona_Shape_1", 1);
    play(true, Difficulty::Medium);
    wait(1);
    ASSERT_TRUE(follower().running());
    game()->allButtons[1].get()->SelectShape();
    EXPECT_FALSE(follower().running()) << "stopped with its broken candy";
    const float changed = now();
    waitFor([&] { return now() - changed >= 0.76f; }, 1);
    EXPECT_EQ(candy(false).levelDalgonaName, "circle");
    EXPECT_FALSE(follower().running());
    waitFor([&] { return now() - changed >= 1.2f; }, 1);
    EXPECT_FALSE(follower().running());
    waitFor([&] { return now() - changed >= 1.27f; }, 1);
    EXPECT_TRUE(follower().running());
    EXPECT_EQ(follower().path().length(), ai().path_Circle.length());
}

// Two set-ups close together leave one move; a move meant for a candy that broke before it
// came starts nothing.
TEST_F(DalgonaTest, TheComputersMovesDoNotStack) {
    play(true, Difficulty::Hard);
    wait(0.6f);  // the first move is due 0.5 s after the countdown
    ASSERT_TRUE(follower().running());
    ai().MakeMove();
    wait(0.3f);
    ai().MakeMove();
    const float second = now();
    waitFor([&] { return now() - second >= 0.3f; }, 1);
    EXPECT_FALSE(follower().running()) << "the first of the two set-ups was replaced";
    waitFor([&] { return now() - second >= 0.53f; }, 1);
    EXPECT_TRUE(follower().running());
    // A move due on a candy that broke meanwhile.
    candy(false).candyFailed = true;
    follower().stop();
    ai()._MakeMove();
    EXPECT_FALSE(follower().running());
    EXPECT_TRUE(logged("debug", "the candy is gone; no move"));
}

// A restart brings fresh candies to both sides at once, cancels what was on its way, shows
// no countdown and sets the computer off half a second later.
TEST_F(DalgonaTest, ARestartBringsFreshCandiesAndCancelsWhatWasPending) {
    play(true, Difficulty::Hard);
    grab(true);
    walk(true, 0, 40);
    tipAt(true, inside(true));  // red's candy on its way out
    ASSERT_TRUE(candy(true).candyFailed);
    lift(true);
    wait(0.1f);
    ASSERT_GT(cracked(false), 0);
    press("Canvas/inGamePanel/restartButton");
    step();
    EXPECT_FALSE(shown(ui().CountDownScreen));
    for (bool red : {true, false}) {
        EXPECT_EQ(cracked(red), 0);
        EXPECT_FALSE(candy(red).candyFailed);
        EXPECT_EQ(candy(red).candy()->transform().localPosition.x, 0);
    }
    EXPECT_FALSE(follower().running());
    wait(1.0f);  // past where the cancelled slide and rebuild would have been
    EXPECT_EQ(candy(true).candy()->transform().localPosition.x, 0);
    EXPECT_TRUE(follower().running());
    EXPECT_GT(cracked(false), 0);
}

// A break and then a new shape within the 0.75 s: one fresh candy, 0.75 s after the later
// call, which is not dragged away by the earlier call's slide.
TEST_F(DalgonaTest, ABreakThenANewShapeBuildsOneCandyThatStays) {
    prefs().setInt("Dalgona_Shape_1", 1);
    play(false);
    grab(true);
    tipAt(true, inside(true));
    lift(true);
    wait(0.5f);
    game()->allButtons[1].get()->SelectShape();
    const float changed = now();
    waitFor([&] { return now() - changed >= 0.5f; }, 1);
    EXPECT_TRUE(candy(true).candyFailed) << "no candy from the first call";
    waitFor([&] { return now() - changed >= 0.77f; }, 1);
    EXPECT_FALSE(candy(true).candyFailed);
    EXPECT_EQ(candy(true).levelDalgonaName, "circle");
    wait(1.5f);
    EXPECT_EQ(candy(true).candy()->transform().localPosition.x, 0);
    EXPECT_FALSE(candy(true).candyFailed);
    EXPECT_EQ(int(candy(true).allOutSideCols.size()), int(shape().outSprites.size()));
}

}  // namespace
}  // namespace fo::game::testing
